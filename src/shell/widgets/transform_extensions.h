#pragma once
// Searches and switches over a transform's descendants. Inactive objects count: templates keep
// hidden parts that are looked up before they are shown.
#include <string_view>

namespace eng {
class Transform;
}

namespace cr::TransformExtensions {

// The first descendant named `childName`, depth first: each child is tested, then its own subtree is
// searched before the next child. Null if there is none.
eng::Transform* FindChildRecursively(const eng::Transform* parent, std::string_view childName);
// The same search for a descendant whose name contains `childName`.
eng::Transform* FindChildRecursivelyFuzzy(const eng::Transform* parent, std::string_view childName);
// Activates the direct child at `idx` and deactivates every other; an index out of range deactivates all.
void ActiveateChildrenBySiblingIndex(const eng::Transform* parent, int idx);

}  // namespace cr::TransformExtensions
