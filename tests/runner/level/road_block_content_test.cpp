// The shipped block contents: every one exists, names only known items, and leaves a way past each obstacle.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>

#include "platform/core/core.h"
#include "platform/resources/resources.h"
#include "runner/level/road_block_content.h"

namespace cr {
namespace {

// Half-open stretches across the road (x) that an obstacle may sweep at its place along the road.
struct Span {
    float lo, hi;
};

std::vector<Span> Blocked(const std::string& item, float x, float yaw) {
    const float m = yaw == 180 ? -1.f : 1.f;
    if (item == "Road/Item/SpinBar") return {{x - 1.5f, x + 1.5f}};
    if (item == "Road/Item/Turnstile") return {{x - 1.8f, x + 1.8f}};
    if (item == "Road/Item/RandomTrap") return {{x - 1.9f, x + 1.9f}};
    if (item == "Road/Item/Hammer") {
        const float a = x + m * -0.1f, b = x + m * 2.0f;
        return {{std::min(a, b), std::max(a, b)}};
    }
    return {};  // pickups, cards; the sweeper crosses the whole road and is passed by timing
}

TEST(RoadBlockContent, EveryBlockIsThereAndLeavesAWayPastItsObstacles) {
    eng::Context ctx;
    ctx.log().SetEcho(false);
    auto& res = ctx.Service<eng::Resources>();
    const std::map<std::string, bool> known = {
        {"Road/Item/Money", true},   {"Road/Item/BigMoney", true},   {"Road/Item/Key", true},
        {"Road/Item/SpinBar", true}, {"Road/Item/Turnstile", true},  {"Road/Item/Sweeper", true},
        {"Road/Item/Hammer", true},  {"Road/Item/RandomTrap", true}, {"Road/Item/CardGroup", true}};
    const auto paths = RoadBlockContentPaths();
    ASSERT_EQ(paths.size(), 25u);
    for (const auto& path : paths) {
        SCOPED_TRACE(path);
        auto json = res.LoadJson(path);
        ASSERT_TRUE(json && json->contains("items"));
        int cards = 0, money = 0;
        std::vector<std::pair<float, Span>> blocked;  // z, span
        for (const auto& it : (*json)["items"]) {
            const auto item = it.at("item").get<std::string>();
            const auto pos = it.at("pos").get<std::vector<float>>();
            EXPECT_TRUE(known.count(item)) << item;
            ASSERT_EQ(pos.size(), 3u);
            EXPECT_GE(pos[2], 0);
            EXPECT_LE(pos[2], kBlockLength);
            EXPECT_LE(std::abs(pos[0]), 2.f) << item << " out of the runner's reach";
            cards += item == "Road/Item/CardGroup";
            money += item == "Road/Item/Money" || item == "Road/Item/BigMoney";
            for (Span s : Blocked(item, pos[0], it.value("yaw", 0.f))) blocked.push_back({pos[2], s});
        }
        EXPECT_GE(cards, 1) << "every block offers a card pair";
        EXPECT_GE(money, 1);
        // Everything blocked within 3 road units of each obstacle must leave a gap the runner fits.
        for (const auto& [z, span] : blocked) {
            std::vector<Span> near;
            for (const auto& [z2, s2] : blocked)
                if (std::abs(z2 - z) < 3) near.push_back(s2);
            bool way = false;
            for (float x = -2.f; x <= 2.f && !way; x += 0.05f) {
                bool clear = true;
                for (Span s : near) clear = clear && (x + 0.5f <= s.lo || x - 0.5f >= s.hi);
                way = clear;
            }
            EXPECT_TRUE(way) << "no way past the obstacle at z " << z;
        }
    }
}

}  // namespace
}  // namespace cr
