#pragma once
// Drives the main menu: refreshes its texts, starts the level, grants the video coin bonus, opens the
// other front-end panels and shows or hides the side buttons by the tutorial state.
#include <vector>

#include "shell/panels/view_mediator.h"

namespace cr {

class MenuPanelView;

class MenuPanelMediator : public ViewMediator {
public:
    static constexpr const char* NAME = "MenuPanelMediator";
    MenuPanelMediator();

    std::vector<std::string> ListNotificationInterests() const override;
    void RegisterListenEvent() override;
    void BindUIEvent() override;
    void Show(PNoticeInfo info) override;
    void Hide(std::function<void()> callBack) override;
    void UpdateViewInfo(const std::any& info) override;

    // Shows (true) or hides (false) the side buttons; nothing while they are not known yet.
    void Set_MenuButtonState(bool state);
    void OnClick_MonsterListBtn();

    // The side buttons, in the order kaku, mission, card frame, arcade, upgrade, roster; filled on the
    // first show.
    std::vector<eng::Ref<eng::Transform>> buttons;

private:
    MenuPanelView* View() const;
    // The tutorial rows of the show; false when the upgrade request took over (no host state then).
    bool ApplyGuideState();
    void OpenUpgradeRequest();
    // Menu panels hold the run while they are open.
    static void PauseRunner();
    // Sound, runner paused, panel shown: the common part of the panel buttons.
    void OpenPanel(const char* panel);
    void OpenCharacterPanel(const char* panel);
    void OnClickStart();
    void OnClickArcade();
    void OnClickReward();
};

}  // namespace cr
