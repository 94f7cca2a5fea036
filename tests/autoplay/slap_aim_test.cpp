// The bot's aim at the force meter: from a meter as `state` shows it, the frames to wait until the hand
// stands on green (a good slap) or outside both zones (a bad one), turning at the ends as the hand does.
#include "autoplay/slap_aim.h"

#include <gtest/gtest.h>

#include <set>

namespace cr::autoplay {
namespace {

using nlohmann::json;

Meter At(float position, float speed, int dir, std::pair<float, float> yellow,
         std::pair<float, float> green) {
    return ParseMeter(json{{"position", position},
                           {"speed", speed},
                           {"dir", dir},
                           {"yellow", {yellow.first, yellow.second}},
                           {"green", {green.first, green.second}}});
}

// The hand's position after `steps` steps, stepped as the meter steps it.
float After(Meter m, int steps) {
    for (int i = 0; i < steps; ++i) {
        if (m.dir > 0)
            m.position < 500 - m.speed ? m.position += m.speed : m.dir = -1;
        else
            m.position > m.speed ? m.position -= m.speed : m.dir = 1;
    }
    return m.position;
}

TEST(SlapAim, CountsTheStepsIntoTheAimedRange) {
    struct Case {
        const char* what;
        const char* meter;
        bool good;
        int steps;
    };
    const Case cases[] = {
        {"rising into green", R"({"position":100,"speed":6,"dir":1,"yellow":[150,300],"green":[200,240]})",
         true, 17},
        {"turning at the top first",
         R"({"position":490,"speed":6,"dir":1,"yellow":[400,500],"green":[470,480]})", true, 5},
        {"already on green still takes a step",
         R"({"position":210,"speed":6,"dir":1,"yellow":[150,300],"green":[200,240]})", true, 1},
        {"bad: the wider stretch below the yellow, after the top",
         R"({"position":200,"speed":5,"dir":1,"yellow":[150,350],"green":[230,260]})", false, 130},
        {"bad: above the yellow when that is wider",
         R"({"position":100,"speed":7,"dir":-1,"yellow":[50,300],"green":[150,200]})", false, 58},
        {"turning at the bottom", R"({"position":3,"speed":5,"dir":-1,"yellow":[6,14],"green":[8,12]})", true,
         2},
    };
    for (const Case& c : cases) {
        const Meter m = ParseMeter(json::parse(c.meter));
        const AimRange r = AimFor(m, c.good);
        const int steps = StepsInto(m, r);
        EXPECT_EQ(steps, c.steps) << c.what;
        const float at = After(m, steps);
        EXPECT_TRUE(at >= r.low && at < r.high) << c.what << ": " << at;
        if (!c.good) {
            EXPECT_TRUE(at < m.yellow[0] || at >= m.yellow[1]) << c.what << ": on yellow at " << at;
        }
    }
}

TEST(SlapAim, ARangeTheHandNeverReachesOrAStillHandHasNoSteps) {
    EXPECT_EQ(StepsInto(At(100, 0, 1, {150, 300}, {200, 240}), {200, 240}), -1);
    EXPECT_EQ(StepsInto(At(100, 6, 1, {150, 300}, {200, 240}), {240, 240}), -1);
    // Between 4 and 5 the hand stepping by 10 from 0 never stands.
    EXPECT_EQ(StepsInto(At(0, 10, 1, {0, 500}, {4, 5}), {4, 5}), -1);
}

TEST(SlapAim, TheSeedDecidesTheAimAndTheWaitLandsThere) {
    const Meter m = At(120, 6, 1, {150, 300}, {200, 240});
    std::set<bool> kinds;
    for (uint64_t seed = 0; seed < 16; ++seed) {
        SeededChoice a(seed), b(seed);
        const SlapPlan plan = PlanSlap(m, a, 0.5);
        const SlapPlan again = PlanSlap(m, b, 0.5);
        EXPECT_EQ(plan.good, again.good) << seed;
        EXPECT_EQ(plan.waitFrames, again.waitFrames) << seed;
        kinds.insert(plan.good);
        // The press advances the last frame: the hand stands where it is read after waitFrames + 1 steps.
        const float at = After(m, plan.waitFrames + 1);
        if (plan.good)
            EXPECT_TRUE(at >= 200 && at < 240) << seed << ": " << at;
        else
            EXPECT_TRUE(at < 150 || at >= 300) << seed << ": " << at;
    }
    EXPECT_EQ(kinds.size(), 2u) << "sixteen seeds aim both well and badly";
    SeededChoice always(3), never(3);
    EXPECT_TRUE(PlanSlap(m, always, 1).good);
    EXPECT_FALSE(PlanSlap(m, never, 0).good);
}

TEST(SlapAim, AMeterThatDoesNotReadIsRefused) {
    for (const char* bad : {R"({"speed":6,"dir":1,"yellow":[1,2],"green":[1,2]})",
                            R"({"position":1,"speed":6,"dir":1,"yellow":[1],"green":[1,2]})",
                            R"({"position":"x","speed":6,"dir":1,"yellow":[1,2],"green":[1,2]})"})
        EXPECT_THROW(ParseMeter(json::parse(bad)), std::runtime_error) << bad;
}

}  // namespace
}  // namespace cr::autoplay
