#pragma once
// The panel after a won level: it advances the level, shows the coins earned and, on the player's tap,
// credits them and goes on to the next level or to the arcade.
#include "collection/results/finish_success_panel_view.h"
#include "shell/panels/view_component.h"
#include "shell/panels/view_mediator.h"

namespace cr {

class FinishSuccessPanelMediator : public ViewMediator {
public:
    static constexpr const char* NAME = "FinishSuccessPanelMediator";
    FinishSuccessPanelMediator();
    void Show(PNoticeInfo info) override;
    void Hide(std::function<void()> callBack) override;
    void BindUIEvent() override;

    int earnNum = 0;

private:
    FinishSuccessPanelView* View() const { return ViewAs<FinishSuccessPanelView>(); }
    void OnSkip();
};

}  // namespace cr
