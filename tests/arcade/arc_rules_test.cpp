// The arcade's small rules: the pile's layers, the stored pile's bound, where carried items go back to,
// the zone tick, the zoom steps, the video bonus, and the avatar's speed and capacity from the record.
#include <gtest/gtest.h>

#include "arcade/arc_rules.h"

using namespace cr;
using eng::Vector3;

namespace {

// Checks each axis on its own, so a failure names the one that is off; the tolerance only absorbs
// float rounding.
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-5f);
    EXPECT_NEAR(a.y, b.y, 1e-5f);
    EXPECT_NEAR(a.z, b.z, 1e-5f);
}

// Piece n takes column n % 3 along right, row n / 3 % 2 along forward and layer n / 6 upwards,
// each step 0.25. Piece 35 is column 2, row 1, layer 5, hence the offset (0.5, 1.25, 0.25).
TEST(ArcRules, ThePileLaysLayersOfSixThreeAcrossTwoDeep) {
    const Vector3 origin(1, 2, 3), right(1, 0, 0), forward(0, 0, 1);
    const struct {
        int n;
        Vector3 offset;
    } cases[] = {{0, {0, 0, 0}},       {1, {0.25f, 0, 0}},     {2, {0.5f, 0, 0}},    {3, {0, 0, 0.25f}},
                 {5, {0.5f, 0, 0.25f}}, {6, {0, 0.25f, 0}}, {13, {0.25f, 0.5f, 0}}, {35, {0.5f, 1.25f, 0.25f}}};
    for (auto c : cases) ExpectNear(arc::PilePlace(origin, right, forward, c.n), origin + c.offset);
    // A turned pile keeps its own right and forward but stacks along the world's up.
    ExpectNear(arc::PilePlace({0, 0, 0}, {0, 0, -1}, {1, 0, 0}, 10), {0.25f, 0.25f, -0.25f});
}

TEST(ArcRules, TheStoredPileIsHeldToItsBoundAndCarriedItemsGoBackWhereTheyCameFrom) {
    // The bound of 36 is six full layers of six; negative counts become 0.
    for (auto [pieces, stored] : {std::pair{0, 0}, {-3, 0}, {17, 17}, {36, 36}, {37, 36}, {1000, 36}})
        EXPECT_EQ(arc::StoredPileCount(pieces), stored) << pieces;

    ArcDataModel record;
    // Starting at the stored bound shows that returning items does not apply it again: the two
    // cubes carried below take 36 to 38.
    record.oriPointNum = 36;
    record.cardBandProductNum = 2;
    // Each kind has its own way back: cubes to the pile, the card to the card band's count, the
    // monster and the plain monster card to lists on the record. The gold card adds to none of the
    // lists checked below, so the connect band's only entry is the one worth 30.
    const std::vector<SCarryObject> carried = {{COT::Cube, 0, 0},       {COT::Card, 1, 10},
                                               {COT::Monster, 2, 15, "Purplemonster"},
                                               {COT::MonsterCard, 3, 30, "Blue"},
                                               {COT::GoldMonsterCard, 3, 50}, {COT::Cube, 0, 0}};
    arc::ReturnCarried(record, carried);
    EXPECT_EQ(record.oriPointNum, 38) << "carried collect points go back after the bound";
    EXPECT_EQ(record.cardBandProductNum, 3);
    ASSERT_EQ(record.monsterBandProductNum.size(), 1u);
    EXPECT_EQ(record.monsterBandProductNum[0].monsterName, "Purplemonster");
    ASSERT_EQ(record.connectBandProduct.size(), 1u);
    EXPECT_EQ(record.connectBandProduct[0].value, 30);
    EXPECT_TRUE(record.connectBandCards.empty() && record.connectBandMonsters.empty());

    // With both counts already at the limit, the returned cube and card must leave them unchanged.
    record.oriPointNum = ArcDataModel::kMaxCount;
    record.cardBandProductNum = ArcDataModel::kMaxCount;
    arc::ReturnCarried(record, {{COT::Cube, 0, 0}, {COT::Card, 1, 10}});
    EXPECT_EQ(record.oriPointNum, ArcDataModel::kMaxCount) << "the count stops at the most a save holds";
    EXPECT_EQ(record.cardBandProductNum, ArcDataModel::kMaxCount);
}

TEST(ArcRules, AZoneWaitsOneFullTickAfterEnteringThenActsOncePerTick) {
    arc::TrigTimer timer(0.1f);
    // Reset has to replace this spent countdown with a full tick, or the stay before would shorten
    // the wait of this one.
    timer.colTrigTimer = 0;  // a stale countdown from an earlier stay
    timer.Reset();           // entering
    int actions = 0, firstAt = -1;
    for (int step = 1; step <= 30; ++step)
        if (timer.Tick(0.02f)) {
            if (actions++ == 0) firstAt = step;
        }
    // The first action may fall on step 5 or 6, as float rounding decides whether five steps of
    // 0.02 s use up the 0.1 s. If nothing ever acted, firstAt would still be -1 and fail here.
    EXPECT_GE(firstAt * 0.02f, 0.1f - 1e-4f) << "no action before one tick";
    EXPECT_LE(firstAt * 0.02f, 0.12f + 1e-4f);
    // 0.6 s of stay: the first after about 0.1 s, then one every tick of 0.1 s plus the step that acts.
    EXPECT_GE(actions, 4);
    // Acting every sixth step gives 5 actions in 30 steps, acting every fifth gives 6; the range
    // allows for rounding either way.
    EXPECT_LE(actions, 6);
}

TEST(ArcRules, FourZoomPressesComeBackToTheStartDistance) {
    int counter = 1;
    std::vector<float> factors;
    // The factor is taken before the counter moves on, so the five entries come from counters 1,
    // 2, 3, 4 and 1 again. Counter 4 is the one that gives the full distance, factor 1.
    for (int press = 0; press <= 4; ++press, counter = counter % 4 + 1)
        factors.push_back(arc::ZoomFactor(arc::ZoomStep(counter)));
    EXPECT_FLOAT_EQ(factors[0], 0.85f) << "a visit starts at zoom step 1";
    EXPECT_FLOAT_EQ(factors[1], 0.70f);
    EXPECT_FLOAT_EQ(factors[2], 0.55f);
    EXPECT_FLOAT_EQ(factors[3], 1.f);
    EXPECT_FLOAT_EQ(factors[4], factors[0]);
}

TEST(ArcRules, TheVideoBonusGrowsEveryFiveLevels) {
    // The expected values follow 200 + 20 * ((lv + 1) / 5) in whole numbers, so the steps come at
    // levels 4 and 9, not 5 and 10. The last case shows that the bonus has no cap at high levels.
    for (auto [lv, coins] : {std::pair{0, 200}, {1, 200}, {3, 200}, {4, 220}, {9, 240}, {10000000, 40000200}})
        EXPECT_EQ(arc::CoinBonus(lv), coins) << lv;
}

TEST(ArcRules, SpeedAndCapacityFollowTheUpgradesAndTheScooter) {
    const struct {
        int speedLv, capLv;
        bool scooter;
        float speed;
        int cap;
    } cases[] = {{0, 0, false, 5, 3}, {0, 0, true, 7.5f, 3}, {4, 0, true, 9, 3},
                 {2, 1, false, 5.5f, 4}, {20, 5, false, 10, 8}};
    // Speed is 5 + 0.25 per speed level, and the scooter multiplies the sum by 1.5: level 4 gives
    // 6, or 9 with the scooter. Capacity is 3 plus its level.
    for (auto c : cases) {
        ArcDataModel record;
        record.playerSpeedLv = c.speedLv;
        record.playerCapLv = c.capLv;
        // The record stores whether the scooter is still locked, so the case's flag is inverted.
        record.scooterOnLock = !c.scooter;
        EXPECT_FLOAT_EQ(record.ArcPlayerMoveSpeed(), c.speed) << c.speedLv;
        EXPECT_EQ(record.ArcPlayerCap(), c.cap) << c.capLv;
    }
}

TEST(ArcRules, TurningTakesTheShortWayAndSettlesOnTheTarget) {
    float velocity = 0, yaw = 350;
    // The velocity is carried from call to call. Two seconds of frames are plenty for a smoothing
    // time of 0.12 s to settle.
    for (int i = 0; i < 120; ++i) yaw = arc::SmoothDampAngle(yaw, 10, velocity, 0.12f, 1.f / 60);
    // Folding into one turn lets a yaw that ends at 370 count as 10.
    EXPECT_NEAR(std::fmod(yaw + 360, 360.f), 10, 0.05f) << "through 0, not back through 180";
    // Speed left over from the turn before would otherwise distort this first step.
    velocity = 0;
    const float first = arc::SmoothDampAngle(0, 90, velocity, 0.12f, 1.f / 60);
    EXPECT_GT(first, 0);
    EXPECT_LT(first, 45) << "smoothed, not snapped";
}

}  // namespace
