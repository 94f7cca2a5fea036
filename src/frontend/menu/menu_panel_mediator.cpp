/*
 * Keeps the main menu in step with the player's data, the tutorial and the runner. Showing the
 * menu gathers its buttons, then lets the guide flags choose the hints and whether those buttons
 * appear, or opens the upgrade panel if the runner has asked for it. A notification refreshes the
 * level, coins and mission mark, while a separate event brings the buttons back after a character
 * panel. The runner is paused before the upgrade panel opens over it.
 */
#include "frontend/menu/menu_panel_mediator.h"

#include "data/data_manager.h"
#include "frontend/menu/menu_panel_view.h"
#include "platform/tween/tween.h"
#include "services/guide/guide_manager.h"
#include "services/runner/runner_control.h"
#include "shell/bus/event_manager.h"
#include "shell/bus/event_name.h"
#include "shell/host/constant.h"
#include "shell/panels/game_facade.h"
#include "shell/panels/p_notice.h"
#include "shell/panels/view_name.h"

namespace cr {

MenuPanelMediator::MenuPanelMediator() : ViewMediator(NAME) {
    viewTemplateName = ViewName::MenuPanel;
}

MenuPanelView* MenuPanelMediator::View() const {
    return ViewAs<MenuPanelView>();
}

std::vector<std::string> MenuPanelMediator::ListNotificationInterests() const {
    return {PNotice::UPDATE_PLAYER_INFO};
}

void MenuPanelMediator::RegisterListenEvent() {
    listenEvents[PNotice::UPDATE_PLAYER_INFO] = [this](const std::any& info) { UpdateViewInfo(info); };
    // The roster and upgrade panels raise it when they close; the menu lives for the whole run.
    static const int kMenuButtonStateKey = 0;
    // The static's address gives the listener a key that is the same on every call; its value is
    // not read here.
    EventManager::Instance().AddEventListener<>(
        EventName::MenuButtonState,
        Listener<>::Bound(View(), &kMenuButtonStateKey, [this] { Set_MenuButtonState(true); }));
}

void MenuPanelMediator::Show(PNoticeInfo info) {
    GameFacade::ShowView(ViewName::EnvUI);
    ViewMediator::Show(std::move(info));
    MenuPanelView* v = View();
    // Filled on the first show and reused later. This must come before ApplyGuideState, whose
    // Set_MenuButtonState call would otherwise loop over an empty list. Buttons not listed here,
    // such as start and settings, are untouched by that method.
    if (buttons.empty())
        for (auto* b : {v->kakuBtn.get(), v->missionBtn.get(), v->cardFrameBtn.get(), v->arcadeIdleBtn.get(),
                        v->playerUpgrageBtn.get(), v->playerListBtn.get()})
            if (b) buttons.emplace_back(b->transform());
    // Skipped when the upgrade panel was opened instead, since the runner has then just been
    // paused for it.
    if (ApplyGuideState())
        if (auto* host = Constant::Instance()) host->changeState(1);
    if (auto* t = v->text_CoinReward.get())
        t->SetText("+" + std::to_string(DataManager::GetCoinRewardCount()));
}

void MenuPanelMediator::PauseRunner() {
    if (auto* runner = RunnerControl::Get()) runner->SetState(GameState::Pause);
}

// The first matching branch wins, so their order is the priority of the tutorial steps. Returns
// false only when the upgrade panel was opened in place of the plain menu.
bool MenuPanelMediator::ApplyGuideState() {
    MenuPanelView* v = View();
    auto hints = [v](bool first, bool second) {
        if (auto* g = v->guided_1.get()) g->SetActive(first);
        if (auto* g = v->guided_2.get()) g->SetActive(second);
    };
    GuideManager* guide = GuideManager::Instance();
    // The lost level's tutorial sent the player to the upgrades: the last arcade tutorial, still to come,
    // does not hold that back, or the forced loss that follows it would come round for ever.
    const bool upgradeLed =
        guide && guide->guide_Upgrade && RunnerControl::Get() && RunnerControl::Get()->GoUpgradeView();
    // With guide_Game set, index 0 shows the first hint and hides the buttons; any other index
    // shows the second hint with the buttons.
    if (guide && guide->guide_Game && GuideManager::GuideIndex() == 0) {
        hints(true, false), Set_MenuButtonState(false);
    } else if (guide && guide->guide_Game) {
        hints(false, true), Set_MenuButtonState(true);
    } else if (guide && guide->guide_Arc1) {
        hints(false, true), Set_MenuButtonState(true);
    } else if (guide && guide->guide_Arc4 && !upgradeLed) {
        hints(false, false), Set_MenuButtonState(false);
    } else if (guide && guide->guide_Fail && !guide->guide_Upgrade) {
        hints(false, false), Set_MenuButtonState(false);
    } else if (RunnerControl::Get() && RunnerControl::Get()->GoUpgradeView()) {
        // Reached with guide_Arc4 still set when guide_Upgrade and the runner's request are both
        // set: upgradeLed skips the Arc4 branch, and guide_Upgrade skips the guide_Fail one.
        OpenUpgradeRequest();
        return false;
    } else {
        hints(false, false), Set_MenuButtonState(true);
    }
    return true;
}

// The runner must exist; ApplyGuideState tests it before calling.
void MenuPanelMediator::OpenUpgradeRequest() {
    RunnerControl* runner = RunnerControl::Get();
    // Cleared first, so the next show of the menu does not open the upgrades again.
    runner->SetGoUpgradeView(false);
    runner->SetState(GameState::Pause);
    runner->ChangeToSkinCame();
    GameFacade::ShowView(ViewName::PlayerUpgradePanel);
    Set_MenuButtonState(false);
}

void MenuPanelMediator::Hide(std::function<void()> callBack) {
    ViewMediator::Hide(std::move(callBack));
    GameFacade::HideView(ViewName::EnvUI);
}

void MenuPanelMediator::UpdateViewInfo(const std::any&) {
    MenuPanelView* v = View();
    if (!v) return;
    // The stored level counts from 0, so level 0 is shown as 1.
    if (auto* t = v->levelText.get()) t->SetText("第" + std::to_string(DataManager::GetLv() + 1) + "关");
    if (auto* t = v->text_Coins.get()) t->SetText(std::to_string(DataManager::GetCoins()));
    if (auto* g = v->missionIndicator.get()) {
        auto* data = DataManager::TryInstance();
        // Without a data manager the mark is switched off.
        g->SetActive(data && data->HasMissionToClaim());
    }
}

void MenuPanelMediator::Set_MenuButtonState(bool state) {
    for (auto& ref : buttons) {
        eng::Transform* b = ref.get();
        if (!b) continue;
        // A hide still running would switch the button off after this show (and the reverse).
        eng::Tweens::Kill(b->gameObject());
        if (state) {
            // Activated before the tween so that the growth can be seen.
            b->gameObject()->SetActive(true);
            eng::Tweens::DOScaleX(b, 1, 0.5f).SetEase(eng::Ease::OutBack);
        } else {
            eng::GameObject* g = b->gameObject();
            // Deactivation waits for the end of the tween; done at once, it would hide the
            // shrinking.
            eng::Tweens::DOScaleX(b, 0, 0.3f).SetEase(eng::Ease::InBack).OnComplete([g] {
                g->SetActive(false);
            });
        }
    }
}

}  // namespace cr
