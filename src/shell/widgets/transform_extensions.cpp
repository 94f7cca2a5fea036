/*
 * Walks a transform's descendants by name through one recursive template, which the exact and the
 * partial search share by passing different match functions. The parent's own name is never
 * tested, and a null parent yields null or does nothing.
 */
#include "shell/widgets/transform_extensions.h"

#include "platform/core/core.h"

namespace cr::TransformExtensions {

namespace {

template <class Match>
eng::Transform* Search(const eng::Transform* parent, const Match& match) {
    if (!parent) return nullptr;
    for (int i = 0; i < parent->childCount(); ++i) {
        eng::Transform* child = parent->GetChild(i);
        if (match(child->gameObject()->name())) return child;
        if (eng::Transform* found = Search(child, match)) return found;
    }
    return nullptr;
}

}  // namespace

eng::Transform* FindChildRecursively(const eng::Transform* parent, std::string_view childName) {
    return Search(parent, [childName](const std::string& name) { return name == childName; });
}

eng::Transform* FindChildRecursivelyFuzzy(const eng::Transform* parent, std::string_view childName) {
    // An empty childName is found in every name, so the result is then simply the first child.
    return Search(parent,
                  [childName](const std::string& name) { return name.find(childName) != std::string::npos; });
}

void ActiveateChildrenBySiblingIndex(const eng::Transform* parent, int idx) {
    if (!parent) return;
    for (int i = 0; i < parent->childCount(); ++i) parent->GetChild(i)->gameObject()->SetActive(i == idx);
}

}  // namespace cr::TransformExtensions
