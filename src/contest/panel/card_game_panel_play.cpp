// The opponent card and the play area: turn tips, the back button, the tap area and the force meter.
#include "contest/card_game_mgr.h"
#include "contest/panel/card_game_panel_mediator.h"
#include "contest/panel/card_game_panel_view.h"
#include "contest/panel/force_item.h"
#include "contest/panel/panel_fx.h"
#include "contest/panel/round_tip_animation.h"
#include "data/data_manager.h"
#include "platform/core/log.h"
#include "services/guide/guide_manager.h"
#include "shell/host/constant.h"

namespace cr {

using contest_fx::SetActive;

void CardGamePanelMediator::OnShowInfoPanel() {
    CardGamePanelView* v = View();
    if (!v) return;
    const int tier = DataManager::Instance().CardGameMode;
    // Tiers 1 to 4 map to indexes 0 to 3: tier 3 takes index 2, so "Opponent/3" and the third name
    // and text. Another tier leaves the card's present contents and avoids reading past the
    // arrays.
    if (tier >= 1 && tier <= 4) {
        const size_t i = static_cast<size_t>(tier - 1);
        if (auto* img = v->opponentImg.get()) img->sprite = v->opponents[i];
        if (auto* t = v->opponentName.get()) t->SetText(nameStrs[i]);
        if (auto* t = v->opponemtInfo.get()) t->SetText(infoStrs[i]);
    }
    // The start button ignores presses until Open's callback turns it back on, so the contest
    // cannot start while the card is still opening.
    if (auto* b = v->infoBtn.get()) b->interactable = false;
    contest_fx::Open(v->infoPanel.get(), v->infoContent.get(), 0.5f, {1, 0, 1}, 0.35f, eng::Ease::Unset,
                     [this] {
                         if (auto* b = View()->infoBtn.get()) b->interactable = true;
                     });
}

void CardGamePanelMediator::OnClick_InfoBtn() {
    contest_fx::Click();
    // Only the manager is told. The card itself closes in OnHideInfoPanel, on the
    // HIDE_OPPONENTINFO notification.
    if (auto* mgr = CardGameMgr::Instance()) mgr->Game_Start();
}

void CardGamePanelMediator::OnHideInfoPanel() {
    CardGamePanelView* v = View();
    if (!v) return;
    // Stays off until the next OnShowInfoPanel, so a second press during closing cannot start the
    // contest again.
    if (auto* b = v->infoBtn.get()) b->interactable = false;
    contest_fx::Close(v->infoPanel.get(), v->infoContent.get(), {1, 0, 1}, 0.25f, eng::Ease::Unset, [this] {
        // In the tutorial the two play pointers replace the start pointer from the closing
        // callback. The tap area's own line about the meter gives way to the bubble that says the
        // same.
        if (!GuideManager::Guiding()) return;
        CardGamePanelView* view = View();
        SetActive(view->guide_1.get(), false);
        SetActive(view->guide_2.get(), true);
        SetActive(view->guide_3.get(), true);
        SetActive(view->forceHint.get(), false);
    });
}

void CardGamePanelMediator::OnShowGamePlayPanel() {
    CardGamePanelView* v = View();
    if (!v) return;
    // The tap area and the turn tip are put away before the table appears. UpdateGameRoundInfo
    // brings each back at its own moment in a turn.
    SetActive(v->playerTouched.get(), false);
    if (auto* tip = v->roundTips.get()) tip->gameObject()->SetActive(false);
    SetActive(v->gamePanel.get(), true);
    if (auto* host = Constant::Instance()) host->changeState(2);
}

void CardGamePanelMediator::OnHideGamePlayPanel() {
    CardGamePanelView* v = View();
    if (!v) return;
    SetActive(v->playerTouched.get(), false);
    if (auto* tip = v->roundTips.get()) tip->gameObject()->SetActive(false);
    SetActive(v->gamePanel.get(), false);
}

// Serves both halves of a turn. With false it announces whose turn it is and hides the back
// button; with true it restores that button and opens the tap area if the turn is the player's.
void CardGamePanelMediator::UpdateGameRoundInfo(bool started) {
    CardGamePanelView* v = View();
    auto* mgr = CardGameMgr::Instance();
    if (!v || !mgr) return;
    // The side to play comes from the manager's state, not from the payload, so the state must be
    // set before the notification is sent.
    const bool playerTurn = CardGameMgr::CompareState(CardGameState::PLAYERROUND);
    if (!started) {
        if (auto* t = v->roundTipText.get()) t->SetText(playerTurn ? "你的回合" : "对方回合");
        if (auto* tip = v->roundTips.get()) tip->gameObject()->SetActive(true);
        if (auto* b = v->backBtn.get()) b->gameObject()->SetActive(false);
        eng::LogInfo(std::string("游戏回合：") + ToString(mgr->state));
        return;
    }
    if (auto* b = v->backBtn.get()) b->gameObject()->SetActive(true);
    // Also switches the tap area off when the opponent plays.
    SetActive(v->playerTouched.get(), playerTurn);
}

void CardGamePanelMediator::OnClick_PlayerTouched() {
    CardGamePanelView* v = View();
    auto* mgr = CardGameMgr::Instance();
    if (!v || !mgr) return;
    // Taken before anything on the screen changes, so it is the meter's value at the press.
    // Without a meter the slap has force 0.
    const float force = v->forceItem ? v->forceItem->ForceProb() : 0;
    // Allows one slap per turn: the area returns only when UpdateGameRoundInfo opens a later
    // player turn.
    SetActive(v->playerTouched.get(), false);
    // Undoes the swap made when the opponent card closed: the pointers go and the ordinary hint
    // returns.
    if (GuideManager::Guiding()) {
        SetActive(v->guide_2.get(), false);
        SetActive(v->guide_3.get(), false);
        SetActive(v->forceHint.get(), true);
    }
    ShowForceTip(force);
    mgr->Game_Play(force);
}

// A short word on how good the tap was, over the table.
void CardGamePanelMediator::ShowForceTip(float force) {
    eng::Text* tip = View()->forceTip.get();
    if (!tip) return;
    // A tip from an earlier tap may still be animating. Left running, its last step would hide the
    // new tip early.
    eng::Tweens::Kill(tip->gameObject());
    // The text names a band, not the exact value: a force of 9.5 would read +7 in yellow, and
    // anything below 7 counts as weak. The highest threshold must be tested first, and the colours
    // below use the same limits.
    tip->SetText(force >= 14 ? "完美力度！+14" : force >= 7 ? "不错！+7" : "力度不足");
    tip->SetColor(force >= 14  ? eng::Color(0.45f, 1, 0.4f)
                  : force >= 7 ? eng::Color(1, 0.85f, 0.25f)
                               : eng::Color(0.85f, 0.85f, 0.9f));
    eng::Transform* t = tip->transform();
    // Scaled to nothing before it is activated, so the tip does not flash at full size before
    // growing.
    t->SetLocalScale(eng::Vector3(0));
    tip->gameObject()->SetActive(true);
    auto seq = eng::Tweens::Sequence(tip->gameObject());
    // Grows for 0.25 s, holds for 0.7 s and shrinks for 0.2 s, so the tip is gone after about 1.15
    // s.
    seq.Append(eng::Tweens::DOScale(t, 1, 0.25f).SetEase(eng::Ease::OutBack))
        .AppendInterval(0.7f)
        .Append(eng::Tweens::DOScale(t, 0, 0.2f).SetEase(eng::Ease::InBack))
        .AppendCallback([g = tip->gameObject()] { g->SetActive(false); });
}

}  // namespace cr
