#pragma once
// The panel after a lost level: revive by rewarded video, restart, the upgrade screen or the arcade.
#include "platform/ui/ui.h"
#include "shell/panels/view_component.h"
#include "shell/panels/view_mediator.h"

namespace cr {

class FinishFailPanelView : public ViewComponent {
public:
    const char* TypeName() const override { return "FinishFailPanelView"; }
    eng::Ref<eng::Button> reviveBtn, upgradeBtn, arcadeBtn, homeBtn;
    eng::Ref<eng::GameObject> guided;
};

class FinishFailPanelMediator : public ViewMediator {
public:
    static constexpr const char* NAME = "FinishFailPanelMediator";
    FinishFailPanelMediator();
    void Show(PNoticeInfo info) override;
    void BindUIEvent() override;

    bool failGuided = false;

private:
    FinishFailPanelView* View() const { return ViewAs<FinishFailPanelView>(); }
    void OnClick_ReveiveBtn();
    void OnClick_ContinueBtn();
    void OnClick_UpgradeBtn();
    void OnClick_ArcadeBtn();
    // Hides this panel, the HUD and the currency bar, and runs `then` behind the transition backdrop.
    void LeaveThen(std::function<void()> then);
};

void BuildFinishFailPanel(eng::GameObject* root);

}  // namespace cr
