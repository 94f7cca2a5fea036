#pragma once
// The runner controller: (re)loads the game scene, builds the level for the saved level index, starts the
// run, reacts to money, traps and unaffordable cards, fails and revives the run, hands over to the battle at
// the end of the road and opens the result panels. It owns the runner's state machine.
#include <vector>

#include "data/config_records.h"
#include "platform/core/core.h"
#include "platform/physics/physics.h"
#include "platform/routine/routine.h"
#include "services/runner/game_state.h"

namespace cr {

class LevelHandler;
class CardHolder;
class ArcCoinPool;
class CollectPointPool;
class BattlePlaceHandler;

class GameManager : public eng::Component {
public:
    const char* TypeName() const override { return "GameManager"; }
    std::string DescribeJson() const override;
    static GameManager* Instance() { return eng::InstanceSlot<GameManager>::Get(); }

    // (Re)starts the runner at the saved level index.
    void InitGame();
    // Fails the run with RunningOver or Over; ignored unless running.
    void GameFail(GameState failState);
    // Revive after a road failure.
    void RebirthRun();
    // Revive into a fresh battle preparation.
    void RebirthBattle();
    void ShowWinResult();
    void ShowFailResult();

    // Battle operations.
    void InitBattle();
    void OnStartFight();
    // Fresh copies of the enemy cards (same ids, same order): the damage of a lost battle is gone.
    void ResetEnemyCards();
    // Re-evaluates the fight button: "showFightBtn" once every slot of the layout holds a player card,
    // "hideFightBtn" otherwise.
    void BattleReadiness();
    // A card picked in the card library goes into the boss slot of `selectedCollider`.
    void PlaceCard(const CardInfo& info);
    // Draws the enemy cards of the level into `enemyCards` (one boss card with triple hit points).
    void SetRandomEnemyCards();
    // The hand: one slot under the level's `playerCardsHodler` per bought card, each with its battle card.
    void InitPlayerCards();
    // The battle place of the current level, or null.
    BattlePlaceHandler* BattlePlace() const;

    // The knock-back of a trap or an unaffordable card: no steering, the runner slides back, the hit
    // animation and the money-loss effect. EndKnockBack gives control back and runs on.
    void KnockBack();
    void EndKnockBack();

    // The five weights (percent) of road card levels 1 to 5, set by every level load.
    static std::vector<float>& cardProbs();

    GameState gameState = GameState::UnInit;
    int cardBaseLayer = 1 << 9;
    int cardLayer = 1 << 10;
    int dragPlaneLayer = 1 << 11;
    eng::Ref<LevelHandler> curLevel;
    bool allowControl = false;
    eng::Ref<CardHolder> curDragCard;
    eng::Ref<eng::Collider> selectedCollider;
    bool disableRays = false;
    bool freeReBirth = true;
    eng::Ref<ArcCoinPool> coinPool;
    eng::Ref<CollectPointPool> collectPointPool;
    std::vector<CardInfo> enemyCards;
    // Set by the fail panel's upgrade button: the main menu opens the character upgrade after the reload
    // (the controller outlives reloads, so a member keeps it).
    bool GoUpgradeView = false;
    // The road layout of the current level, as its template path ("Road/RoadType_2").
    std::string curLayout;

protected:
    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;

    // Start of the run, on "ClickStartGame" from the menu: only while the level waits in InitCompete.
    void OnClickStartGame();

private:
    eng::Routine LoadGameScene();
    void LoadLevel();
    void SetFollowerSpeed(float speed);
    void RestartMoneyLose();
    eng::Transform* PlayerRoot() const;

    void OnGetMoney(int amount);
    void OnGetCard(CardHolder* card);
    void OnEnCounterTrap();
    void OnUpdateAndFight();

    eng::Routine KnockBackTimer();
    eng::Routine FailSequence();
    eng::Routine RebirthRunSequence();
    eng::Routine ResultSequence(const char* panel);
    eng::Routine RewardedFight();
    // The fight itself, from the fight button or the rewarded start.
    void StartFight();
    eng::Routine EnemyEntrances();
    eng::Routine OneLaneFight();
    eng::Routine ThreeLaneFight();
    eng::Routine BossFight();
};

}  // namespace cr
