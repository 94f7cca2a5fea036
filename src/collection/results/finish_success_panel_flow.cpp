// The won-level panel after its opening: claim or skip, the coin flight, the credit and the way on.
#include "collection/gem/gem_panel_view.h"
#include "collection/results/finish_success_panel_mediator.h"
#include "data/data_manager.h"
#include "services/guide/guide_manager.h"
#include "services/runner/runner_control.h"
#include "shell/audio/audio_manager.h"
#include "shell/bus/event_name.h"
#include "shell/host/constant.h"
#include "shell/panels/game_facade.h"
#include "shell/panels/p_notice.h"
#include "shell/panels/view_name.h"

namespace cr {

namespace {

// Where flying coins land: the coin counter's coin, or the panel's own coin without a counter.
eng::Vector3 CoinTarget(FinishSuccessPanelView* v) {
    // The counter's view is reached through its mediator. Either cast gives null when the counter
    // is absent, and the coins then fly to the panel's own coin.
    auto* gem = dynamic_cast<ViewMediator*>(GameFacade::Instance().RetrieveMediator("GemPanelMediator"));
    auto* gemView = gem ? dynamic_cast<GemPanelView*>(gem->view()) : nullptr;
    if (gemView && gemView->animationTarget) return gemView->animationTarget->position();
    return v->gemIcon->position();
}

// The scatter around the coin is given in units of 30 canvas units.
constexpr float kScatterUnit = 30;

}  // namespace

// The needle is paused before the video opens, so mutiNum keeps the value the player saw when
// tapping, and Leave multiplies by exactly that.
void FinishSuccessPanelMediator::OnClick_ClaimBtn() {
    pinAni.Pause();
    PlaySfx("Click");
    auto* host = Constant::Instance();
    if (!host) return;
    host->openVideo([this, view = eng::Ref<FinishSuccessPanelView>(View())] {
        // A reward after the buttons were spent, or the panel closed, pays nothing twice.
        if (!view || !view->gameObject()->activeSelf() || !view->claimBtn->interactable) return;
        Leave(true);
    });
}

void FinishSuccessPanelMediator::OnClick_SkipBtn() {
    PlaySfx("Click");
    Leave(false);
}

// Claim and skip meet here. Switching both buttons off is also what the video callback tests, so
// only one of them can start a payment. With earnNum 30 and mutiNum 5, a watched video pays 150
// and a skip pays 30.
void FinishSuccessPanelMediator::Leave(bool watched) {
    auto* v = View();
    v->claimBtn->interactable = v->skipBtn->interactable = false;
    if (auto* hand = v->guide_Hand3.get()) hand->SetActive(false);
    if (GuideManager::Guiding()) GuideManager::GuideComplete();
    GemFly(watched ? earnNum * mutiNum : earnNum);
}

// Records the amount as owed before any coin moves, so Hide or the view's closing hook can still
// pay it if the flight is cut short.
void FinishSuccessPanelMediator::GemFly(int amount) {
    PlaySfx("GetAndPut");
    auto* v = View();
    pendingCredit_ = amount;
    const eng::Vector3 from = v->gemIcon->position();
    const eng::Vector3 to = CoinTarget(v);
    // Positions here are in world space, so the scatter is scaled by the icon's lossy scale. An
    // offset of 4 is 4 * 30 = 120 canvas units at most on each axis.
    const float unit = kScatterUnit * v->gemIcon->lossyScale().x;
    auto& rng = eng::Context::Current().cosmeticRandom();
    for (size_t i = 0; i < v->flyGems.size(); ++i) {
        eng::RectTransform* gem = v->flyGems[i].get();
        // A tween left from an earlier flight would fight the new sequence over the same coin.
        eng::Tweens::Kill(gem);
        gem->SetLocalScale(eng::Vector3(0));
        gem->SetPosition(from);
        const eng::Vector3 scatter(rng.Range(-flyGemRandOffset, flyGemRandOffset),
                                   rng.Range(-flyGemRandOffset, flyGemRandOffset), 0);
        auto seq = eng::Tweens::Sequence(gem->gameObject());
        // Coin i waits 0.05 * i s, scatters for 0.5 s and flies for 1 s. The last of ten (i = 9)
        // lands at 1.95 s, just before the credit at 2 s, and its longer shrink ends at 2.45 s,
        // before the ending at 3 s.
        seq.AppendInterval(0.05f * static_cast<float>(i))
            .Append(eng::Tweens::DOMove(gem, from + scatter * unit, 0.5f))
            .Join(eng::Tweens::DOScale(gem, 0.7f, 0.5f))
            .Append(eng::Tweens::DOMove(gem, to, 1))
            .Join(eng::Tweens::DOScale(gem, 0.2f, 1.5f));
    }
    ending_.push_back(eng::Tweens::DelayedCall(v, 2, [this] { Credit(); }));
    ending_.push_back(eng::Tweens::DelayedCall(v, 3, [this] { Ending(); }));
}

void FinishSuccessPanelMediator::Credit() {
    if (pendingCredit_ < 0) return;
    const int amount = pendingCredit_;
    pendingCredit_ = -1;
    auto& data = DataManager::Instance();
    data.arcData.Raise(data.arcData.oriPointNum, 3);
    data.UpdataCoins(amount);
    data.RaiseAchieveTask(EventName::ObtainCoins, amount);
    GameFacade::Send(PNotice::UPDATE_PLAYER_INFO);
}

void FinishSuccessPanelMediator::Ending() {
    RunChestArea([this, view = eng::Ref<FinishSuccessPanelView>(View())] {
        // The chest's ceremony hides this panel while it runs; the way on follows it all the same.
        if (!view) return;
        ending_.push_back(eng::Tweens::DelayedCall(view.get(), 1, [] {
            GameFacade::HideView(ViewName::FinishSuccessPanel);
            GameFacade::ShowView(ViewName::TransitionPanel, [] {
                if (DataManager::GetLv() < 2) {
                    if (auto* runner = RunnerControl::Get()) runner->InitGame();
                } else {
                    eng::Context::Current().scenes().LoadScene("ArcadeIdle");
                }
            });
        }));
    });
}

void RunChestArea(std::function<void()> done) {
    if (auto* runner = RunnerControl::Get())
        runner->RunChestArea(std::move(done));
    else
        done();
}

}  // namespace cr
