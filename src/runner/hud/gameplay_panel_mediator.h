#pragma once
// Drives the in-run HUD: refreshes it on every show, flies a picked-up key into the counter, opens the
// battle-preparation overlay with its tutorial hints, and turns the fight button and the
// upgrade-and-fight control into "StartFight" and "UpdateAndFight" on the event bus.
#include <vector>

#include "platform/tween/tween.h"
#include "shell/panels/view_mediator.h"

namespace cr {

class GameplayPanelView;

class GameplayPanelMediator : public ViewMediator {
public:
    static constexpr const char* NAME = "GameplayPanelMediator";
    GameplayPanelMediator();

    std::vector<std::string> ListNotificationInterests() const override;
    void RegisterListenEvent() override;
    void BindUIEvent() override;
    void LaterInit() override;
    void Show(PNoticeInfo info) override;
    void UpdateViewInfo(const std::any& info) override;

    void OnGetKey(eng::Vector3 worldPos);
    void OnShowFightPanel();
    void SetFightButton(bool shown);
    void OnClick_FightBtn();
    void OnClick_UpdateAndFightBtn();

    // The running key flight (empty when none has run).
    eng::SequenceHandle keyflyAni;
    // The battle title's pop-in and out.
    eng::SequenceHandle bannerAni;

private:
    GameplayPanelView* View() const;
    void AnnounceBattle();
    void ListenForFirstDrag();
    void ListenForBossGuide();
};

}  // namespace cr
