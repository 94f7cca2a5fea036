// The fault detector: a visible state that stays the same for longer than the limit is a stall.
#include "autoplay/stall_watch.h"

#include <gtest/gtest.h>

namespace cr::autoplay {
namespace {

TEST(StallWatch, StallsOnlyWhenNothingChangesForLongerThanTheLimit) {
    StallWatch w(10);
    w.Observe(0, "a");
    w.Observe(10, "a");
    EXPECT_FALSE(w.Stalled()) << "exactly the limit is not yet a stall";
    w.Observe(10.1, "a");
    EXPECT_TRUE(w.Stalled());
    EXPECT_NEAR(w.stalledFor(), 10.1, 1e-9);
    w.Observe(10.2, "b");
    EXPECT_FALSE(w.Stalled()) << "a change is progress";
    w.Observe(20.1, "b");
    EXPECT_FALSE(w.Stalled());
    w.Observe(20.3, "b");
    EXPECT_TRUE(w.Stalled());
}

TEST(StallWatch, ChangingBackAndForthIsProgressAndResetForgets) {
    StallWatch w(5);
    for (int t = 0; t < 30; ++t) w.Observe(t, t % 2 ? "x" : "y");
    EXPECT_FALSE(w.Stalled());
    w.Observe(30, "z");
    w.Observe(40, "z");
    EXPECT_TRUE(w.Stalled());
    w.Reset();
    w.Observe(41, "z");
    EXPECT_FALSE(w.Stalled()) << "a new step starts its own count";
}

}  // namespace
}  // namespace cr::autoplay
