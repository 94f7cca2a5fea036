#pragma once
// Drives the chest overlay: shows each button when the chest area asks for it and turns the player's taps
// into the ceremony's bus events; the one-more-chest offer goes through a rewarded video.
#include "shell/panels/view_mediator.h"

namespace cr {

class ChestPanelView;

class ChestPanelMediator : public ViewMediator {
public:
    static constexpr const char* NAME = "ChestPanelMediator";
    ChestPanelMediator();

    std::vector<std::string> ListNotificationInterests() const override;
    void RegisterListenEvent() override;
    void BindUIEvent() override;
    void Show(PNoticeInfo info) override;

    void OnClickTapToUnLock();
    void OnClickClaim();
    void OnClickOneMoreChest();
    void OnClickExit();

private:
    ChestPanelView* View() const;
    void ShowTapToUnLock();
    void ShowItemTitle();
    void ShowOneMoreBtns();
};

}  // namespace cr
