// The hand-over to the battle at the end of the road, the rewarded start and the battle revive.
#include "data/data_manager.h"
#include "runner/battle/battle_place_handler.h"
#include "runner/game_manager.h"
#include "runner/level/level_handler.h"
#include "runner/level_access.h"
#include "shell/audio/audio_manager.h"
#include "shell/host/constant.h"
#include "shell/panels/game_facade.h"
#include "shell/panels/p_notice.h"
#include "shell/panels/view_name.h"

namespace cr {

namespace {

BattlePlaceHandler* BattlePlaceOf(LevelHandler* level) {
    return level ? Raw(level->battlePlaceHandler) : nullptr;
}

}  // namespace

void GameManager::InitBattle() {
    if (auto* audio = AudioManager::Instance()) audio->SetBkMusic("Bgm_Battle");
    disableRays = false;
    auto& data = DataManager::Instance();
    const int lv = data.GetPlayerData().Lv;
    const bool boss = (lv + 1) % 5 == 0;
    // The battle needs enough cards: bought on the road for a lane battle, in the collection for a boss.
    const int hand = static_cast<int>(data.ownerCards.size());
    const bool tooFew = boss ? data.GetCardAllCount() <= 2 : (lv > 0 && hand < 3) || (lv == 0 && hand <= 1);
    if (tooFew) {
        GameFail(GameState::Over);
        return;
    }
    gameState = GameState::BattleReadiness;
}

void GameManager::OnStartFight() {
    gameState = GameState::Battle;
}

void GameManager::ResetEnemyCards() {
    auto& data = DataManager::Instance();
    const bool boss = enemyCards.size() <= 2;
    for (auto& card : enemyCards) {
        card = data.GetCardInfo(card.id);
        if (boss) card.hp *= 3;
    }
}

void GameManager::OnUpdateAndFight() {
    auto* host = Constant::Instance();
    if (!host) return;
    eng::Ref<GameManager> self = this;
    host->openVideo([self] {
        if (!self) return;
        self->gameState = GameState::Battle;
        eng::StartRoutine(self.get(), self->RewardedFight());
    });
}

eng::Routine GameManager::RewardedFight() {
    if (auto* place = BattlePlaceOf(curLevel.get())) place->UpdatePlayerCards();
    co_await eng::WaitForSeconds(2);
    OnStartFight();
}

void GameManager::RebirthBattle() {
    const GameState entry = gameState;
    disableRays = false;
    gameState = GameState::BattleReadiness;
    if (auto* place = BattlePlaceOf(curLevel.get())) place->ResetBattle();
    GameFacade::ShowView(ViewName::GameplayPanel);
    GameFacade::Send(PNotice::SHOW_FIGHTPANEL);
    if (auto* l = curLevel.get()) {
        l->ReSetPlayerCards();
        if (entry == GameState::Over) l->CharacterGetUp();
    }
}

}  // namespace cr
