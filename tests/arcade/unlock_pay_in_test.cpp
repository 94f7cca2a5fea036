// The unlock zones played in this process: the wheel, a decoration piece and the scooter paid one coin a
// tick, left half paid and finished on the next visit, never taking a coin the player does not have; a
// wheel paid in full but left before it turned; the bands opening in unlock order.
#include "arcade/arcade_yard.h"
#include "arcade/unlock/unlock_yard.h"
#include "platform/prefs/prefs.h"
#include "platform/resources/resources.h"
#include "services/guide/guide_manager.h"
#include "shell/bus/event_manager.h"
#include "shell/bus/event_name.h"
#include "unlock_fixture.h"

using namespace cr;

namespace {

using UnlockZones = test::UnlockGame;
using ZoneField = eng::Ref<ColliderEvent> ArcUnLockManager::*;
using LabelField = eng::Ref<eng::TextMesh> ArcUnLockManager::*;

struct PayCase {
    const char* name;
    int price;
    int& (*paid)(ArcDataModel&);
    void (*preset)(ArcDataModel&);  // what the zone builds now
    ZoneField zone;
    LabelField label;
    eng::GameObject* (*built)(ArcUnLockManager&);  // what fills in as it is paid (none for the scooter)
    bool (*bought)(const ArcDataModel&);
};

const PayCase kCases[] = {
    {"fortuneWheelCoinNum", 50, [](ArcDataModel& a) -> int& { return a.fortuneWheelCoinNum; }, [](ArcDataModel&) {},
     &ArcUnLockManager::fortuneWheelUnLockTrigger, &ArcUnLockManager::fortuneWheelUnLockCoinNum,
     [](ArcUnLockManager& u) { return u.fortuneWheelRoot.get(); }, [](const ArcDataModel& a) { return !a.fortuneWheelOnLock; }},
    // The fourth piece, the tree, costs 45.
    {"decorLeftCoinNum", 45, [](ArcDataModel& a) -> int& { return a.decorLeftCoinNum; },
     [](ArcDataModel& a) { a.decorLeftLv = 3; }, &ArcUnLockManager::decorLeftUnLockTrigger,
     &ArcUnLockManager::decorLeftUnLockCoinNum, [](ArcUnLockManager& u) { return u.decorLeftMeshs[3].get(); },
     [](const ArcDataModel& a) { return a.decorLeftLv == 4; }},
    {"scooterCoinNum", 200, [](ArcDataModel& a) -> int& { return a.scooterCoinNum; }, [](ArcDataModel&) {},
     &ArcUnLockManager::scooterUnLockTrigger, &ArcUnLockManager::scooterUnLockCoinNum,
     [](ArcUnLockManager&) -> eng::GameObject* { return nullptr; }, [](const ArcDataModel& a) { return !a.scooterOnLock; }},
};

TEST_F(UnlockZones, AZonePaidAcrossTwoVisitsKeepsItsRemainingCostAndNeverTakesAMissingCoin) {
    for (const PayCase& c : kCases) {
        SCOPED_TRACE(c.name);
        EnterOpen(6, [&](ArcDataModel& arc) {
            c.preset(arc);
            c.paid(arc) = c.price - 10;
        });
        ArcUnLockManager& u = Unlocks();
        EXPECT_TRUE(Shown(u.*c.zone));
        EXPECT_EQ(Label(u.*c.label), "10");
        StandIn(u.*c.zone);
        Wait(0.04f);
        EXPECT_EQ(DataManager::GetCoins(), 6) << "entering waits one tick before the first coin";
        Wait(2);
        // Six coins went in, one a tick; with none left the zone waits and the purse stays at 0.
        EXPECT_EQ(DataManager::GetCoins(), 0);
        EXPECT_EQ(c.paid(data().arcData), c.price - 4);
        EXPECT_EQ(Label(u.*c.label), "4");
        EXPECT_NE(eng::PlayerPrefs::GetString("ArcData").find("\"" + std::string(c.name) + "\":" +
                                                              std::to_string(c.price - 4)),
                  std::string::npos)
            << "each paid coin is stored with the coins taken";
        Leave();

        data().playerData.coins = 10;
        EnterOpen(10);
        ArcUnLockManager& again = Unlocks();
        EXPECT_EQ(Label(again.*c.label), "4");
        if (eng::GameObject* built = c.built(again)) {
            Wait(0.05f);
            const float amount = static_cast<float>(c.price - 4) / static_cast<float>(c.price);
            EXPECT_NEAR(arc::ChangeAmountOf(built), amount, 1e-5f);
        }
        StandIn(again.*c.zone);
        ASSERT_GE(WaitFor([&] { return c.bought(data().arcData); }, 2), 0);
        // Off the zone at once: the garden's next piece would take the rest.
        StandAway();
        Wait(0.6f);
        EXPECT_EQ(DataManager::GetCoins(), 6) << "the purchase takes its last four coins";
        if (eng::GameObject* built = c.built(again)) {
            EXPECT_FLOAT_EQ(arc::ChangeAmountOf(built), 1);
        }
        Leave();
    }
}

TEST_F(UnlockZones, EachPurchaseOpensWhatItBuys) {
    // The wheel: its pay-in zone gives way to the spin zone, after one turn of the whole wheel.
    EnterOpen(1, [](ArcDataModel& arc) { arc.fortuneWheelCoinNum = 49; });
    StandIn(Unlocks().fortuneWheelUnLockTrigger);
    ASSERT_GE(WaitFor([&] { return !data().arcData.fortuneWheelOnLock; }, 1), 0);
    EXPECT_TRUE(eng::Tweens::IsTweening(Unlocks().fortuneWheelRoot.get())) << "the wheel turns once";
    EXPECT_FALSE(Shown(Unlocks().fortuneWheelUnLockTrigger));
    EXPECT_TRUE(Shown(Unlocks().fortuneWheelLotteryTrigger));
    EXPECT_EQ(Unlocks().wheelState, ArcUnLockManager::WheelState::Ready);
    Leave();

    // A decoration piece: the next one's full price, and after the last piece the zone is gone for good.
    for (auto [lv, next] : {std::pair{1, std::string("30")}, {5, std::string()}}) {
        SCOPED_TRACE(lv);
        EnterOpen(1, [lv](ArcDataModel& arc) {
            arc.decorLeftLv = lv;
            arc.decorLeftCoinNum = DataManager::Instance().DecorLeftLvAndPrice.list[static_cast<size_t>(lv)].price - 1;
        });
        StandIn(Unlocks().decorLeftUnLockTrigger);
        ASSERT_GE(WaitFor([&] { return data().arcData.decorLeftLv == lv + 1; }, 1), 0);
        EXPECT_EQ(data().arcData.decorLeftCoinNum, 0);
        EXPECT_EQ(Shown(Unlocks().decorLeftUnLockTrigger), !next.empty());
        if (!next.empty()) {
            EXPECT_EQ(Label(Unlocks().decorLeftUnLockCoinNum), next);
        }
        Leave();
    }
    EnterOpen(100, [](ArcDataModel& arc) { arc.decorLeftLv = 6; });
    EXPECT_FALSE(Shown(Unlocks().decorLeftUnLockTrigger));
    Leave();

    // The scooter: off its plot, and the avatar rides it half as fast again.
    int raised = 0;
    EnterOpen(1, [](ArcDataModel& arc) { arc.scooterCoinNum = 199; });
    EventManager::Instance().AddEventListener(EventName::UnLockScooter, Listener<>::Bound(Manager(), &raised, [&] { ++raised; }));
    StandIn(Unlocks().scooterUnLockTrigger);
    ASSERT_GE(WaitFor([&] { return !data().arcData.scooterOnLock; }, 1), 0);
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(Unlocks().scooterRoot->activeSelf());
    EXPECT_TRUE(Avatar().scooter->activeSelf());
    EXPECT_FLOAT_EQ(data().arcData.ArcPlayerMoveSpeed(), 7.5f);
}

TEST_F(UnlockZones, AWheelPaidInFullButLeftBeforeItTurnedIsBoughtOnTheNextVisit) {
    EnterOpen(10, [](ArcDataModel& arc) { arc.fortuneWheelCoinNum = 50; });
    EXPECT_FALSE(data().arcData.fortuneWheelOnLock);
    EXPECT_FALSE(Shown(Unlocks().fortuneWheelUnLockTrigger));
    EXPECT_TRUE(Shown(Unlocks().fortuneWheelLotteryTrigger));
    Wait(0.1f);
    EXPECT_FLOAT_EQ(arc::ChangeAmountOf(Unlocks().fortuneWheelRoot.get()), 1);
    EXPECT_EQ(DataManager::GetCoins(), 10);
}

TEST_F(UnlockZones, TheBandsOpenInUnlockOrderAndTheGuideKeepsTheRestShut) {
    for (bool guide : {false, true}) {
        SCOPED_TRACE(guide);
        data().playerData.coins = 0;
        Enter();
        ArcUnLockManager& u = Unlocks();
        for (auto* zone : {&u.decorLeftUnLockTrigger, &u.fortuneWheelUnLockTrigger, &u.scooterUnLockTrigger})
            EXPECT_FALSE(Shown(*zone)) << "nothing is for sale before the card band";
        // Stand-ins for the two later bands, hidden as the unlock order wants them.
        int inits[2] = {0, 0};
        ArcBandSlot* slots[2] = {&u.monsterBandHandler, &u.connectBandHandler};
        for (int i = 0; i < 2; ++i) {
            eng::GameObject* band = eng::GameObject::Create("Band" + std::to_string(i), u.transform());
            band->SetActive(false);
            *slots[i] = {band, [&inits, i] { ++inits[i]; }};
        }
        if (guide) {
            Manager()->guideDirector = &u;
            GuideManager::Instance()->guide_Arc1 = true;
        }
        EventManager::Instance().EventTrigger(EventName::UnLockCardBand);
        EXPECT_EQ(inits[0], guide ? 0 : 1);
        EXPECT_EQ(u.monsterBandHandler.band->activeSelf(), !guide);
        for (auto* zone : {&u.decorLeftUnLockTrigger, &u.fortuneWheelUnLockTrigger, &u.scooterUnLockTrigger})
            EXPECT_EQ(Shown(*zone), !guide) << "the guide reveals what comes next itself";
        EXPECT_EQ(Label(u.fortuneWheelUnLockCoinNum), "50");
        EventManager::Instance().EventTrigger(EventName::UnLockMonsterBand);
        EXPECT_EQ(inits[1], 1);
        EXPECT_TRUE(u.connectBandHandler.band->activeSelf());
        Leave();
    }
}

TEST_F(UnlockZones, TheSceneSetsTheBandsUpInUnlockOrderFromTheRecord) {
    // Stand-in bands filled into their slots while the yard is built, as the bands' own builders do.
    std::vector<std::string> calls;
    ctx.Service<eng::Resources>().RegisterTemplate("Arc/ArcadeIdle", [&calls](eng::GameObject* root) {
        arc::BuildYard(root);
        ArcUnLockManager* u = arc::UnlockManagerOf(root);
        ArcBandSlot* slots[] = {&u->cardBandHandler, &u->monsterBandHandler, &u->connectBandHandler};
        for (int i = 0; i < 3; ++i) {
            eng::GameObject* band = eng::GameObject::Create("StandInBand" + std::to_string(i), root->transform());
            *slots[i] = {band, [&calls, i] { calls.push_back("init" + std::to_string(i)); }};
        }
    });
    const struct {
        bool cardLocked, monsterLocked;
        std::vector<std::string> inits;
        bool monsterShown, connectShown;
    } cases[] = {{true, true, {"init0"}, false, false},
                 {false, true, {"init0", "init1"}, true, false},
                 {false, false, {"init0", "init1", "init2"}, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cardLocked << c.monsterLocked);
        calls.clear();
        Enter([&](ArcDataModel& arc) {
            arc.cardBandOnLock = c.cardLocked;
            arc.monsterBandOnLock = c.monsterLocked;
        });
        EXPECT_EQ(calls, c.inits);
        EXPECT_EQ(Unlocks().monsterBandHandler.band->activeSelf(), c.monsterShown);
        EXPECT_EQ(Unlocks().connectBandHandler.band->activeSelf(), c.connectShown);
        Leave();
    }
}

}  // namespace
