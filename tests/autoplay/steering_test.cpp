// The steering choice on small road pictures: where a sensible player puts the runner.
#include "autoplay/steering.h"

#include <gtest/gtest.h>

#include "autoplay/bot_view.h"

namespace cr::autoplay {
namespace {

// Building the road through ParseView lets a case leave out fields it does not care about, such as
// a trap's price, and get the parser's defaults.
std::vector<RoadItem> Road(const char* items) {
    return ParseView(nlohmann::json::parse(std::string(R"({"runner":{"road":)") + items + "}}")).road;
}

TEST(Steering, ChoosesTheOffsetASensiblePlayerWould) {
    // A case gives a range and not one exact offset, so the scoring can be tuned without breaking
    // the test as long as the runner still ends up on the right side of things.
    struct Case {
        const char* what;
        const char* road;
        double offset;
        int money;
        double lo, hi;  // the chosen offset lies in [lo, hi]
    };
    // The bounds allow for the runner's width. A trap from -0.32 to 2.92 asks for -0.87 or less,
    // 0.55 clear of its edge, while money starting at 1.03 may be collected from 0.6. A bound of
    // -2 or 2 is the end of the reach.
    const Case cases[] = {
        {"nothing ahead: stays", "[]", 0.7, 0, 0.69, 0.71},
        {"money on the right", R"([{"kind":"money","amount":150,"ahead":3,"from":1.03,"to":2.17}])", 0, 0,
         0.6, 2},
        {"a trap in the lane: out of it",
         R"([{"kind":"trap","name":"Turnstile","ahead":4,"from":-0.32,"to":2.92}])", 1, 500, -2, -0.87},
        {"the trap wins over the money inside it",
         R"([{"kind":"trap","ahead":4,"from":-0.3,"to":2.9},{"kind":"money","amount":300,"ahead":4,"from":1,"to":2}])",
         1.5, 0, -2, -0.85},
        {"an affordable card over money",
         R"([{"kind":"card","id":201,"lv":2,"price":21,"hp":107,"atk":13,"def":3,"ahead":6,"from":-2.31,"to":-0.49},
             {"kind":"money","amount":150,"ahead":6,"from":1.03,"to":2.17}])",
         0, 100, -2, -0.1},
        {"a card it cannot pay for: away from it",
         R"([{"kind":"card","id":201,"lv":2,"price":21,"ahead":3,"from":0.49,"to":2.31}])", 1.4, 20, -2,
         0.04},
        {"of a pair, the stronger card",
         R"([{"kind":"card","id":201,"lv":2,"price":21,"hp":107,"atk":13,"def":3,"ahead":6,"from":-2.31,"to":-0.49},
             {"kind":"card","id":305,"lv":3,"price":40,"hp":150,"atk":18,"def":5,"ahead":6,"from":0.49,"to":2.31}])",
         0, 100, 0.1, 2},
        {"the near money before the far one",
         R"([{"kind":"money","amount":150,"ahead":2,"from":-2.17,"to":-1.03},{"kind":"money","amount":150,"ahead":12,"from":1.03,"to":2.17}])",
         0, 0, -2, -0.6},
        {"a card just passed still touches: no swerve into it",
         R"([{"kind":"card","price":99,"ahead":-0.4,"from":0.48,"to":2.3},{"kind":"money","amount":300,"ahead":2,"from":1,"to":2}])",
         0, 0, -0.1, 0.05},
        {"what lies behind does not count",
         R"([{"kind":"money","amount":150,"ahead":-2,"from":1.03,"to":2.17}])", 0, 0, -0.01, 0.01},
        {"what lies beyond sight does not count",
         R"([{"kind":"money","amount":150,"ahead":40,"from":1.03,"to":2.17}])", 0, 0, -0.01, 0.01},
    };
    for (const Case& c : cases) {
        const double chosen = ChooseOffset(Road(c.road), c.offset, c.money);
        EXPECT_GE(chosen, c.lo) << c.what;
        EXPECT_LE(chosen, c.hi) << c.what;
    }
}

TEST(Steering, MoneyCountsMoreWhileItIsShortOfTheNextCard) {
    auto road = Road(R"([{"kind":"money","amount":20,"ahead":3,"from":1,"to":2},
                         {"kind":"card","price":170,"ahead":20,"from":-2.3,"to":-0.5}])");
    // The gap is the card's price less the money held, 170 - 100 = 70. With 200 in hand it stops
    // at 0 and does not go to -30.
    EXPECT_EQ(Shortfall(road, 100), 70);
    EXPECT_EQ(Shortfall(road, 200), 0);
    // Both calls value the same pickup of 20, so the difference comes only from the money held and
    // the shortfall worked out from it.
    EXPECT_GT(ItemValue(road[0], 100, Shortfall(road, 100)), ItemValue(road[0], 200, Shortfall(road, 200)));
    // A small pickup on the near left against a trap-free stay in the middle: short of money, it goes.
    auto near = Road(R"([{"kind":"money","amount":20,"ahead":1,"from":-2.2,"to":-1.0},
                         {"kind":"card","price":170,"ahead":25,"from":-2.3,"to":-0.5}])");
    // With 150 held the card is 20 short, exactly what the pickup gives. The runner starts at 0
    // and has to go left past -0.7, although the pickup's near edge is at -1.0.
    EXPECT_LT(ChooseOffset(near, 0, 150), -0.7);
}

TEST(Steering, StaysWithinReach) {
    // The money lies wholly beyond the right limit of 2.0, so it pulls the runner outward without
    // being a place it can stand.
    auto road = Road(R"([{"kind":"money","amount":150,"ahead":2,"from":2.5,"to":3.5}])");
    EXPECT_LE(ChooseOffset(road, 1.9, 0), 2.0);
    // The starting offset of -3 is itself out of reach, so the result has to be brought back
    // inside even when staying put would be the natural choice.
    EXPECT_GE(ChooseOffset(road, -3, 0), -2.0);
}

TEST(Steering, ThePointerMovesTowardTheTargetAndRestsWhenThere) {
    EXPECT_GT(PointerStep(0, 1), 0);
    EXPECT_LT(PointerStep(1, -1), 0);
    // A gap of 0.02 counts as arrived and gives exactly 0, so the pointer rests without having to
    // match the target to the last digit.
    EXPECT_EQ(PointerStep(0.5, 0.52), 0);
    // A long way is travelled over several frames, never in one jump across the screen.
    EXPECT_LE(PointerStep(-2, 2), 200);
    // The step grows with the gap: 4 must move the pointer strictly further than 0.5, so the short
    // move cannot already be at the cap.
    EXPECT_GT(PointerStep(-2, 2), PointerStep(0, 0.5));
}

}  // namespace
}  // namespace cr::autoplay
