/*
 * Maps paths to controller builders and runs each builder lazily, keeping the result for later
 * loads.
 */
#include "platform/anim/animator_controller_registry.h"

#include "platform/core/log.h"

namespace eng {

void AnimatorControllerRegistry::Register(const std::string& path, Builder builder) {
    entries_[path] = {std::move(builder), nullptr};
}

std::shared_ptr<AnimatorController> AnimatorControllerRegistry::Load(const std::string& path) {
    auto it = entries_.find(path);
    if (it == entries_.end() || !it->second.builder) {
        LogError("No animator controller at " + path);
        return nullptr;
    }
    // A builder that returns null is run again on the next Load, since null also means not built.
    if (!it->second.built) it->second.built = it->second.builder();
    return it->second.built;
}

}  // namespace eng
