#pragma once
// The active virtual cameras of a context in activation order; the last one is live. A context service.
#include <vector>

#include "platform/core/object.h"

namespace eng {

class VirtualCamera;

class VirtualCameraRegistry {
public:
    void Activated(VirtualCamera* camera);
    void Deactivated(VirtualCamera* camera);
    // The most recently activated camera that is still active, or null.
    VirtualCamera* Live();
    // Active cameras, oldest activation first.
    std::vector<VirtualCamera*> Active();

private:
    std::vector<Ref<VirtualCamera>> active_;
};

}  // namespace eng
