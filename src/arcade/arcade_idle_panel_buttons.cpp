// The arcade panel's buttons: zoom, the video bonuses, the way back to the runner, and the hint card's
// confirm.
#include "arcade/arcade_idle_manager.h"
#include "arcade/arcade_idle_panel_mediator.h"
#include "arcade/arcade_idle_panel_view.h"
#include "data/data_manager.h"
#include "services/guide/guide_manager.h"
#include "services/runner/runner_control.h"
#include "shell/audio/audio_manager.h"
#include "shell/bus/event_manager.h"
#include "shell/bus/event_name.h"
#include "shell/host/constant.h"
#include "shell/panels/game_facade.h"
#include "shell/panels/view_name.h"

namespace cr {

// Needs the view in place, since `v` is used without a test. Single buttons may be absent: `bind`
// skips an empty reference and the others still get their handlers.
void ArcadeIdlePanelMediator::BindUIEvent() {
    ArcadeIdlePanelView* v = View();
    auto bind = [v](const eng::Ref<eng::Button>& b, std::function<void()> fn) {
        if (auto* button = b.get()) button->onClick.AddListener(v, std::move(fn));
    };
    bind(v->zoomBtn, [this] { OnClick_ZoomBtn(); });
    bind(v->coinReward, [this] { OnClick_CoinReward(); });
    bind(v->passLevelBtn, [this] { OnClick_PassLevelBtn(); });
    // `lv` is captured by value, so each button keeps its own level; the array counts from 0,
    // hence `lv - 1`.
    for (int lv = 1; lv <= 3; ++lv) bind(v->propReward[static_cast<size_t>(lv - 1)], [this, lv] { OnClick_PropReward(lv); });
    bind(v->sellPanel.closeBtn, [this] { CloseSub(ArcSub::Sell); });
    bind(v->propPanel.closeBtn, [this] { CloseSub(ArcSub::Props); });
    bind(v->upgradePanel.closeBtn, [this] { CloseSub(ArcSub::Upgrade); });
    bind(v->cardDrawPanel.closeBtn, [this] { CloseSub(ArcSub::CardDraw); });
    bind(v->cardGamePanel.closeBtn, [this] { CloseSub(ArcSub::CardGame); });
    for (auto& b : v->spareButtons) bind(b, [] { PlaySfx("Click"); });
    bind(v->totConfirmBtn, [v] { v->OnClick_GuideBtn(); });
}

void ArcadeIdlePanelMediator::OnClick_ZoomBtn() {
    PlaySfx("Click");
    // The panel holds no zoom state. The manager's listener advances its press count, and the
    // avatar's camera reads the resulting step in its next LateUpdate.
    EventManager::Instance().EventTrigger(EventName::ChangeZoom);
}

void ArcadeIdlePanelMediator::OnClick_CoinReward() {
    PlaySfx("Click");
    auto* host = Constant::Instance();
    if (!host) return;
    // The grant sits in the callback handed to openVideo, so the click alone pays nothing. The
    // amount is worked out when the callback runs, from the level at that time.
    host->openVideo([this] {
        const int amount = CoinBonusAmount();
        auto& data = DataManager::Instance();
        data.UpdataCoins(amount);
        data.RaiseAchieveTask(EventName::ObtainCoins, amount);
        // Runs after UpdataCoins because it redraws the coin text from the stored total.
        CoinRefresh();
    });
}

void ArcadeIdlePanelMediator::OnClick_PropReward(int lv) {
    PlaySfx("Click");
    auto* host = Constant::Instance();
    if (!host) return;
    host->openVideo([this, lv] {
        auto& data = DataManager::Instance();
        ArcDataModel& arc = data.arcData;
        // Anything but 1 or 2 selects the third stock, so callers must keep to 1 to 3, as
        // BindUIEvent does.
        int& stock = lv == 1 ? arc.prop_Lv1 : lv == 2 ? arc.prop_Lv2 : arc.prop_Lv3;
        // Raised before PropRefresh, which reads the count back from the record for its text and
        // the open sub-panels.
        arc.Raise(stock, 10);
        PropRefresh(lv);
        data.SaveArcData();
    });
}

void ArcadeIdlePanelMediator::OnClick_PassLevelBtn() {
    PlaySfx("Click");
    // Hiding the panel goes through this mediator's Hide, which saves all data before the
    // transition to the runner is asked for.
    GameFacade::HideView(ViewName::ArcadeIdlePanel);
    // The runner is started from the transition panel's callback rather than directly; without a
    // runner the failure is only logged.
    GameFacade::ShowView(ViewName::TransitionPanel, [] {
        if (auto* runner = RunnerControl::Get())
            runner->InitGame();
        else
            eng::LogError("arcade: no runner to go back to");
    });
    auto* guide = GuideManager::Instance();
    // Leaving completes the guide only when guide_Arc3 is set and guide_Arc2 is not; in other
    // states the guide is left as it stands.
    if (guide && !guide->guide_Arc2 && guide->guide_Arc3) GuideManager::GuideComplete();
}

void ArcadeIdlePanelView::OnClick_GuideBtn() {
    PlaySfx("Click");
    // Only a running guide still at step 0 moves on to 1, so closing the card later never sets the
    // guide back.
    if (ArcadeIdleManager::ArcGuideRuns() && GuideManager::GuideIndex() == 0) GuideManager::SetGuideIndex(1);
    if (auto* card = totPanel.get()) card->SetActive(false);
}

}  // namespace cr
