// A ceremony cut short: the player leaves while the chest still moves, or the scene reloads in the middle.
// Nothing of the old chest area may run afterwards (the sanitizer build checks the memory side).
#include "chest_fixture.h"
#include "platform/tween/tween.h"

using namespace cr;
using crtest::ChestFixture;

namespace {

struct ChestTeardown : ChestFixture {
    // What the success panel's continuation does: the next level, reloading the scene.
    void StartReloading(int keys) {
        Player().keys = keys;
        Chest().Init([this] {
            ++callbackRuns;
            GameManager::Instance()->InitGame();
        });
    }
    bool NewSceneIdle() {
        auto* fresh = ChestAreaManager::Instance();
        return fresh && fresh != old.get() && !fresh->running() && !fresh->root->activeSelf();
    }
    eng::Ref<ChestAreaManager> old;
};

TEST_F(ChestTeardown, LeavingWhileTheOfferIsStillToComeReloadsCleanly) {
    StartReloading(4);
    old = &Chest();
    OpenChest();
    Panel().claim->onClick.Invoke();
    Wait(0.3f);  // the lid is closing and the offer's delay is pending
    EventManager::Instance().EventTrigger(EventName::ExitChestPanel);
    EXPECT_EQ(callbackRuns, 1);
    ASSERT_TRUE(WaitFor([this] { return NewSceneIdle(); }, 5));
    EXPECT_FALSE(old) << "the old chest area outlived its scene";
    Wait(3);
    EXPECT_FALSE(Shown(Panel().oneMoreBtns.get())) << "the old area's delayed offer reached the panel";
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(callbackRuns, 1);
    // Only the new area listens to the overlay.
    for (const char* name : {EventName::ClickTapToUnLock, EventName::ClickClaimChest, EventName::OneMoreChest,
                             EventName::ExitChestPanel})
        EXPECT_EQ(EventManager::Instance().ListenerCount(name), 1u) << name;
}

TEST_F(ChestTeardown, AReloadWhileTheRewardComesOutDropsTheCeremony) {
    StartReloading(4);
    old = &Chest();
    ASSERT_TRUE(WaitFor([this] { return Shown(Panel().tapToUnLock.get()); }, 5));
    Panel().tapToUnLock->onClick.Invoke();
    ASSERT_TRUE(WaitFor([this] { return old->card.id != 0; }, 3));  // drawn, the card's reveal is pending
    const int id = old->card.id;
    GameManager::Instance()->InitGame();
    ASSERT_TRUE(WaitFor([this] { return NewSceneIdle(); }, 5));
    EXPECT_FALSE(PanelShown()) << "the overlay stayed up over the new scene";
    Wait(3);
    EXPECT_EQ(callbackRuns, 0);
    EXPECT_EQ(D().GetCardCount(id), 1) << "the reward drawn before the reload is lost or doubled";
    EXPECT_EQ(Player().keys, 0);
}

TEST_F(ChestTeardown, AReloadWhileTheChestWaitsLeavesTheKeys) {
    StartReloading(4);
    old = &Chest();
    ASSERT_TRUE(WaitFor([this] { return Shown(Panel().tapToUnLock.get()); }, 5));
    GameManager::Instance()->InitGame();
    ASSERT_TRUE(WaitFor([this] { return NewSceneIdle(); }, 5));
    EXPECT_EQ(Player().keys, 4);
    // The new scene's chest area runs a ceremony of its own from the start.
    StartReloading(4);
    EXPECT_TRUE(Chest().running());
    EXPECT_EQ(Chest().chestAni->currentStateName(), "ChestAnim");
    OpenChest();
    Panel().claim->onClick.Invoke();
    ASSERT_TRUE(WaitFor([this] { return Shown(Panel().noThanks.get()); }, 3));
    Panel().noThanks->onClick.Invoke();
    EXPECT_EQ(callbackRuns, 1);
}

}  // namespace
