/*
 * Keeps activated cameras in a list ordered by activation and searches it from the newest end for
 * the live one, passing over entries that are dead or inactive.
 */
#include "platform/camera/virtual_camera_registry.h"

#include <algorithm>

#include "platform/camera/virtual_camera.h"

namespace eng {

void VirtualCameraRegistry::Activated(VirtualCamera* camera) {
    // Removing first keeps one entry per camera: with A, B listed, activating A again gives B, A
    // and makes A live.
    Deactivated(camera);
    active_.emplace_back(camera);
}

void VirtualCameraRegistry::Deactivated(VirtualCamera* camera) {
    std::erase_if(active_, [camera](const Ref<VirtualCamera>& r) { return !r || r.get() == camera; });
}

VirtualCamera* VirtualCameraRegistry::Live() {
    // Destroyed cameras read empty before their OnDisable runs at the end of the frame.
    for (auto it = active_.rbegin(); it != active_.rend(); ++it)
        if (VirtualCamera* c = it->get(); c && c->isActiveAndEnabled()) return c;
    return nullptr;
}

std::vector<VirtualCamera*> VirtualCameraRegistry::Active() {
    std::vector<VirtualCamera*> out;
    for (auto& r : active_)
        if (VirtualCamera* c = r.get(); c && c->isActiveAndEnabled()) out.push_back(c);
    return out;
}

}  // namespace eng
