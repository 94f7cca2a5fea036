#pragma once
// The badge collection: its tiles grow in one after another when it opens, every earned badge's picture
// wobbles for as long as the panel lives, and closing it hands the menu back to the runner.
#include "platform/tween/tween.h"
#include "shell/panels/panel_fold.h"
#include "shell/panels/view_mediator.h"

namespace cr {

class BadgePanelView;

class BadgePanelMediator : public ViewMediator {
public:
    static constexpr const char* NAME = "BadgePanelMediator";
    // When the tiles start growing, after the list and the header.
    static constexpr float kTilesFrom = 0.9f;
    BadgePanelMediator();

    void BindUIEvent() override;
    void Show(PNoticeInfo info) override;
    void Hide(std::function<void()> callBack) override;

    void OnClick_CloseBtn();

    BadgePanelView* View() const;
    eng::SequenceHandle openAni;
    bool Animating() const { return openAni.IsActive() || closing_.animating(); }

private:
    // Each tile locked or not as the badge of its name is in the saved badge table.
    void ShowLockStates();
    void PlayOpening();

    PanelFold closing_;
};

}  // namespace cr
