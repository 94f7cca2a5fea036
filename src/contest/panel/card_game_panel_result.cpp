// The result screen's buttons handled by the panel: claim, leave and repeat.
#include "contest/card_game_mgr.h"
#include "contest/panel/card_game_panel_mediator.h"
#include "contest/panel/card_game_panel_view.h"
#include "contest/panel/card_game_result_panel.h"
#include "contest/panel/panel_fx.h"
#include "data/data_manager.h"
#include "services/guide/guide_manager.h"
#include "shell/audio/audio_manager.h"
#include "shell/bus/event_name.h"
#include "shell/host/constant.h"
#include "shell/panels/game_facade.h"
#include "shell/panels/p_notice.h"
#include "shell/panels/view_name.h"

namespace cr {

using contest_fx::SetActive;

namespace {

// Pays coins and counts them towards the achievement task in one place. The notification goes
// last, so that listeners refresh after the new amount is booked.
void CreditCoins(int amount) {
    auto& data = DataManager::Instance();
    data.UpdataCoins(amount);
    data.RaiseAchieveTask(EventName::ObtainCoins, amount);
    GameFacade::Send(PNotice::UPDATE_PLAYER_INFO);
}

}  // namespace

void CardGamePanelMediator::OnShowGameResultPanel() {
    CardGamePanelView* v = View();
    eng::Image* backdrop = v ? v->resultPanel.get() : nullptr;
    if (!backdrop) return;
    eng::Tweens::Kill(backdrop->gameObject());
    backdrop->SetAlpha(0);
    backdrop->gameObject()->SetActive(true);
    auto* mgr = CardGameMgr::Instance();
    // Anything but FAIL, a missing manager included, plays the success sound.
    const bool lost = mgr && mgr->result == CardGameResult::FAIL;
    if (auto* audio = AudioManager::Instance()) audio->PlaySound(lost ? "Fail" : "Success");
    // The backdrop fades from 0 to 0.6 in half a second, and the result's contents start only once
    // it is done.
    eng::DOFade(backdrop, 0.6f, 0.5f).OnComplete([this] {
        CardGamePanelView* view = View();
        if (auto* item = view->resultItem.get()) item->Show();
        // Opens the payout for this result. Claiming and CreditBaseCoins both check and set this
        // flag, so one result pays once.
        view->received = false;
        GameFacade::ShowView(ViewName::GemPanel);
        if (auto* host = Constant::Instance()) host->changeState(3);
    });
}

void CardGamePanelMediator::OnHideGameResultPanel() {
    CardGamePanelView* v = View();
    if (eng::Image* backdrop = v ? v->resultPanel.get() : nullptr) {
        // Stops a fade still in progress, whose completion would otherwise show the result and the
        // gem panel after the screen has closed.
        eng::Tweens::Kill(backdrop->gameObject());
        backdrop->SetAlpha(0);
        backdrop->gameObject()->SetActive(false);
    }
    GameFacade::HideView(ViewName::GemPanel);
}

void CardGamePanelMediator::OnClick_ClaimBtn() {
    contest_fx::Click();
    contest_fx::OpenVideo(View(), [this] {
        CardGamePanelView* view = View();
        CardGameResultPanel* item = view->resultItem.get();
        // Checked inside the callback, because the coins may have been credited between the press
        // and this moment.
        if (!item || view->received) return;
        view->received = true;
        item->PausePin();
        // The pin is paused first, so the multiplier read here is the one it stopped at. Earnings
        // of 50 with a multiplier of 3 pay 150, in place of the base 50 and not on top of it.
        CreditCoins(item->earnNum * item->mutiNum);
        SetActive(item->obj_Multiplier.get(), false);
    });
}

void CardGamePanelMediator::CreditBaseCoins() {
    CardGamePanelView* v = View();
    if (v->received) return;
    // Credited once per result, on leave or on repeat.
    v->received = true;
    // Without a result item the amount is 0, and the result still counts as paid.
    CreditCoins(v->resultItem ? v->resultItem->earnNum : 0);
}

void CardGamePanelMediator::OnClick_CancelBtn() {
    CardGamePanelView* v = View();
    if (!v) return;
    contest_fx::Click();
    if (auto* item = v->resultItem.get()) item->PausePin();
    // Pays nothing if the multiplied reward was already claimed.
    CreditBaseCoins();
    if (auto* item = v->resultItem.get()) item->CheckTakeCards();
    GameFacade::HideView(ViewName::CardGamePanel);
    GameFacade::ShowView(ViewName::TransitionPanel, [] {
        eng::Context::Current().scenes().LoadScene("ArcadeIdle");
        // The gem panel is hidden together with the scene load, not at the press.
        GameFacade::HideView(ViewName::GemPanel);
    });
    // Leaving the result screen ends the tutorial; repeating the contest does not.
    if (GuideManager::Guiding()) GuideManager::GuideComplete();
}

void CardGamePanelMediator::OnClick_RetryBtn() {
    CardGamePanelView* v = View();
    if (!v) return;
    contest_fx::Click();
    // Cards are settled before they are counted, so the check below sees the collection as this
    // contest left it.
    if (auto* item = v->resultItem.get()) item->CheckTakeCards();
    // With too few cards for another stake the free-cards offer opens over the result. No coins
    // are credited yet, so the player can still claim, leave or press repeat again.
    if (DataManager::Instance().GetCardAllCount() < CardGameMgr::NeedCardCount()) {
        OnShowRewardPanel();
        return;
    }
    if (auto* item = v->resultItem.get()) item->PausePin();
    CreditBaseCoins();
    OnHideGameResultPanel();
    // The new contest begins only after the old result has been paid and its screen closed.
    if (auto* mgr = CardGameMgr::Instance()) mgr->Game_Ready();
}

}  // namespace cr
