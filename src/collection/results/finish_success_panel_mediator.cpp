#include "collection/results/finish_success_panel_mediator.h"

#include "collection/results/results_art.h"
#include "data/data_manager.h"
#include "shell/audio/audio_manager.h"
#include "shell/bus/event_name.h"
#include "shell/host/constant.h"
#include "shell/panels/game_facade.h"
#include "shell/panels/ui_effect_tool.h"
#include "shell/panels/view_name.h"

namespace cr {

FinishSuccessPanelMediator::FinishSuccessPanelMediator() : ViewMediator(NAME) {
    viewTemplateName = ViewName::FinishSuccessPanel;
}

void FinishSuccessPanelMediator::Init(std::function<void()> callBack) {
    // The tween and the closing hook both need the view, so they are made in the callback of the
    // base Init and the caller's own callback runs after them.
    ViewMediator::Init([this, callBack = std::move(callBack)] {
        // The needle swings back and forth for ever, from the panel's creation on, paused until shown.
        pinAni = eng::Tweens::To(
                     View(), [this] { return pinRotate; },
                     [this](eng::Vector3 angles) {
                         pinRotate = angles;
                         UpdateMutiNum(angles);
                     },
                     eng::Vector3(0, 0, 180), 2)
                     .SetEase(eng::Ease::Linear)
                     .SetLoops(-1, eng::LoopType::Yoyo)
                     .SetAutoKill(false);
        pinAni.Pause();
        // Coins in flight when the application ends are the player's: credited and saved at once.
        View()->closing = [this] {
            // The data manager may already be gone at shutdown, so it is looked up with
            // TryInstance before Credit relies on it.
            if (pendingCredit_ < 0 || !DataManager::TryInstance()) return;
            Credit();
            DataManager::Instance().SaveAll();
        };
        if (callBack) callBack();
    });
}

void FinishSuccessPanelMediator::BindUIEvent() {
    auto* v = View();
    v->claimBtn->onClick.AddListener(v, [this] { OnClick_ClaimBtn(); });
    v->skipBtn->onClick.AddListener(v, [this] { OnClick_SkipBtn(); });
    v->rewardReceive->onClick.AddListener(v, [this] { ReceiveAllReward(); });
    v->rewardCancel->onClick.AddListener(v, [this] { HideCardReward(); });
}

void FinishSuccessPanelMediator::Show(PNoticeInfo info) {
    auto& data = DataManager::Instance();
    earnNum = data.GetPlayerData().Lv <= 0 ? 20 : 30;
    auto* v = View();
    shownEarn_ = 0;
    v->gemEarnedText->SetText("+0");
    for (eng::GameObject* g :
         {v->rewardMutiplierRoot.get(), v->claimBtn->gameObject(), v->skipBtn->gameObject()})
        g->SetActive(false);
    v->claimBtn->interactable = v->skipBtn->interactable = false;
    UpdateMutiNum(pinRotate);
    GameFacade::ShowView(ViewName::GemPanel);
    ViewMediator::Show(std::move(info));
    if (auto* burst = v->celebrate.get()) burst->Play();
    eng::StartRoutine(v, PanelAnimation());
    data.GetPlayerData().Raise(data.GetPlayerData().Lv, 1);
    data.RaiseAchieveTask(EventName::WinningLevel, 1);
    if (auto* audio = AudioManager::Instance()) audio->PlaySound("Success");
    InitCardItems();
    ShowCardReward();
    if (auto* host = Constant::Instance()) host->changeState(10);
}

void FinishSuccessPanelMediator::Hide(std::function<void()> callBack) {
    // Coins of a flight cut short by the panel closing are the player's all the same.
    Credit();
    // Credit has already paid what was owed, so dropping the timers loses no coins. Left running,
    // Ending would start the chest area for a closed panel.
    for (auto& t : ending_) t.Kill();
    ending_.clear();
    DataManager::Instance().SaveAll();
    GameFacade::HideView(ViewName::GemPanel);
    pinAni.Pause();
    ViewMediator::Hide(std::move(callBack));
}

// The opening's timeline: coins count up during the first second, the wheel appears at 1.2 s, the
// claim button at 1.4 s and the skip button at 1.6 s, when both become tappable.
eng::Routine FinishSuccessPanelMediator::PanelAnimation() {
    auto* v = View();
    eng::Tweens::To(
        v, [this] { return shownEarn_; },
        [this](int n) {
            shownEarn_ = n;
            if (auto* view = View()) view->gemEarnedText->SetText("+" + std::to_string(n));
        },
        earnNum, 1)
        .SetEase(eng::Ease::Linear);
    co_await eng::WaitForSeconds(1);
    co_await eng::WaitForSeconds(0.2f);
    UIEffectTool::ScaleIn(v->rewardMutiplierRoot->transform(), {}, 0.5f, 1, 0);
    // Restart rather than resume, so the needle sets out from angle 0 at each showing.
    pinAni.Restart();
    co_await eng::WaitForSeconds(0.2f);
    UIEffectTool::ScaleIn(v->claimBtn->transform());
    co_await eng::WaitForSeconds(0.2f);
    UIEffectTool::ScaleIn(v->skipBtn->transform());
    v->claimBtn->interactable = v->skipBtn->interactable = true;
}

// Runs at every step of the needle. mutiNum is set even without a view; the labels need one. With
// earnNum 30 and a multiplier of 5 they read "5X" and "150".
void FinishSuccessPanelMediator::UpdateMutiNum(eng::Vector3 angles) {
    mutiNum = MultiplierAt(angles.z);
    auto* v = View();
    if (!v) return;
    v->mutiplierText->SetText(std::to_string(mutiNum) + "X");
    v->goldText->SetText(std::to_string(earnNum * mutiNum));
    v->pin->SetLocalEulerAngles(angles);
}

}  // namespace cr
