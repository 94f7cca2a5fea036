/*
 * Advances the player past a won level and pays the coins when the skip button is tapped. Show
 * fixes the payout in earnNum before it raises Lv, and OnSkip later reads the same field, so the
 * label and the credit agree. The tap credits first, then a deferred call closes the panel and
 * starts the transition, whose callback chooses between the next level and the arcade from the
 * level already raised. Hide saves everything, so the raised level and the coins are written
 * together.
 */
#include "collection/results/finish_success_panel.h"

#include "collection/kit/panel_kit.h"
#include "data/data_manager.h"
#include "runner/game_manager.h"
#include "shell/audio/audio_manager.h"
#include "shell/bus/event_manager.h"
#include "shell/bus/event_name.h"
#include "shell/host/constant.h"
#include "shell/panels/game_facade.h"
#include "shell/panels/p_notice.h"
#include "shell/panels/view_name.h"

namespace cr {

FinishSuccessPanelMediator::FinishSuccessPanelMediator() : ViewMediator(NAME) {
    viewTemplateName = ViewName::FinishSuccessPanel;
}

void FinishSuccessPanelMediator::BindUIEvent() {
    if (auto* v = View()) v->skipBtn->onClick.AddListener(v, [this] { OnSkip(); });
}

void FinishSuccessPanelMediator::Show(PNoticeInfo info) {
    auto& data = DataManager::Instance();
    // Read before Lv goes up below: a win at Lv 0 pays 20, a win from Lv 1 on pays 30.
    earnNum = data.GetPlayerData().Lv <= 0 ? 20 : 30;
    if (auto* v = View()) {
        v->gemEarnedText->SetText("+" + std::to_string(earnNum));
        // OnSkip switches the button off for good, so every showing has to switch it on again.
        v->skipBtn->interactable = true;
    }
    GameFacade::ShowView(ViewName::GemPanel);
    ViewMediator::Show(std::move(info));
    data.GetPlayerData().Lv += 1;
    data.RaiseAchieveTask(EventName::WinningLevel, 1);
    if (auto* audio = AudioManager::Instance()) audio->PlaySound("Success");
    if (auto* host = Constant::Instance()) host->changeState(10);
}

void FinishSuccessPanelMediator::Hide(std::function<void()> callBack) {
    DataManager::Instance().SaveAll();
    GameFacade::HideView(ViewName::GemPanel);
    ViewMediator::Hide(std::move(callBack));
}

void FinishSuccessPanelMediator::OnSkip() {
    if (auto* audio = AudioManager::Instance()) audio->PlaySound("Click");
    auto* v = View();
    if (!v) return;
    // Off before anything is credited, so a second tap during the wait cannot pay again.
    v->skipBtn->interactable = false;
    auto& data = DataManager::Instance();
    data.arcData.oriPointNum += 3;
    data.UpdataCoins(earnNum);
    data.RaiseAchieveTask(EventName::ObtainCoins, earnNum);
    GameFacade::Send(PNotice::UPDATE_PLAYER_INFO);
    EventManager::DGInvoke(
        1,
        [] {
            GameFacade::HideView(ViewName::FinishSuccessPanel);
            GameFacade::ShowView(ViewName::TransitionPanel, [] {
                // Show has already raised Lv: a win at Lv 0 gives 1 and goes to InitGame, a win at
                // Lv 1 gives 2 and loads the arcade.
                if (DataManager::GetLv() < 2) {
                    if (auto* gm = GameManager::Instance()) gm->InitGame();
                } else {
                    eng::Context::Current().scenes().LoadScene("ArcadeIdle");
                }
            });
        },
        v);
}

void BuildFinishSuccessPanel(eng::GameObject* root) {
    using eng::Color;
    kit::Rect(root)->StretchToParent();
    auto* view = root->AddComponent<FinishSuccessPanelView>();
    view->SetCanvasLayer(3);
    kit::Backdrop(root->transform(), 0.65f);
    auto* card =
        kit::Box("Window", root->transform(), {0, 60}, {900, 900}, "UI/Panel", Color(1, 0.98f, 0.92f));
    auto* t = card->transform();
    kit::Box("Ribbon", t, {0, 380}, {760, 170}, "UI/RoundRect", Color(0.98f, 0.68f, 0.16f));
    kit::Label("Title", t, {0, 380}, {740, 150}, "挑战成功", 96, Color::White());
    kit::Box("Coin", t, {-150, 120}, {150, 150}, "Icons/Coin", Color::White());
    view->gemEarnedText =
        kit::Label("GemEarned", t, {70, 120}, {360, 160}, "+0", 110, Color(0.9f, 0.55f, 0.05f));
    view->skipBtn = kit::BigButton("SkipBtn", t, {0, -230}, {600, 170}, "Green", "领取奖励");
}

}  // namespace cr
