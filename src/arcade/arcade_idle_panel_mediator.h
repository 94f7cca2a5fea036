#pragma once
// Drives the arcade panel: the counts and their flashes, the video bonuses, the zoom and leave buttons,
// the joystick handed to the avatar, the guide's hint card and hand, and the five sub-panels.
#include <vector>

#include "arcade/arc_panel_hooks.h"
#include "shell/panels/view_mediator.h"

namespace cr {

class ArcadeIdlePanelView;

class ArcadeIdlePanelMediator : public ViewMediator {
public:
    static constexpr const char* NAME = "ArcadeIdlePanelMediator";
    ArcadeIdlePanelMediator();

    std::vector<std::string> ListNotificationInterests() const override;
    void RegisterListenEvent() override;
    void BindUIEvent() override;
    void Show(PNoticeInfo info) override;
    void Hide(std::function<void()> callBack) override;
    void UpdateViewInfo(const std::any& info) override;

    // Coins of the video bonus at the current level.
    static int CoinBonusAmount();
    void CoinRefresh();
    void PropRefresh(int lv);
    void ShowTotPanel();
    // The leave button and its hint by the guide's state; again when the guide's director takes the lead
    // after the panel has shown.
    void ApplyLeaveRule();
    void ShowTotArrow();
    void OpenSub(ArcSub sub, int propLv = 0);
    void CloseSub(ArcSub sub);

    void OnClick_ZoomBtn();
    void OnClick_CoinReward();
    void OnClick_PropReward(int lv);
    void OnClick_PassLevelBtn();

    ArcadeIdlePanelView* View() const;
    // The arcade panel's view if the panel was built (it is built on its first show and kept).
    static ArcadeIdlePanelView* LiveView();

private:
    void OnGuideCompleted();
    void JoystickToAvatar();
    // The hint at the leave button steps aside while a sub-panel is open, so that the tutorial points at
    // one thing at a time, and comes back as it closes.
    bool leaveHintHeld_ = false;
};

}  // namespace cr
