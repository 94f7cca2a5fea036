#pragma once
// Alpha and interaction settings for a whole subtree of UI: alpha multiplies down the hierarchy,
// interactable and blocksRaycasts switch off every group below. A group with ignoreParentGroups
// stops the walk up at itself.
#include "platform/core/component.h"

namespace eng {

class GameObject;

class CanvasGroup : public Component {
public:
    CanvasGroup() { NoFrameUpdates(); }
    const char* TypeName() const override { return "CanvasGroup"; }
    std::string DescribeJson() const override;

    float alpha() const { return alpha_; }
    void SetAlpha(float a);
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // Over the active, enabled groups on `g` and its ancestors.
    static float EffectiveAlpha(const GameObject* g);
    static bool AllowsInteraction(const GameObject* g);
    static bool AllowsRaycasts(const GameObject* g);

private:
    float alpha_ = 1;
};

}  // namespace eng
