// The fight: the duels of the layout's lanes, then the result.
#include "runner/battle/battle_place_handler.h"
#include "runner/battle/boss_lane_handler.h"
#include "runner/cards/card_holder.h"
#include "runner/cards/lane_handler.h"
#include "runner/game_manager.h"
#include "runner/level/level_handler.h"
#include "shell/bus/event_manager.h"
#include "shell/bus/event_name.h"
#include "shell/host/constant.h"

namespace cr {

namespace {

// Announces one step of progress on a task. The template arguments are spelled out so that the
// char pointer travels as a std::string and the payload types are exactly std::string and int.
void AchieveTask(const char* task) {
    EventManager::Instance().EventTrigger<std::string, int>(EventName::AchieveTask, task, 1);
}

}  // namespace

void GameManager::OnStartFight() {
    // The fight button exists only in battle preparation; a stray event must not restart a fight.
    if (gameState != GameState::BattleReadiness) return;
    StartFight();
}

// Leaving BattleReadiness here is what turns a second OnStartFight into a no-op. The drag is
// dropped and hand cards that were never placed are hidden before a routine for the layout takes
// over. The routine then runs over many frames and finishes through ShowWinResult or
// ShowFailResult.
void GameManager::StartFight() {
    gameState = GameState::Battle;
    curDragCard = nullptr;
    if (auto* level = curLevel.get())
        if (auto* hand = level->playerCardsHodler.get())
            for (auto* card : hand->gameObject()->GetComponentsInChildren<CardHolder>(false))
                if (!card->inputIn) card->gameObject()->SetActive(false);
    auto* place = BattlePlace();
    if (!place) return;
    switch (place->battleType) {
        case BattleType::OneLine:
            eng::StartRoutine(this, OneLaneFight());
            break;
        case BattleType::ThreeLine:
            eng::StartRoutine(this, ThreeLaneFight());
            break;
        case BattleType::CrossLine:
            eng::StartRoutine(this, BossFight());
            break;
        case BattleType::TwoLine:
            eng::LogInfo("两条线的战斗");
            break;
    }
}

// Starts the middle lane's duel and polls it every 0.1 seconds until it stops battling, then reads
// the result. The lane is tested again after the waits, and a lane that is missing counts as a
// lost fight.
eng::Routine GameManager::OneLaneFight() {
    eng::Ref<LaneHandler> lane = BattlePlaceHandler::LaneOf(BattlePlace()->laneMid);
    if (lane) lane->Battle();
    co_await eng::WaitForSeconds(1);
    while (lane && lane->battling) co_await eng::WaitForSeconds(0.1f);
    co_await eng::WaitForSeconds(0.5f);
    const bool win = lane && lane->GetBattleResult();
    co_await eng::WaitForSeconds(0.5f);
    if (auto* host = Constant::Instance()) host->changeState(3);
    eng::LogInfo(win ? "战斗胜利" : "战斗失败");
    if (win)
        ShowWinResult();
    else
        ShowFailResult();
}

eng::Routine GameManager::ThreeLaneFight() {
    // The lanes are kept as Refs because they are used again after suspensions, and the checks
    // below skip a Ref that tests empty.
    std::vector<eng::Ref<LaneHandler>> lanes;
    for (auto* lane : BattlePlace()->FightingLanes()) {
        lanes.emplace_back(lane);
        lane->Battle();
    }
    // Capturing by reference works across the waits because the vector and this lambda both live
    // in the coroutine's frame.
    auto anyBattling = [&lanes] {
        for (auto& l : lanes)
            if (l && l->battling) return true;
        return false;
    };
    co_await eng::WaitForSeconds(1);
    while (anyBattling()) co_await eng::WaitForSeconds(0.1f);
    co_await eng::WaitForSeconds(0.5f);
    // Results are counted after the last lane has stopped. Two wins are enough: win, loss, win
    // gives wins = 2 and the win panel, while 3 also reports the perfect-defeat task. With one win
    // or none the fight is lost.
    int wins = 0;
    for (auto& l : lanes)
        if (l && l->GetBattleResult()) ++wins;
    co_await eng::WaitForSeconds(0.5f);
    if (wins >= 2) {
        eng::LogInfo("战斗胜利");
        ShowWinResult();
        if (wins == 3) AchieveTask(EventName::PerfectDefeat);
    } else {
        eng::LogInfo("战斗失败");
        ShowFailResult();
    }
}

// Follows the same start, poll and settle steps as the lane fights, but on the single boss lane. A
// missing boss lane ends as a loss, and the boss task is reported on a win alone.
eng::Routine GameManager::BossFight() {
    eng::Ref<BossLaneHandler> boss = BattlePlace()->BossLane();
    if (boss) boss->Battle();
    co_await eng::WaitForSeconds(1);
    while (boss && boss->battling) co_await eng::WaitForSeconds(0.1f);
    co_await eng::WaitForSeconds(0.5f);
    if (boss && boss->GetBattleResult()) {
        ShowWinResult();
        AchieveTask(EventName::DefeatBoss);
    } else {
        ShowFailResult();
    }
}

}  // namespace cr
