// A level restarted in the middle of a battle (the tester's `transition Game`, the fail panel's retry) takes
// everything of the battle with it: the enemy entrances, the duel routines, the fight sequence, the boss duel
// and the cards' tweens never run on the old level's objects.
#include <gtest/gtest.h>

#include "data/data_manager.h"
#include "platform/host/host.h"
#include "platform/prefs/prefs.h"
#include "runner/battle/battle_place_handler.h"
#include "runner/battle/boss_lane_handler.h"
#include "runner/cards/card_holder.h"
#include "runner/cards/lane_handler.h"
#include "runner/game_manager.h"
#include "runner/level/level_handler.h"
#include "shell/bus/event_manager.h"
#include "shell/bus/event_name.h"
#include "shell/panels/game_facade.h"
#include "shell/panels/view_name.h"
#include "shell/startup/game_install.h"

using namespace cr;

namespace {

struct BattleTeardown : testing::Test {
    eng::Context ctx;
    BattleTeardown() {
        ctx.log().SetEcho(false);
        eng::PlayerPrefs::Install(std::make_unique<eng::MemoryPrefs>());
        eng::HostSettings host;
        host.channel = "none";
        eng::InstallHost(std::make_unique<eng::DesktopHost>(host));
        InstallGame(ctx);
        ctx.scenes().BeginApplication(kFirstScene);
        ctx.random().Seed(4);
    }
    void Wait(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) ctx.engine().Tick(1.f / 60);
    }
    GameManager& gm() { return *GameManager::Instance(); }
    void WaitForLevel() {
        for (int i = 0; i < 60 * 10; ++i) {
            if (GameManager::Instance() && gm().gameState == GameState::InitCompete) return;
            ctx.engine().Tick(1.f / 60);
        }
        FAIL() << "the level was not built";
    }
    // The level of index `lv`, at its battle with five bought cards (or a collection for a boss).
    BattlePlaceHandler& ReachBattle(int lv) {
        WaitForLevel();  // the first scene loads the game data
        auto& d = DataManager::Instance();
        d.GetPlayerData().Lv = lv;
        d.SetCardCount(201, 5);
        gm().InitGame();
        WaitForLevel();
        EventManager::Instance().EventTrigger(EventName::ClickStartGame);
        for (int id : {201, 202, 203, 204, 205}) {
            d.ownerCards.emplace_back(&gm());
            d.curCards.push_back(d.GetCardInfo(id));
        }
        gm().InitBattle();
        return *gm().BattlePlace();
    }
    void Restart() {
        GameFacade::ShowView(ViewName::TransitionPanel, [] { GameManager::Instance()->InitGame(); });
        WaitForLevel();
        Wait(3);  // anything of the old battle that still ran would touch freed memory now
        EXPECT_EQ(eng::RunningRoutineCount(&gm()), 0);
        EXPECT_EQ(gm().gameState, GameState::InitCompete);
    }
};

TEST_F(BattleTeardown, RestartDuringTheEnemyEntrances) {
    BattlePlaceHandler& place = ReachBattle(5);
    ASSERT_EQ(place.battleType, BattleType::ThreeLine);
    Wait(0.3f);  // the right lane's enemy is under way, two more to come
    eng::Ref<BattlePlaceHandler> old = &place;
    Restart();
    EXPECT_FALSE(old);
}

TEST_F(BattleTeardown, RestartInTheMiddleOfTheLaneDuels) {
    BattlePlaceHandler& place = ReachBattle(5);
    Wait(1.5f);
    auto* hand = gm().curLevel->playerCardsHodler.get();
    std::vector<eng::Ref<LaneHandler>> lanes;
    int i = 0;
    for (auto* lane : place.FightingLanes()) {
        auto* card = hand->GetChild(i++)->gameObject()->GetComponentInChildren<CardHolder>();
        card->inputIn = true;
        lane->InitPlayerMonster(card);
        lanes.emplace_back(lane);
    }
    EventManager::Instance().EventTrigger(EventName::StartFight);
    Wait(0.8f);
    for (auto& l : lanes) ASSERT_TRUE(l && l->battling);
    Restart();
    for (auto& l : lanes) EXPECT_FALSE(l);
}

TEST_F(BattleTeardown, RestartInTheMiddleOfTheBossDuel) {
    BattlePlaceHandler& place = ReachBattle(9);
    ASSERT_EQ(place.battleType, BattleType::CrossLine);
    ASSERT_EQ(gm().gameState, GameState::BattleReadiness);
    Wait(1);
    eng::Ref<BossLaneHandler> boss = place.BossLane();
    for (eng::Collider* slot :
         {boss->leftCollider.get(), boss->midCollider.get(), boss->rightCollider.get()}) {
        gm().selectedCollider = slot;
        gm().PlaceCard(DataManager::Instance().GetCardInfo(201));
    }
    Wait(0.2f);  // the slot cards still grow
    EventManager::Instance().EventTrigger(EventName::StartFight);
    Wait(0.3f);
    ASSERT_TRUE(boss->battling);
    Restart();
    EXPECT_FALSE(boss);
}

TEST_F(BattleTeardown, RestartInTheMiddleOfABossDuelWithEmptySlots) {
    BattlePlaceHandler& place = ReachBattle(9);
    ASSERT_EQ(gm().gameState, GameState::BattleReadiness);
    Wait(1);
    eng::Ref<BossLaneHandler> boss = place.BossLane();
    gm().selectedCollider = boss->midCollider.get();  // one card; the power bought no more
    gm().PlaceCard(DataManager::Instance().GetCardInfo(201));
    EventManager::Instance().EventTrigger(EventName::StartFight);
    Wait(0.3f);
    ASSERT_TRUE(boss->battling);
    Restart();
    EXPECT_FALSE(boss);
}

}  // namespace
