// The contest flow: stake, opponent, deal, turns, slaps and the result. Every timed step is a delayed
// call owned by the controller, so none runs after the contest scene is gone.
#include "contest/card_character_item.h"
#include "contest/card_game_mgr.h"
#include "contest/card_game_rules.h"
#include "contest/game_card_item.h"
#include "data/config.h"
#include "data/data_manager.h"
#include "platform/tween/tween.h"
#include "services/guide/guide_manager.h"
#include "shell/audio/audio_manager.h"
#include "shell/panels/game_facade.h"
#include "shell/panels/p_notice.h"
#include "shell/panels/view_name.h"

namespace cr {

namespace {

constexpr float kPanelDelay = 0.35f;    // the chooser slides away before the next panel comes
constexpr float kFirstTurnDelay = 1;    // dealt cards settle before the first turn tip
constexpr float kSlapDelay = 0.4f;      // the hand lands this long after the slap starts
constexpr float kOpponentThink = 0.5f;  // the opponent's pause before it slaps
constexpr float kTurnPause = 1;         // after the last card lands

void Send(const char* name) {
    GameFacade::Send(name);
}

}  // namespace

void CardGameMgr::ClearTable() {
    for (auto& card : gameCards)
        if (auto* c = card.get()) eng::Destroy(c->gameObject());
    gameCards.clear();
}

void CardGameMgr::SetUpCharacters() {
    if (auto* p = player.get()) p->Init();
    if (auto* o = opponent.get()) o->Init();
}

void CardGameMgr::Game_Ready() {
    // A repeat contest may start while steps of the last one are still pending.
    eng::Tweens::Kill(this);
    slapInFlight_ = false;
    state = CardGameState::SELECTED;
    ClearTable();
    PlayerCards = OpponentCards = 0;
    selectedCards.clear();
    opponentCards.clear();
    SetUpCharacters();
    ResetCardData();
    GameFacade::ShowView(ViewName::CardGamePanel);
    Send(PNotice::SHOW_CARDSELECTED);
}

void CardGameMgr::Game_Info() {
    if (state != CardGameState::SELECTED) return;
    state = CardGameState::OPPONENTINFO;
    Send(PNotice::HIDE_CARDSELECTED);
    eng::Tweens::DelayedCall(this, kPanelDelay, [] {
        Send(PNotice::SHOW_CARDGAMEPLAY);
        Send(PNotice::SHOW_OPPONENTINFO);
        Send(PNotice::UPDATE_CARDGAME_INFO);
    });
}

void CardGameMgr::Game_Start() {
    if (state != CardGameState::OPPONENTINFO) return;
    state = CardGameState::PLAYERROUND;
    Send(PNotice::HIDE_OPPONENTINFO);
    prob_Extra = 0;
    Rounds = 0;
    if (const auto* rules = contest::RulesForTier(Tier())) {
        auto& data = DataManager::Instance();
        for (int lv : rules->opponentLevels) opponentCards.push_back(data.GetRandomCard(lv));
        opponentForce = rules->forceWeights;
    }
    eng::Tweens::DelayedCall(this, kPanelDelay, [this] {
        if (auto* p = player.get()) p->DealCard();
        if (auto* o = opponent.get()) o->DealCard();
        Send(PNotice::UPDATE_CARDGAME_INFO);
        eng::Tweens::DelayedCall(this, kFirstTurnDelay,
                                 [] { GameFacade::Send(PNotice::UPDATE_GAMEROUND_INFO, false); });
    });
}

void CardGameMgr::Game_Round() {
    if (state == CardGameState::PLAYERROUND) {
        GameFacade::Send(PNotice::UPDATE_GAMEROUND_INFO, true);
        return;
    }
    // The opponent slaps once per turn, and never at an empty table.
    if (state != CardGameState::OPPONENTROUND || slapInFlight_ || gameCards.empty()) return;
    slapInFlight_ = true;
    eng::Tweens::DelayedCall(this, kOpponentThink, [this] {
        if (auto* o = opponent.get()) o->SetAnimator("Clap");
        eng::Tweens::DelayedCall(this, kSlapDelay, [this] {
            int pick = contest::WeightedPick(opponentForce, 100);
            Game_Flop(contest::ForceOfIndex(pick));
        });
    });
}

void CardGameMgr::Game_Play(float force) {
    // One slap per turn: a second tap while the first is in flight would pass the turn twice.
    if (state != CardGameState::PLAYERROUND || slapInFlight_ || gameCards.empty()) return;
    slapInFlight_ = true;
    if (auto* p = player.get()) p->SetAnimator("Clap");
    eng::Tweens::DelayedCall(this, kSlapDelay,
                             [this, force] { Game_Flop(GuideManager::Guiding() ? 100.f : force); });
}

void CardGameMgr::Game_Flop(float force) {
    if (auto* audio = AudioManager::Instance()) audio->PlaySound(Config::Audios::Clap);
    const CharacterType side = SlappingSide();
    const size_t n = gameCards.size();
    for (size_t i = 0; i < n; ++i)
        if (auto* card = gameCards[i].get()) card->Flop(force, prob_Extra, side, i + 1 == n);
}

void CardGameMgr::Game_Check() {
    // Take may shrink the list (a card arriving at once), so walk a copy.
    const auto cards = gameCards;
    for (auto& card : cards)
        if (auto* c = card.get()) c->Take();
    eng::Tweens::DelayedCall(this, kTurnPause, [this] { EndOrPassTurn(); });
}

void CardGameMgr::EndOrPassTurn() {
    slapInFlight_ = false;
    std::erase_if(gameCards, [](const eng::Ref<GameCardItem>& c) { return !c.get(); });
    if (gameCards.empty()) {
        result = PlayerCards > OpponentCards   ? CardGameResult::WIN
                 : PlayerCards < OpponentCards ? CardGameResult::FAIL
                                               : CardGameResult::TIE;
        Send(PNotice::HIDE_CARDGAMEPLAY);
        Send(PNotice::SHOW_CARDRESULT);
        eng::LogInfo("游戏结束");
        return;
    }
    if (state == CardGameState::OPPONENTROUND) {
        state = CardGameState::PLAYERROUND;
        ++Rounds;
        prob_Extra += contest::ExtraStep(Rounds);
    } else {
        state = CardGameState::OPPONENTROUND;
    }
    GameFacade::Send(PNotice::UPDATE_GAMEROUND_INFO, false);
}

}  // namespace cr
