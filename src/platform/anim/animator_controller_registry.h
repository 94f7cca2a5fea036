#pragma once
// Controllers by path ("AnimatorController/Player"), a context service: content registers a builder, and
// every Load of the path shares the one controller it built.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/anim/animator_controller.h"

namespace eng {

class AnimatorControllerRegistry {
public:
    using Builder = std::function<std::shared_ptr<AnimatorController>()>;

    // A later registration of the same path replaces the earlier one (and forgets what it built).
    void Register(const std::string& path, Builder builder);
    bool Has(const std::string& path) const { return entries_.count(path) != 0; }
    // The controller at `path`, built on first use; null (and a log line) for an unknown path.
    std::shared_ptr<AnimatorController> Load(const std::string& path);

private:
    struct Entry {
        Builder builder;
        std::shared_ptr<AnimatorController> built;
    };
    std::map<std::string, Entry> entries_;
};

}  // namespace eng
