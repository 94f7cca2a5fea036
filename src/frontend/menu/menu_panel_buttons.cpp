// The main menu's buttons: the start, the panels they open, the arcade and the video coin bonus.
#include "data/data_manager.h"
#include "frontend/menu/menu_panel_mediator.h"
#include "frontend/menu/menu_panel_view.h"
#include "services/guide/guide_manager.h"
#include "services/runner/runner_control.h"
#include "shell/audio/audio_manager.h"
#include "shell/bus/event_manager.h"
#include "shell/bus/event_name.h"
#include "shell/host/constant.h"
#include "shell/panels/game_facade.h"
#include "shell/panels/p_notice.h"
#include "shell/panels/view_name.h"
#include "shell/widgets/ui_particle_burst.h"

namespace cr {

namespace {

// A button the view does not have is skipped, so a template may leave some out.
void Bind(const eng::Ref<eng::Button>& button, eng::Object* owner, std::function<void()> fn) {
    if (auto* b = button.get()) b->onClick.AddListener(owner, std::move(fn));
}

}  // namespace

// The view must already exist, as it is used without a test. The handlers capture this mediator,
// so it has to outlive the buttons' clicks.
void MenuPanelMediator::BindUIEvent() {
    MenuPanelView* v = View();
    Bind(v->startBtn, v, [this] { OnClickStart(); });
    Bind(v->setBtn, v, [this] { OpenPanel(ViewName::SettingsPanel); });
    Bind(v->kakuBtn, v, [this] { OpenPanel(ViewName::KakuPanel); });
    Bind(v->missionBtn, v, [this] { OpenPanel(ViewName::MissionsPanel); });
    Bind(v->badgeBtn, v, [this] { OpenPanel(ViewName::BadgePanel); });
    Bind(v->cardFrameBtn, v, [this] { OpenPanel(ViewName::CardFramePanel); });
    Bind(v->playerListBtn, v, [this] { OpenCharacterPanel(ViewName::PlayerListPanel); });
    Bind(v->playerUpgrageBtn, v, [this] { OpenCharacterPanel(ViewName::PlayerUpgradePanel); });
    Bind(v->arcadeIdleBtn, v, [this] { OnClickArcade(); });
    Bind(v->rewardBtn, v, [this] { OnClickReward(); });
    Bind(v->monsterListBtn, v, [this] { OnClick_MonsterListBtn(); });
}

void MenuPanelMediator::OpenPanel(const char* panel) {
    PlaySfx("Click");
    PauseRunner();
    GameFacade::ShowView(panel);
}

// Unlike OpenPanel, this also switches the runner's camera and shrinks the menu buttons away. They
// return when the MenuButtonState event is raised, so a panel opened this way must raise it on
// closing.
void MenuPanelMediator::OpenCharacterPanel(const char* panel) {
    PlaySfx("Click");
    PauseRunner();
    if (auto* runner = RunnerControl::Get()) runner->ChangeToSkinCame();
    GameFacade::ShowView(panel);
    Set_MenuButtonState(false);
}

void MenuPanelMediator::OnClick_MonsterListBtn() {
    OpenPanel(ViewName::MonsterListPanel);
}

// Only announces the click; hiding the menu and starting the run are left to the listeners of the
// event.
void MenuPanelMediator::OnClickStart() {
    eng::LogInfo("点击开始游戏");
    EventManager::Instance().EventTrigger(EventName::ClickStartGame);
}

void MenuPanelMediator::OnClickArcade() {
    PlaySfx("Click");
    GameFacade::HideView(ViewName::MenuPanel);
    // The scene load is handed over as a callback, so the transition panel decides when it runs.
    // The callback captures nothing and does not depend on the menu.
    GameFacade::ShowView(ViewName::TransitionPanel,
                         [] { eng::Context::Current().scenes().LoadScene("ArcadeIdle"); });
    if (GuideManager::Guiding()) GuideManager::GuideComplete();
}

void MenuPanelMediator::OnClickReward() {
    PlaySfx("Click");
    auto* host = Constant::Instance();
    if (!host) return;
    // The callback may run after the view is gone, so it holds a Ref and tests it. The coins are
    // paid either way; only the flash is skipped.
    eng::Ref<MenuPanelView> view = View();
    host->openVideo([view] {
        // Read once, so the coins paid and the mission progress reported below are the same
        // number.
        const int amount = DataManager::GetCoinRewardCount();
        DataManager::Instance().UpdataCoins(amount);
        if (auto* v = view.get())
            if (auto* flash = v->coinFlash.get()) flash->Play();
        // Sent after the coins are added, because UpdateViewInfo reads the total afresh.
        GameFacade::Send(PNotice::UPDATE_PLAYER_INFO);
        // The template arguments are spelled out so that the event carries a std::string and an
        // int, the task key and amount that AssignTasks takes.
        EventManager::Instance().EventTrigger<std::string, int>(EventName::AchieveTask,
                                                                EventName::ObtainCoins, amount);
    });
}

}  // namespace cr
