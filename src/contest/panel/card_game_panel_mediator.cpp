/*
 * Ties the contest screen's widgets to the contest manager. Notifications arrive through the
 * listenEvents table and button presses through onClick listeners, and both end in methods of the
 * mediator. Presses that move the contest on are passed to CardGameMgr, while the matching show
 * and hide notifications change what is on the screen. Show clears what an earlier contest left
 * open, UpdateViewInfo refreshes the card counts and defence totals, and the arcade button leaves
 * the contest. The widgets belong to the view, which handlers fetch again through View() when they
 * run.
 */
#include "contest/panel/card_game_panel_mediator.h"

#include "contest/card_game_mgr.h"
#include "contest/panel/card_game_panel_view.h"
#include "contest/panel/card_game_result_panel.h"
#include "contest/panel/panel_fx.h"
#include "contest/panel/round_tip_animation.h"
#include "services/guide/guide_manager.h"
#include "shell/panels/game_facade.h"
#include "shell/panels/p_notice.h"
#include "shell/panels/view_name.h"

namespace cr {

using contest_fx::SetActive;

CardGamePanelMediator::CardGamePanelMediator() : ViewMediator(NAME) {
    // The same name is passed to HideView when the player leaves, so both must stay equal.
    viewTemplateName = ViewName::CardGamePanel;
}

CardGamePanelView* CardGamePanelMediator::View() const {
    return ViewAs<CardGamePanelView>();
}

// Holds the same names as the table filled in RegisterListenEvent. Keep the two in step when
// adding or removing a notification.
std::vector<std::string> CardGamePanelMediator::ListNotificationInterests() const {
    return {PNotice::UPDATE_CARDGAME_INFO, PNotice::UPDATE_SELECTED_INFO, PNotice::UPDATE_GAMEROUND_INFO,
            PNotice::SHOW_CARDSELECTED,    PNotice::HIDE_CARDSELECTED,    PNotice::SHOW_CARDGAMEPLAY,
            PNotice::HIDE_CARDGAMEPLAY,    PNotice::SHOW_OPPONENTINFO,    PNotice::HIDE_OPPONENTINFO,
            PNotice::SHOW_CARDRESULT,      PNotice::HIDE_CARDRESULT};
}

void CardGamePanelMediator::RegisterListenEvent() {
    // Adapts a handler without arguments to the table's signature and drops the payload. The two
    // notifications whose payload is passed on are registered by hand.
    auto on = [this](const char* name, void (CardGamePanelMediator::*fn)()) {
        listenEvents[name] = [this, fn](const std::any&) { (this->*fn)(); };
    };
    listenEvents[PNotice::UPDATE_CARDGAME_INFO] = [this](const std::any& info) { UpdateViewInfo(info); };
    on(PNotice::UPDATE_SELECTED_INFO, &CardGamePanelMediator::UpdateSelectedInfo);
    listenEvents[PNotice::UPDATE_GAMEROUND_INFO] = [this](const std::any& info) {
        // The pointer form of any_cast gives null for an empty or differently typed payload
        // instead of throwing. Such a notification counts as false, which announces the turn
        // rather than opening it.
        const bool* started = std::any_cast<bool>(&info);
        UpdateGameRoundInfo(started && *started);
    };
    on(PNotice::SHOW_CARDSELECTED, &CardGamePanelMediator::OnShowSelectedPanel);
    on(PNotice::HIDE_CARDSELECTED, &CardGamePanelMediator::OnHideSelectedPanel);
    on(PNotice::SHOW_CARDGAMEPLAY, &CardGamePanelMediator::OnShowGamePlayPanel);
    on(PNotice::HIDE_CARDGAMEPLAY, &CardGamePanelMediator::OnHideGamePlayPanel);
    on(PNotice::SHOW_OPPONENTINFO, &CardGamePanelMediator::OnShowInfoPanel);
    on(PNotice::HIDE_OPPONENTINFO, &CardGamePanelMediator::OnHideInfoPanel);
    on(PNotice::SHOW_CARDRESULT, &CardGamePanelMediator::OnShowGameResultPanel);
    on(PNotice::HIDE_CARDRESULT, &CardGamePanelMediator::OnHideGameResultPanel);
}

void CardGamePanelMediator::BindUIEvent() {
    CardGamePanelView* v = View();
    // A button absent from the template is skipped, so the others still get their handlers.
    auto bind = [this, v](eng::Button* b, void (CardGamePanelMediator::*fn)()) {
        if (b) b->onClick.AddListener(v, [this, fn] { (this->*fn)(); });
    };
    // The chooser's close button and the play area's back button share one handler, so both leave
    // for the arcade.
    bind(v->selelctCloseBtn.get(), &CardGamePanelMediator::OnClick_ArcadeBtn);
    bind(v->backBtn.get(), &CardGamePanelMediator::OnClick_ArcadeBtn);
    bind(v->confirmBtn.get(), &CardGamePanelMediator::OnClick_ConfirmBtn);
    bind(v->infoBtn.get(), &CardGamePanelMediator::OnClick_InfoBtn);
    bind(v->touched.get(), &CardGamePanelMediator::OnClick_PlayerTouched);
    bind(v->descNextBtn.get(), &CardGamePanelMediator::OnClick_DescNextBtn);
    bind(v->claimBtn.get(), &CardGamePanelMediator::OnClick_ClaimBtn);
    bind(v->cancleBtn.get(), &CardGamePanelMediator::OnClick_CancelBtn);
    bind(v->retryBtn.get(), &CardGamePanelMediator::OnClick_RetryBtn);
    bind(v->rewardCloseBtn.get(), &CardGamePanelMediator::OnClick_RewardCloseBtn);
    bind(v->rewardConfirmBtn.get(), &CardGamePanelMediator::OnClick_RewardConfirmBtn);
}

void CardGamePanelMediator::Show(PNoticeInfo info) {
    // The base class takes over info here, so it must not be read after this line. The view is
    // fetched only afterwards.
    ViewMediator::Show(std::move(info));
    CardGamePanelView* v = View();
    if (!v) return;
    // Every opening starts from the chooser: whatever the last contest left open goes.
    SetActive(v->gamePanel.get(), false);
    for (eng::Image* img :
         {v->resultPanel.get(), v->rewardPanel.get(), v->descPanel.get(), v->infoPanel.get()})
        if (img) img->gameObject()->SetActive(false);
    // The tutorial pointers are children of the screen's root, not of the panels above, so hiding
    // those panels would leave them showing.
    for (auto* g : {v->guide_1.get(), v->guide_2.get(), v->guide_3.get()}) SetActive(g, false);
}

// The payload is ignored and the figures are read afresh, which lets OnShowSelectedPanel call this
// with an empty value. With no manager the two card counts show 0.
void CardGamePanelMediator::UpdateViewInfo(const std::any&) {
    CardGamePanelView* v = View();
    if (!v) return;
    auto set = [](const eng::Ref<eng::Text>& t, int n) {
        if (auto* text = t.get()) text->SetText(std::to_string(n));
    };
    auto* mgr = CardGameMgr::Instance();
    set(v->playerCards, mgr ? mgr->PlayerCards : 0);
    set(v->playerDefValue, CardGameMgr::GetPlayerCardDef());
    set(v->opponentCards, mgr ? mgr->OpponentCards : 0);
    set(v->opponentDefValue, CardGameMgr::GetOpponentCardDef());
}

void CardGamePanelMediator::OnClick_ArcadeBtn() {
    // Leaving is refused while the tutorial runs, so it cannot be broken off halfway by either
    // button.
    if (GuideManager::Guiding()) return;
    contest_fx::Click();
    GameFacade::HideView(ViewName::CardGamePanel);
    // The scene load is handed to the transition as its callback instead of being started here.
    GameFacade::ShowView(ViewName::TransitionPanel,
                         [] { eng::Context::Current().scenes().LoadScene("ArcadeIdle"); });
}

}  // namespace cr
