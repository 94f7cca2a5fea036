// Road shapes worked out from the layouts' numbers.
#include <gtest/gtest.h>

#include <set>

#include "platform/core/core.h"
#include "platform/resources/resources.h"
#include "runner/level/road_block_content.h"
#include "runner/level/road_plan.h"

namespace cr {
namespace {

TEST(RoadPlan, SlotsFollowTheRoadInOrderWithCornersAmongThem) {
    // Two straights, a right corner, one straight and a left corner: "straight": 2 makes two
    // slots, while each turn makes one, five in all.
    auto plan = PlanRoad(nlohmann::json::parse(R"({"leadIn": 8, "segments": [
        {"straight": 2}, {"turn": 90, "radius": 10}, {"straight": 1}, {"turn": -90, "radius": 10}],
        "runOut": 30, "finish": 20, "fight": 5})"));
    ASSERT_EQ(plan.slots.size(), 5u);
    const BlockType kinds[] = {BlockType::Straight, BlockType::Straight, BlockType::Corner,
                               BlockType::Straight, BlockType::Corner};
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(plan.slots[i].type, kinds[i]) << i;
    EXPECT_EQ(plan.points.front(), eng::Vector3(0));
    // The lead-in holds no slot, so the first one starts 8 units along the road and the second one
    // block length later.
    EXPECT_FLOAT_EQ(plan.slots[0].at.distance, 8);
    EXPECT_FLOAT_EQ(plan.slots[1].at.distance, 8 + kBlockLength);
    // A quarter turn of radius 10 is pi / 2 * 10, about 15.71 units along the road.
    const float arc = eng::math::kPi / 2 * 10;
    EXPECT_NEAR(plan.slots[2].length, arc, 1e-3);
    // The total is the lead-in, three blocks, two arcs and the run-out. The finish and fight
    // numbers mark places on the road and add no length.
    EXPECT_NEAR(plan.length, 8 + 3 * kBlockLength + 2 * arc + 30, 1e-3);
    // A right turn, a block along +x, a left turn: heading along +z again, both radii and the block to +x.
    EXPECT_NEAR(plan.end.yaw, 0, 1e-4);
    EXPECT_NEAR(plan.end.pos.x, 10 + kBlockLength + 10, 1e-3);
    // A slot's yaw is the heading where it begins, so the block after the right turn already faces
    // 90. Positive angles turn right.
    EXPECT_NEAR(plan.slots[3].at.yaw, 90, 1e-4);
    EXPECT_LT(plan.finish.distance, plan.fight.distance);
    EXPECT_LT(plan.fight.distance, plan.length);
    // The fight number counts back from the end of the road, so 5 means five units before it.
    EXPECT_NEAR(plan.end.distance - plan.fight.distance, 5, 1e-4);
}

TEST(RoadPlan, BadNumbersFallBackAndAreReported) {
    std::vector<std::string> problems;
    auto plan = PlanRoad(nlohmann::json::parse(R"({"leadIn": -3, "segments": [{"straight": 1}, {"wiggle": 2},
        {"turn": 500}], "runOut": 30, "finish": 4, "fight": 10})"),
                         &problems);
    // Four things are wrong in the input: a negative lead-in, an unknown kind of segment, a turn
    // of 500 degrees, and a finish nearer the end than the fight. One bad value may be reported
    // more than once, hence at least four.
    EXPECT_GE(problems.size(), 4u);
    EXPECT_LT(plan.finish.distance, plan.fight.distance) << "the finish comes before the fight even so";
    // The lead-in of -3 is replaced by 8, not clamped to zero.
    EXPECT_FLOAT_EQ(plan.slots[0].at.distance, 8);
}

TEST(RoadPlan, TheFiveShippedLayoutsAreDifferentShapes) {
    eng::Context ctx;
    ctx.log().SetEcho(false);
    auto& res = ctx.Service<eng::Resources>();
    std::set<int> lengths;
    bool left = false, right = false;
    float shortest = 1e9f, longest = 0;
    for (int n = 0; n < 5; ++n) {
        auto json = res.LoadJson("Road/RoadType_" + std::to_string(n));
        ASSERT_TRUE(json) << n;
        std::vector<std::string> problems;
        auto plan = PlanRoad(*json, &problems);
        // The message is built only when the check fails, so front() is never called on an empty
        // list.
        EXPECT_TRUE(problems.empty()) << n << ": " << problems.front();
        // Lengths are cut to whole units, so two layouts that differ by a fraction can count as
        // the same and fail the count of five below.
        lengths.insert(static_cast<int>(plan.length));
        shortest = std::min(shortest, plan.length), longest = std::max(longest, plan.length);
        int straight = 0;
        // Writing i + 1 < size() keeps the loop from running on an empty plan, where size() - 1
        // would wrap around to a huge number.
        for (size_t i = 0; i + 1 < plan.slots.size(); ++i)
            EXPECT_LT(plan.slots[i].at.distance, plan.slots[i + 1].at.distance);
        for (const auto& s : plan.slots) {
            straight += s.type == BlockType::Straight;
            if (s.type == BlockType::Corner) {
                // A corner's direction is the change of heading up to the next slot along the
                // road: from yaw 0 to yaw 90 is +90, a right turn.
                float turn = 0;
                for (const auto& t : plan.slots)
                    if (t.at.distance > s.at.distance) {
                        turn = t.at.yaw - s.at.yaw;
                        break;
                    }
                (turn > 0 ? right : left) = true;
            }
        }
        EXPECT_GE(straight, 4) << n;
        EXPECT_LT(plan.finish.distance, plan.fight.distance);
        // The road never runs over itself: points far apart along it stay apart in space.
        for (size_t i = 0; i < plan.points.size(); ++i)
            for (size_t j = i + 12; j < plan.points.size(); ++j)
                EXPECT_GT(glm::distance(plan.points[i], plan.points[j]), 9) << n << " " << i << " " << j;
    }
    EXPECT_EQ(lengths.size(), 5u);
    EXPECT_TRUE(left && right);
    EXPECT_GT(longest - shortest, 40);
}

}  // namespace
}  // namespace cr
