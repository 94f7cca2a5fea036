// The hand-over to the battle at the end of the road, the rewarded start and the battle revive.
#include "data/data_manager.h"
#include "platform/prefs/player_prefs.h"
#include "runner/battle/battle_place_handler.h"
#include "runner/battle/battle_rules.h"
#include "runner/battle/boss_lane_handler.h"
#include "runner/cards/lane_handler.h"
#include "runner/game_manager.h"
#include "runner/level/level_handler.h"
#include "runner/level_access.h"
#include "shell/audio/audio_manager.h"
#include "shell/host/constant.h"
#include "shell/panels/game_facade.h"
#include "shell/panels/p_notice.h"
#include "shell/panels/view_name.h"

namespace cr {

// A null result covers both a missing level and a level without a battle place, so callers test it
// once before touching lanes or slots.
BattlePlaceHandler* GameManager::BattlePlace() const {
    auto* level = curLevel.get();
    return level ? Raw(level->battlePlaceHandler) : nullptr;
}

// Draws one random card for each card level that EnemyCardLevels returns, replacing the previous
// draw. The saved Lv counts from 0 while the boss test takes the number counted from 1, hence lv +
// 1: Lv 4 is tested as level 5.
void GameManager::SetRandomEnemyCards() {
    enemyCards.clear();
    auto& data = DataManager::Instance();
    const int lv = data.GetPlayerData().Lv;
    // An unset GuideFail reads as 1, so the fail guide counts as pending until something stores
    // another value.
    const bool failGuide = eng::PlayerPrefs::GetInt("GuideFail", 1) == 1;
    const bool boss = battle::IsBossLevelNumber(lv + 1);
    for (int cardLv : battle::EnemyCardLevels(lv, failGuide, eng::Context::Current().random())) {
        CardInfo card = data.GetRandomCard(cardLv);
        if (boss) card.hp *= 3;
        enemyCards.push_back(std::move(card));
    }
}

void GameManager::InitBattle() {
    if (auto* audio = AudioManager::Instance()) audio->SetBkMusic("Bgm_Battle");
    disableRays = false;
    // The draw comes before the entrances below, which read their cards from enemyCards.
    SetRandomEnemyCards();
    auto* place = BattlePlace();
    const BattleType type = place ? place->battleType : BattleType::ThreeLine;
    if (place && !enemyCards.empty()) {
        if (type == BattleType::OneLine) {
            if (auto* lane = BattlePlaceHandler::LaneOf(place->laneMid))
                lane->EnemyCardGameOut(enemyCards[0]);
        } else if (type == BattleType::ThreeLine) {
            eng::StartRoutine(this, EnemyEntrances());
        } else if (type == BattleType::CrossLine) {
            if (auto* boss = place->BossLane()) boss->BossCameOut(enemyCards[0]);
        }
    }
    auto& data = DataManager::Instance();
    const int lv = data.GetPlayerData().Lv;
    // The battle needs enough cards: bought on the road for a lane battle, in the collection for a boss.
    bool tooFew = false;
    if (!battle::IsBossLevelNumber(lv + 1)) {
        InitPlayerCards();
        const int hand = static_cast<int>(data.ownerCards.size());
        // The first level (lv 0) needs at least two bought cards, later lane levels three: two
        // cards pass at lv 0 and fail at lv 1.
        tooFew = (lv > 0 && hand < 3) || (lv == 0 && hand <= 1);
    } else {
        tooFew = data.GetCardAllCount() <= 2;
    }
    if (tooFew) {
        // This runs before gameState changes, because GameFail ignores calls made once the run is
        // no longer running.
        GameFail(GameState::Over);
        return;
    }
    gameState = GameState::BattleReadiness;
    // A boss level whose power pays for no card may be fought at once, with its slots empty.
    BattleReadiness();
}

// Sends card 0 to the right lane at once, card 1 to the middle after 0.5 s and card 2 to the left
// after 1 s. With fewer cards the remaining lanes get none.
eng::Routine GameManager::EnemyEntrances() {
    auto* place = BattlePlace();
    if (!place) co_return;
    eng::Ref<BattlePlaceHandler> ref = place;
    const eng::Ref<eng::GameObject>* lanes[3] = {&place->laneRight, &place->laneMid, &place->laneLeft};
    for (size_t i = 0; i < 3 && i < enemyCards.size(); ++i) {
        if (i > 0) co_await eng::WaitForSeconds(0.5f);
        // The place can disappear during the wait, and the lane pointers point into it, so they
        // are followed only after this check.
        if (!ref) co_return;
        if (auto* lane = BattlePlaceHandler::LaneOf(*lanes[i])) lane->EnemyCardGameOut(enemyCards[i]);
    }
}

void GameManager::ResetEnemyCards() {
    auto& data = DataManager::Instance();
    const bool boss = enemyCards.size() <= 2;
    for (auto& card : enemyCards) {
        card = data.GetCardInfo(card.id);
        // The record just fetched replaces the tripled copy, so the boss factor is applied again.
        if (boss) card.hp *= 3;
    }
}

void GameManager::OnUpdateAndFight() {
    auto* host = Constant::Instance();
    if (!host) return;
    eng::Ref<GameManager> self = this;
    host->openVideo([self] {
        // A closed video's reward stays pending at the bridge; once the player fought anyway, a late
        // one must not start a second fight.
        if (!self || self->gameState != GameState::BattleReadiness) return;
        // The state changes before RewardedFight starts its two-second wait, so another reward
        // arriving meanwhile fails the check above.
        self->gameState = GameState::Battle;
        GameFacade::Send(PNotice::HIDE_FIGHTBTN);
        eng::StartRoutine(self.get(), self->RewardedFight());
    });
}

// Upgrades the placed cards first and leaves two seconds before the fight begins.
eng::Routine GameManager::RewardedFight() {
    if (auto* place = BattlePlace()) place->UpdatePlayerCards();
    co_await eng::WaitForSeconds(2);
    StartFight();
}

void GameManager::RebirthBattle() {
    // Kept because gameState is overwritten below, and only a revive from Over makes the character
    // get up.
    const GameState entry = gameState;
    disableRays = false;
    gameState = GameState::BattleReadiness;
    if (auto* place = BattlePlace()) place->ResetBattle();
    // Showing the panel hides the fight overlay and both fight controls. The overlay's notice must
    // therefore follow it, and BattleReadiness comes last to bring the controls back if the slots
    // allow it.
    GameFacade::ShowView(ViewName::GameplayPanel);
    GameFacade::Send(PNotice::SHOW_FIGHTPANEL);
    if (auto* l = curLevel.get()) {
        l->ReSetPlayerCards();
        if (entry == GameState::Over) l->CharacterGetUp();
    }
    BattleReadiness();
}

}  // namespace cr
