/*
 * Works out what the canvas groups on an object and its ancestors add up to. The three static
 * queries share one upward walk and differ only in the callback, whose result says whether to go
 * on.
 */
#include "platform/ui/canvas_group.h"

#include "platform/core/game_object.h"
#include "platform/ui/describe.h"

namespace eng {

void CanvasGroup::SetAlpha(float a) {
    alpha_ = math::Clamp01(a);
}

namespace {
// Calls fn for each group that counts for `g`, nearest first; fn returns false to stop.
template <class Fn>
void ForEachGroup(const GameObject* g, Fn&& fn) {
    for (; g; g = g->parentObject())
        for (auto* group : g->GetComponents<CanvasGroup>()) {
            // Skipped before its ignoreParentGroups is read, so a disabled group cannot cut the
            // walk short.
            if (!group->isActiveAndEnabled()) continue;
            if (!fn(*group) || group->ignoreParentGroups) return;
        }
}
}  // namespace

float CanvasGroup::EffectiveAlpha(const GameObject* g) {
    float a = 1;
    // Always yields true, so no alpha ends the walk early: two groups at 0.5 give 0.25.
    ForEachGroup(g, [&](const CanvasGroup& group) { return (a *= group.alpha()), true; });
    return a;
}

bool CanvasGroup::AllowsInteraction(const GameObject* g) {
    bool allowed = true;
    // The assigned value is also the result, so the first false ends the walk and stands.
    ForEachGroup(g, [&](const CanvasGroup& group) { return allowed = group.interactable; });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const GameObject* g) {
    bool allowed = true;
    ForEachGroup(g, [&](const CanvasGroup& group) { return allowed = group.blocksRaycasts; });
    return allowed;
}

std::string CanvasGroup::DescribeJson() const {
    nlohmann::json j;
    j["alpha"] = alpha_;
    j["interactable"] = interactable;
    j["blocksRaycasts"] = blocksRaycasts;
    if (ignoreParentGroups) j["ignoreParentGroups"] = true;
    return describe::Dump(j);
}

}  // namespace eng
