// Drawing, counting, claiming and collecting missions.
#include <gtest/gtest.h>

#include <set>

#include "data/json_io.h"
#include "data/mission_manager.h"
#include "data_test_util.h"

namespace cr {
namespace {

using crtest::Boot;
using crtest::FixtureAssets;

// Runs missions through their whole life on a booted context: drawn on load, counted, claimed,
// collected and drawn again. The notify hook is set in SetUp, before anything is loaded, and
// records each notice so that tests can count them. The first call of D() or Active() loads the
// game data, so a test can still change the assets before that.
class Missions : public testing::Test {
protected:
    void SetUp() override {
        Boot(ctx, assets, disk);
        auto& hooks = ctx.Service<DataHooks>();
        hooks.notify = [this](const std::string& n) { notices.push_back(n); };
    }
    DataManager& D() { return crtest::Data(); }
    // Fetched anew by each call, so after a new set is drawn the tests look at the current
    // missions.
    std::vector<MissionInfo>& Active() { return D().playerData.currentMissions; }
    // Sets the progress directly, without raising a task, and leaves the mission unclaimed.
    // ClaimMission is still needed before it counts towards a tier.
    void MakeReady(size_t i) { Active()[i].currentNum = Active()[i].targetNum; }

    FixtureAssets assets;
    eng::MemoryPrefs disk;
    eng::Context ctx;
    std::vector<std::string> notices;
};

TEST_F(Missions, FreshInstallDrawsFiveDistinctMissions) {
    ASSERT_EQ(Active().size(), 5u);
    // A set drops repeated names, so a size of five proves that all the drawn missions differ.
    std::set<std::string> names;
    for (const auto& m : Active()) {
        names.insert(m.name);
        EXPECT_EQ(m.currentNum, 0);
        EXPECT_FALSE(m.finish);
    }
    EXPECT_EQ(names.size(), 5u);
    // There is one collected flag for each mission, and all of them start as false.
    EXPECT_EQ(D().playerData.RewardCollectionStatus, std::vector<bool>(5, false));
    EXPECT_EQ(D().playerData.MissionRewardCardInfo.id, 401) << "a level-4 card the reward flag allows";
    EXPECT_EQ(D().playerData.MissionRewardCardInfo.card, "CardFace/401");
}

TEST_F(Missions, ActiveMissionsAreKeptAcrossLoads) {
    auto before = json::Dump(D().playerData.currentMissions);
    // Init replaces the records in memory with the stored ones, so without this save the drawn
    // missions would not be there to read back.
    D().SavePlayerData();
    D().Init();
    EXPECT_EQ(json::Dump(D().playerData.currentMissions), before);
}

TEST_F(Missions, AchieveTaskCountsTheMatchingMissionWithinItsTarget) {
    auto* holder = eng::GameObject::Create("Main");
    auto* mm = holder->AddComponent<MissionManager>();
    ASSERT_EQ(MissionManager::Instance(), mm);
    // The key and target are read from the drawn set, so the test does not depend on which
    // missions the draw picked.
    const std::string key = Active()[2].name;
    const int target = Active()[2].targetNum;
    auto before = json::Dump(Active());

    D().RaiseAchieveTask("DefeatBoss", 1);  // no active mission counts it
    EXPECT_EQ(json::Dump(Active()), before);

    mm->AssignTasks(key, 1);
    EXPECT_EQ(Active()[2].currentNum, 1);
    // After the single step above, adding a million must stop at the target, and taking five
    // million away must stop at zero. Both routes, the raised task and the direct AssignTasks
    // call, keep to the same limits.
    D().RaiseAchieveTask(key, 1000000);
    EXPECT_EQ(Active()[2].currentNum, target);
    mm->AssignTasks(key, -5000000);
    EXPECT_EQ(Active()[2].currentNum, 0);
    // Only the mission with the matching key may move, so the other four must still be at zero.
    for (size_t i = 0; i < Active().size(); ++i) {
        if (i == 2) continue;
        EXPECT_EQ(Active()[i].currentNum, 0);
    }
}

TEST_F(Missions, OnlyReadyMissionsCanBeClaimedOnce) {
    EXPECT_FALSE(D().HasMissionToClaim());
    EXPECT_FALSE(D().ClaimMission(0)) << "not ready";
    MakeReady(0);
    EXPECT_TRUE(D().HasMissionToClaim());
    EXPECT_TRUE(D().ClaimMission(0));
    EXPECT_FALSE(D().ClaimMission(0)) << "already claimed";
    EXPECT_FALSE(D().HasMissionToClaim());
    // Index 5 is one past the last mission and -1 lies before the first. Both are answered with
    // false, and the count below shows that they claimed nothing.
    EXPECT_FALSE(D().ClaimMission(5));
    EXPECT_FALSE(D().ClaimMission(-1));
    EXPECT_EQ(D().GetClaimedMissionCount(), 1);
}

TEST_F(Missions, TiersOpenWithClaimsAndPayOnce) {
    std::vector<std::pair<std::string, int>> raised;
    // Replaces the task hook with a recorder, so the test sees the exact name and amount reported
    // for the coins.
    ctx.Service<DataHooks>().achieveTask = [&](const std::string& n, int a) { raised.emplace_back(n, a); };
    for (int i = 0; i < 2; ++i) {
        MakeReady(static_cast<size_t>(i));
        D().ClaimMission(i);
    }
    // Tier i needs i + 1 claims. Two claims open tiers 0 and 1, while tier 2 would need a third.
    EXPECT_TRUE(D().IsRewardTierOpen(1));
    EXPECT_FALSE(D().IsRewardTierOpen(2));
    EXPECT_FALSE(D().CollectMissionReward(2)) << "not open";
    EXPECT_TRUE(D().CollectMissionReward(1));
    EXPECT_EQ(DataManager::GetCoins(), 50);
    EXPECT_FALSE(D().CollectMissionReward(1)) << "collected already";
    EXPECT_EQ(DataManager::GetCoins(), 50);
    EXPECT_EQ(raised, (std::vector<std::pair<std::string, int>>{{"ObtainCoins", 50}}));
    EXPECT_EQ(notices, std::vector<std::string>{"updatePlayerInfo"});
    // The test has not called any save, so finding the flag and the coins on disk shows that
    // collecting stores them itself. Otherwise a restart could offer the same tier again.
    auto stored = json::Json::parse(disk.GetString(SaveKey::PlayerData));
    EXPECT_EQ(stored["RewardCollectionStatus"][1], true) << "a collected tier is stored at once";
    EXPECT_EQ(stored["coins"], 50);
}

TEST_F(Missions, CollectingTheLastTierDrawsANewSet) {
    for (int i = 0; i < 5; ++i) {
        MakeReady(static_cast<size_t>(i));
        D().ClaimMission(i);
    }
    // Remembered now because collecting the last tier draws a new set, after which the record may
    // name another reward card.
    int rewardCard = D().playerData.MissionRewardCardInfo.id;
    const int coins[] = {30, 50, 70, 90};
    int total = 0;
    // Open tiers can be collected in any order. The running totals here are 90, 120, 190 and 240
    // coins.
    for (int tier : {3, 0, 2, 1}) {
        ASSERT_TRUE(D().CollectMissionReward(tier));
        total += coins[tier];
        EXPECT_EQ(DataManager::GetCoins(), total) << "tier " << tier;
    }
    ASSERT_EQ(Active().size(), 5u);
    bool refreshedBeforeRedraw = false;
    // The callback must run between the payout and the new draw. At that moment five missions are
    // still claimed, and after the call none are.
    ASSERT_TRUE(D().CollectMissionReward(4, [&] {
        refreshedBeforeRedraw = true;
        EXPECT_EQ(D().GetClaimedMissionCount(), 5) << "the panel still sees the old set";
    }));
    EXPECT_TRUE(refreshedBeforeRedraw);
    EXPECT_EQ(D().GetCardCount(rewardCard), 1);
    EXPECT_EQ(Active().size(), 5u);
    EXPECT_EQ(D().GetClaimedMissionCount(), 0);
    EXPECT_EQ(D().playerData.RewardCollectionStatus, std::vector<bool>(5, false));
    // One notice for each collected tier, the card tier included.
    EXPECT_EQ(notices.size(), 5u);
}

TEST_F(Missions, APoolWithTooFewTaskKeysDrawsWhatItCan) {
    // Three entries but only two different names, so the draw can fill two places. The list of
    // collected flags shrinks with it.
    assets.Write("Config/MissionList", R"({"list":[{"name":"A","targetNum":1},{"name":"A","targetNum":2},
                                                   {"name":"B","targetNum":3}]})");
    // With the stored records gone, Init finds no active missions to keep and has to draw from the
    // small pool.
    disk.DeleteAll();
    D().Init();
    EXPECT_EQ(Active().size(), 2u);
    EXPECT_EQ(D().playerData.RewardCollectionStatus.size(), 2u);
    EXPECT_TRUE(ctx.log().Contains("distinct task keys"));
}

}  // namespace
}  // namespace cr
