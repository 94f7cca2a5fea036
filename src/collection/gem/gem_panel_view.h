#pragma once
// The coin counter over the result screens: coins owned, the landing point of flying coins, and the
// video coin bonus button.
#include "platform/ui/ui.h"
#include "shell/panels/view_component.h"

namespace cr {

class GemPanelView : public ViewComponent {
public:
    const char* TypeName() const override { return "GemPanelView"; }
    eng::Ref<eng::RectTransform> animationTarget;
    eng::Ref<eng::Text> currencyText;
    eng::Ref<eng::Text> coinRewardText;
    eng::Ref<eng::Button> rewardGemBtn;

protected:
    void Awake() override { SetCanvasLayer(2); }
};

void BuildGemPanel(eng::GameObject* root);

}  // namespace cr
