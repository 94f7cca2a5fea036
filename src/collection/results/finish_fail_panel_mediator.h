#pragma once
// The panel after a lost level: revive by rewarded video, restart, the upgrade screen or the arcade.
#include <functional>

#include "collection/results/finish_fail_panel_view.h"
#include "shell/panels/view_mediator.h"

namespace cr {

class FinishFailPanelMediator : public ViewMediator {
public:
    static constexpr const char* NAME = "FinishFailPanelMediator";
    FinishFailPanelMediator();
    void Show(PNoticeInfo info) override;
    void BindUIEvent() override;

    bool failGuided = false;

    FinishFailPanelView* View() const { return ViewAs<FinishFailPanelView>(); }

private:
    void OnClick_ReveiveBtn();
    void OnClick_ContinueBtn();
    void OnClick_UpgradeBtn();
    void OnClick_ArcadeBtn();
    // Hides this panel, the HUD and the currency bar, and runs `then` behind the transition backdrop.
    void LeaveThen(std::function<void()> then);
};

}  // namespace cr
