/*
 * Drives a run through its start, traps, failure, revive, battle entry and restart, and checks
 * game state, control, speed and money after timed waits. Traps are raised as events, so no runner
 * has to reach one on the road. Many waits sit just before or just after the 1.2 s knock-back, so
 * a change to that delay moves the expected results. The level, the runner and the money come from
 * RunnerFixture, and StartRun has to come before a trap or a failure can take effect.
 */
#include <gtest/gtest.h>

#include "runner_test_util.h"
#include "shell/bus/event_name.h"

using namespace cr;

namespace {

struct Flow : crtest::RunnerFixture {
    void Trap() { EventManager::Instance().EventTrigger(EventName::EnCounterTrap); }
};

}  // namespace

TEST_F(Flow, StartOnlyFromTheWaitingLevel) {
    BuildLevel();
    // The states are written directly, so the start event meets each one without playing the game
    // up to it.
    for (GameState s : {GameState::UnInit, GameState::Pause, GameState::RunningOver, GameState::Over}) {
        gm->gameState = s;
        EventManager::Instance().EventTrigger(EventName::ClickStartGame);
        EXPECT_EQ(gm->gameState, s) << ToString(s);
        EXPECT_FALSE(follower->IsRunning) << ToString(s);
    }
    StartRun();
    EXPECT_EQ(gm->gameState, GameState::Running);
    EXPECT_TRUE(follower->IsRunning);
}

TEST_F(Flow, TrapWithMoneyLeftKnocksBackAndKeepsTheFreePass) {
    StartRun();
    Money() = 40;
    Trap();
    EXPECT_TRUE(gm->freeReBirth);
    EXPECT_FALSE(gm->allowControl);
    EXPECT_FLOAT_EQ(follower->Speed, -5);
    EXPECT_TRUE(player->moneyLose->isPlaying());
    // The two waits bracket the 1.2 s knock-back: at 1.1 s control is still off, at 1.25 s it is
    // back.
    Wait(1.1f);
    EXPECT_FALSE(gm->allowControl);
    Wait(0.15f);
    EXPECT_TRUE(gm->allowControl);
    EXPECT_FLOAT_EQ(follower->Speed, 5);
    EXPECT_EQ(gm->gameState, GameState::Running);
}

TEST_F(Flow, TwoTrapsWithNoMoneyCostTheFreePassThenFailTheRun) {
    StartRun();
    Money() = 0;
    Trap();
    EXPECT_FALSE(gm->freeReBirth);
    EXPECT_EQ(gm->gameState, GameState::Running);
    EXPECT_FLOAT_EQ(follower->Speed, -5);
    // Lets the first knock-back finish, so the second trap meets a runner that is moving forward
    // again.
    Wait(1.3f);
    Trap();
    EXPECT_EQ(gm->gameState, GameState::RunningOver);
    EXPECT_FALSE(gm->allowControl);
    EXPECT_FLOAT_EQ(follower->Speed, -5);
    // The runner comes to rest, then the fail panel is asked for.
    Wait(1.25f);
    EXPECT_FLOAT_EQ(follower->Speed, 0);
}

// The second trap at 0.8 s restarts the delay, which then ends at 2.0 s. Control is still off at
// 1.4 s and back by 2.1 s.
TEST_F(Flow, OnlyTheLatestKnockBackGivesControlBack) {
    StartRun();
    Money() = 10;
    Trap();
    Wait(0.8f);
    Trap();
    Wait(0.6f);  // 1.4 s after the first: its timer would have restored control
    EXPECT_FALSE(gm->allowControl);
    Wait(0.7f);
    EXPECT_TRUE(gm->allowControl);
}

// GameFail acts only from Running, so the first failure keeps its state and a later call cannot
// replace it.
TEST_F(Flow, FailureOnlyWhileRunningAndNeverTwice) {
    StartRun();
    gm->GameFail(GameState::RunningOver);
    EXPECT_EQ(gm->gameState, GameState::RunningOver);
    gm->GameFail(GameState::Over);
    EXPECT_EQ(gm->gameState, GameState::RunningOver);
    gm->gameState = GameState::InitCompete;
    gm->GameFail(GameState::Over);
    EXPECT_EQ(gm->gameState, GameState::InitCompete);
}

TEST_F(Flow, RunReviveAtLevelIndexTenGivesThreeHundredFifty) {
    SetLv(10);
    StartRun();
    gm->GameFail(GameState::RunningOver);
    Wait(1.3f);
    std::vector<int> raised;
    // Records the amounts announced through GetMoney, so the test sees one event of 350 as well as
    // the new total.
    auto* spy = eng::GameObject::Create("Spy");
    EventManager::Instance().AddEventListener<int>(
        EventName::GetMoney, Listener<int>::Bound(spy, this, [&](int n) { raised.push_back(n); }));
    // Set after the failure, so the total is known: 5 + 350 = 355.
    Money() = 5;
    gm->RebirthRun();
    Wait(1.1f);
    EXPECT_EQ(gm->gameState, GameState::RunningOver);
    Wait(0.15f);
    EXPECT_EQ(gm->gameState, GameState::Running);
    EXPECT_TRUE(gm->allowControl);
    EXPECT_FLOAT_EQ(follower->Speed, 5);
    EXPECT_EQ(Money(), 355);
    EXPECT_EQ(raised, std::vector<int>{350});
}

TEST_F(Flow, BattleNeedsEnoughBoughtCards) {
    struct Case {
        int lv;
        int bought;
        GameState expected;
    };
    // Level index 0 needs two cards and index 2 needs three, shown from both sides of the limit;
    // index 6 is tried only with none and with five.
    const Case cases[] = {{0, 1, GameState::Over}, {0, 2, GameState::BattleReadiness},
                          {2, 2, GameState::Over}, {2, 3, GameState::BattleReadiness},
                          {6, 0, GameState::Over}, {6, 5, GameState::BattleReadiness}};
    for (const Case& c : cases) {
        SetLv(c.lv);
        StartRun();
        auto& owner = DataManager::Instance().ownerCards;
        owner.clear();
        // The game manager pointer serves as the entry, since the case turns on the number of
        // entries.
        for (int i = 0; i < c.bought; ++i) owner.emplace_back(gm);
        gm->InitBattle();
        EXPECT_EQ(gm->gameState, c.expected) << "level index " << c.lv << " with " << c.bought;
    }
}

TEST_F(Flow, ControllerTimersDieWithARestart) {
    StartRun();
    Money() = 10;
    Trap();
    gm->InitGame();  // the level is discarded; its knock-back must not reach the next one
    EXPECT_EQ(gm->gameState, GameState::UnInit);
    Wait(0.5f);  // the scene load is over; the knock-back timer would still wait until 1.2 s
    // The routine was stopped, not finished: 0.5 s is too short for it to have run out.
    EXPECT_EQ(eng::RunningRoutineCount(gm), 0);
}
