// The progression rules and the run state.
#include <gtest/gtest.h>

#include <map>

#include "data_test_util.h"

namespace cr {
namespace {

using crtest::Boot;
using crtest::FixtureAssets;

// Google Test builds a new fixture for each test and calls SetUp first, so a changed level, card
// list or hook has to be set up again in each test. Members are destroyed in reverse order, so the
// context goes before the assets and the preferences that Boot was given with it.
class Rules : public testing::Test {
protected:
    void SetUp() override { Boot(ctx, assets, disk); }
    DataManager& D() { return crtest::Data(); }
    FixtureAssets assets;
    eng::MemoryPrefs disk;
    eng::Context ctx;
};

// One buff2Lv value and the five chances, in percent, for card levels 1 to 5. Each row adds up to
// 100: for b = 20 the normal one is 27 + 50 + 15 + 6 + 2.
struct ProbCase {
    int b;
    std::vector<float> normal, preBoss;
};

TEST_F(Rules, CardChancesFollowBothTables) {
    const ProbCase cases[] = {
        {0, {65, 30, 5, 0, 0}, {40, 45, 15, 0, 0}},       {20, {27, 50, 15, 6, 2}, {32, 35, 21, 8, 4}},
        {50, {15, 35, 30, 15, 5}, {20, 20, 30, 20, 10}},  {70, {15, 25, 32, 21, 7}, {12, 10, 36, 28, 14}},
        {90, {15, 15, 34, 27, 9}, {12, 10, 30, 30, 18}},  {100, {14, 10, 35, 30, 11}, {12, 10, 27, 31, 20}},
        {160, {11, 10, 23, 33, 23}, {12, 10, 9, 37, 32}}, {200, {9, 10, 15, 35, 31}, {4, 6, 9, 41, 40}},
    };
    for (const auto& c : cases) {
        // Lv 5 is an ordinary level, Lv 3 (level 4) the one before a boss.
        for (auto [lv, expected] : {std::pair{5, c.normal}, std::pair{3, c.preBoss}}) {
            D().playerData.Lv = lv;
            D().playerData.buff2Lv = c.b;
            auto p = DataManager::GetCardProbs();
            ASSERT_EQ(p.size(), 5u);
            float sum = 0;
            for (size_t k = 0; k < 5; ++k) {
                EXPECT_NEAR(p[k], expected[k], 1e-3) << "b=" << c.b << " Lv=" << lv << " p" << k;
                sum += p[k];
            }
            EXPECT_NEAR(sum, 100, 1e-3);
        }
    }
    // CardProbsFor takes the level and the buff as arguments, so playerData plays no part here. Lv
    // counts from 0, which makes 3 and 8 the levels before the bosses at 5 and 10.
    EXPECT_EQ(DataManager::CardProbsFor(8, 0), DataManager::CardProbsFor(3, 0))
        << "Lv 8 is level 9, before 10";
}

TEST_F(Rules, WeightedIndex) {
    // The whole weight sits on index 1, so no draw may give anything else. The repeats are there
    // because one random draw could be right by luck.
    for (int i = 0; i < 200; ++i) EXPECT_EQ(DataManager::GetRandomCardLv({0, 100, 0, 0, 0}, 100), 1);
    // A draw at or above the whole sum falls back to index 0.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(DataManager::GetRandomCardLv({0, 0, 0}, 100), 0);
    std::map<int, int> seen;
    // With weights 50, 0, 50 about 2000 of the 4000 draws fall on each end. The limit of 1600 lies
    // some twelve standard deviations lower, so chance won't fail the test, while a clearly skewed
    // draw will.
    for (int i = 0; i < 4000; ++i) ++seen[DataManager::GetRandomCardLv({50, 0, 50}, 100)];
    EXPECT_EQ(seen.count(1), 0u);
    EXPECT_GT(seen[0], 1600);
    EXPECT_GT(seen[2], 1600);
}

TEST_F(Rules, RandomCardSkipsRestrictedCardsUnlessTheRewardFlagIsOn) {
    std::map<int, int> seen;
    for (int i = 0; i < 300; ++i) ++seen[D().GetRandomCard(1).id];
    EXPECT_EQ(seen.count(103), 0u);
    EXPECT_GT(seen[101], 0);
    EXPECT_GT(seen[102], 0);
    // The counts carry on from the first loop. Card 103 stood at zero there, so a count above zero
    // can come from these draws alone.
    D().kgState = true;
    for (int i = 0; i < 300; ++i) ++seen[D().GetRandomCard(1).id];
    EXPECT_GT(seen[103], 0);
    // A drawn card is the player's copy: a buff on it never reaches the table.
    auto&& drawn = D().GetRandomCard(5);
    EXPECT_EQ(drawn.id, 501);
    drawn.atk += 1000;
    drawn.temp = 77;
    // The list is indexed by card level minus 1, so list[4] holds the level 5 cards. Had the buff
    // reached the table, atk would read 1080 here and in the next draw.
    EXPECT_EQ(D().cardList.list[4].cards[0].atk, 80);
    EXPECT_EQ(D().cardList.list[4].cards[0].temp, 0);
    EXPECT_EQ(D().GetRandomCard(5).atk, 80);
    // Levels outside 1 to 5 give a card with id 0 instead of an error, so a caller can test the
    // id.
    EXPECT_EQ(D().GetRandomCard(6).id, 0);
    EXPECT_EQ(D().GetRandomCard(0).id, 0);
}

TEST_F(Rules, RewardFlagComesFromTheHostAtInit) {
    // The hook has to be in place before this test's first D() call, which already sees the flag
    // on. After the second change Init() runs again to take the new answer.
    ctx.Service<DataHooks>().rewardFlag = [] { return true; };
    EXPECT_TRUE(D().kgState);
    ctx.Service<DataHooks>().rewardFlag = [] { return false; };
    D().Init();
    EXPECT_FALSE(D().kgState);
}

TEST_F(Rules, BossOrder) {
    // Three bosses in the fixture table: idx 7, 8, 9.
    struct Case {
        int lv, sortIdx, monsterIdx;
        const char* theme;
    } cases[] = {
        {0, 0, 7, "Enemy_default"},  {4, 0, 7, "Enemy_default"},   {5, 1, 8, "Enemy_kingdom"},
        {9, 1, 8, "Enemy_kingdom"},  {10, 2, 9, "Enemy_sea"},      {14, 2, 9, "Enemy_sea"},
        {15, 0, 0, "Enemy_default"}, {74, 0, 7, "Enemy_default"},  {75, 3, 7, "Enemy_fantasy"},
        {80, 4, 8, "Enemy_scifi"},   {229, 9, 7, "Enemy_default"},
    };
    // Lv 0 to 4 lead to the first boss, 5 to 9 to the second. From Lv 75 the sort index runs on
    // past the three bosses, and the monster comes from its remainder: 4 % 3 = 1 gives idx 8 at Lv
    // 80.
    for (auto c : cases) {
        D().playerData.Lv = c.lv;
        EXPECT_EQ(DataManager::GetNextBossSortIdx(), c.sortIdx) << "Lv " << c.lv;
        EXPECT_EQ(DataManager::GetNextBossMonsterIdx(), c.monsterIdx) << "Lv " << c.lv;
        EXPECT_EQ(DataManager::GetCurBoss(), c.theme) << "Lv " << c.lv;
    }
    // The argument is a sort index, not a level: (0 + 1) * 5 = 5 and (3 + 1) * 5 = 20.
    EXPECT_EQ(DataManager::GetNextBossLv(0), 5);
    EXPECT_EQ(DataManager::GetNextBossLv(3), 20);
    EXPECT_EQ(D().GetBossFrontLvNum(), 5);
}

TEST_F(Rules, BossOrderWithFifteenBosses) {
    // With 15 bosses the index at Lv 75 is 15, where three bosses gave 3, so it depends on the
    // length of the list.
    D().bossMonsterList.list.assign(15, BossInfo{});
    D().playerData.Lv = 75;
    EXPECT_EQ(DataManager::GetNextBossSortIdx(), 15);
    EXPECT_EQ(DataManager::GetCurBoss(), "Enemy_castle");
}

TEST_F(Rules, AttackUpgradeCostAndCoinReward) {
    struct Case {
        int attackLv, attack, cost;
    } cases[] = {{0, 70, 30}, {1, 71, 35}, {5, 76, 55}, {10, 82, 80}, {25, 100, 155}};
    // The costs fit 30 + 5 * attackLv, and the attacks 70 + 1.2 * attackLv with the fraction
    // dropped: level 1 gives 71.2, so 71.
    for (auto c : cases) {
        D().playerData.attackLv = c.attackLv;
        EXPECT_EQ(DataManager::GetDefaultPlayerAttack(), c.attack) << c.attackLv;
        EXPECT_EQ(DataManager::GetPlayerUpdateCost(), c.cost) << c.attackLv;
    }
    D().playerData.attackLv = 5;
    D().playerData.character = "Ninja";
    // The buff is looked up for the name passed in, while GetSkinPlayerAttack uses the character
    // being worn, here Ninja with 12.
    EXPECT_EQ(DataManager::GetSkinAttackBuff("Knight"), 5);
    EXPECT_EQ(DataManager::GetSkinPlayerAttack(), 76 + 12);

    struct Reward {
        int lv, coins;
    } rewards[] = {{0, 200}, {3, 200}, {4, 220}, {9, 240}, {13, 240}, {14, 260}};
    // The reward grows by 20 on each boss level: 200 + 20 * ((Lv + 1) / 5) in whole numbers, so Lv
    // 13 gives 240 and Lv 14 gives 260.
    for (auto r : rewards) {
        D().playerData.Lv = r.lv;
        EXPECT_EQ(DataManager::GetCoinRewardCount(), r.coins) << r.lv;
    }
}

TEST_F(Rules, NextMissionCharacter) {
    EXPECT_EQ(D().GetNeMisReChar(), "Wizard");
    D().characterList.list[2].lockState = false;
    EXPECT_EQ(D().GetNeMisReChar(), "Ninja");
    D().characterList.list[3].lockState = false;
    EXPECT_EQ(D().GetNeMisReChar(), "Default") << "the coin character never counts";
}

TEST_F(Rules, RunState) {
    D().curMoney = 50;
    D().UpdateMoney(-80);
    // 50 - 80 stops at 0 and leaves no debt, so the next 15 coins count in full.
    EXPECT_EQ(D().curMoney, 0);
    D().UpdateMoney(15);
    EXPECT_EQ(D().curMoney, 15);

    D().AddSelectedCard(301, 2);
    D().AddSelectedCard(101, 1);
    D().AddSelectedCard(301, 1);
    EXPECT_EQ(DataManager::GetSelectedCardCount(301), 3);
    D().RemoveSelectedCard(101, 1);
    // Card 101 reached a count of exactly zero, which removes its entry. The two additions of 301
    // share the one that is left.
    EXPECT_EQ(D().selectedCards.size(), 1u);
    D().RemoveSelectedCard(301, 5);
    EXPECT_EQ(DataManager::GetSelectedCardCount(301), -2) << "over-removal leaves a negative entry";
    D().RemoveSelectedCard(999, 1);
    EXPECT_EQ(D().selectedCards.size(), 1u);

    // The bonus chance is 1 + buff3Lv / 2 percent, so 198 makes it certain. The second number is
    // the rest up to 100.
    for (auto [buff3, bonus] : {std::pair{0, 1.f}, std::pair{10, 6.f}, std::pair{198, 100.f}}) {
        // Each round dirties the run again, otherwise the later resets would find nothing to
        // clear.
        D().curCards.push_back(D().GetCardInfo(101));
        D().cardBuffed = true;
        D().curPower = 9;
        D().playerData.buff3Lv = buff3;
        D().ResetLevelArgs();
        EXPECT_EQ(D().cardBuffProbs, (std::vector<float>{bonus, 100 - bonus})) << buff3;
        EXPECT_FALSE(D().cardBuffed);
        EXPECT_EQ(D().curMoney + D().curPower, 0);
        EXPECT_TRUE(D().curCards.empty());
        EXPECT_TRUE(D().selectedCards.empty());
    }
}

TEST(ArcadeRecord, DerivedValues) {
    struct Case {
        int speedLv;
        bool scooter;
        float speed;
    } cases[] = {{0, false, 5}, {0, true, 7.5f}, {4, true, 9}, {4, false, 6}, {10, false, 7.5f}};
    for (auto c : cases) {
        ArcDataModel a;
        a.playerSpeedLv = c.speedLv;
        // The field tells whether the scooter is still locked, so it is the opposite of the case's
        // flag. Speed is 5 + 0.25 * level, times 1.5 with the scooter: (5 + 1) * 1.5 = 9 at level
        // 4.
        a.scooterOnLock = !c.scooter;
        EXPECT_FLOAT_EQ(a.ArcPlayerMoveSpeed(), c.speed) << c.speedLv << " " << c.scooter;
    }
    ArcDataModel a;
    EXPECT_EQ(a.ArcPlayerCap(), 3);
    a.playerCapLv = 2;
    EXPECT_EQ(a.ArcPlayerCap(), 5);
}

}  // namespace
}  // namespace cr
