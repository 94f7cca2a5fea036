#pragma once
// The panel after a won level: it advances the level, shows the coins earned and, on the player's tap,
// credits them and goes on to the next level or to the arcade.
#include "platform/ui/ui.h"
#include "shell/panels/view_component.h"
#include "shell/panels/view_mediator.h"

namespace cr {

class FinishSuccessPanelView : public ViewComponent {
public:
    const char* TypeName() const override { return "FinishSuccessPanelView"; }
    eng::Ref<eng::Text> gemEarnedText;
    eng::Ref<eng::Button> skipBtn;
};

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

void BuildFinishSuccessPanel(eng::GameObject* root);

}  // namespace cr
