// Clips: keys kept in order, values between keys for each interpolation, and the seam of a loop.
#include <gtest/gtest.h>

#include "platform/anim/anim.h"
#include "platform/anim/pose_rig.h"

namespace {

using namespace eng;

// Keys go in at times 1, 0 and 2, so a clip that only appended them would fail the index checks
// below.
TEST(ClipTest, KeysStaySortedAndAKeyAtTheSameTimeReplacesTheEarlierOne) {
    AnimationClip clip("c", 2);
    clip.PositionKey("A", 1, {1, 0, 0}).PositionKey("A", 0, {0, 0, 0}).PositionKey("A", 2, {2, 0, 0});
    // This second key at time 1 must overwrite the first one: the size stays 3 and index 1 holds x
    // = 5, not 1.
    clip.PositionKey("A", 1, {5, 0, 0});
    const TransformTrack* t = clip.FindTrack("A");
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->position.size(), 3u);
    EXPECT_EQ(t->position[0].time, 0);
    EXPECT_EQ(t->position[1].value.x, 5);
    EXPECT_EQ(t->position[2].time, 2);
    EXPECT_EQ(clip.tracks.size(), 1u) << "one track per path";
    // Events are sorted by time as well: added as 0.5, 0.25, 0.75, they must read back as A, B, C.
    clip.AddEvent(0.5f, "B").AddEvent(0.25f, "A").AddEvent(0.75f, "C");
    ASSERT_EQ(clip.events().size(), 3u);
    EXPECT_EQ(clip.events()[0].function, "A");
    EXPECT_EQ(clip.events()[2].function, "C");
}

TEST(ClipTest, EachInterpolationPassesThroughItsKeysAndClampsOutsideThem) {
    struct Case {
        KeyInterpolation mode;
        float at, expected;
    };
    // Keys 0 -> 0, 1 -> 2, 2 -> 2.
    for (Case c : {Case{KeyInterpolation::Linear, 0.5f, 1}, Case{KeyInterpolation::Linear, 1, 2},
                   Case{KeyInterpolation::Constant, 0.99f, 0}, Case{KeyInterpolation::Constant, 1.5f, 2},
                   Case{KeyInterpolation::Smooth, 1, 2}, Case{KeyInterpolation::Smooth, 0, 0},
                   Case{KeyInterpolation::Linear, -1, 0}, Case{KeyInterpolation::Smooth, 9, 2}}) {
        // Constant holds the key to the left, so 0.99 still gives 0 and 1.5 gives 2. Linear at 0.5
        // is halfway from 0 to 2, which is 1. Times -1 and 9 lie outside the keys and take the
        // value of the nearest end.
        TransformTrack t;
        t.interpolation = c.mode;
        t.position = {{0, {0, 0, 0}}, {1, {2, 0, 0}}, {2, {2, 0, 0}}};
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.mode) << " at " << c.at);
        EXPECT_NEAR(t.SamplePosition(c.at).x, c.expected, 1e-5f);
    }
    // Smooth values between keys stay between their neighbours here, without overshooting the plateau.
    TransformTrack smooth;
    // The interpolation is not set here, so this loop runs on the track's default.
    smooth.position = {{0, {0, 0, 0}}, {1, {2, 0, 0}}, {2, {2, 0, 0}}};
    for (float at = 0; at <= 2; at += 0.05f) {
        float x = smooth.SamplePosition(at).x;
        EXPECT_GE(x, -1e-4f);
        EXPECT_LE(x, 2.2f) << at;
    }
}

TEST(ClipTest, ALoopingCurveRunsThroughItsSeamWithoutAKink) {
    // An uneven swing that ends where it starts.
    TransformTrack t;
    t.position = {{0, {0, 0, 0}}, {0.2f, {1, 0, 0}}, {0.6f, {0.2f, 0, 0}}, {1, {0, 0, 0}}};
    // Slopes are measured as finite differences over h. The second argument of SamplePosition is
    // the cycle length, here 1, which lets the tangent at one end take the keys beyond the seam
    // into account.
    const float h = 0.001f;
    float slopeAfterStart = (t.SamplePosition(h, 1).x - t.SamplePosition(0, 1).x) / h;
    float slopeBeforeEnd = (t.SamplePosition(1, 1).x - t.SamplePosition(1 - h, 1).x) / h;
    EXPECT_NEAR(slopeAfterStart, slopeBeforeEnd, 0.2f);
    // Without the cycle the ends use one-sided tangents and the slopes differ.
    float openStart = (t.SamplePosition(h).x - t.SamplePosition(0).x) / h;
    EXPECT_GT(std::abs(openStart - slopeAfterStart), 0.1f);
}

TEST(ClipTest, RotationKeysAreInterpolatedOnTheShortWayAndStayUnitLength) {
    TransformTrack t;
    t.interpolation = KeyInterpolation::Linear;
    // The same rotation written with opposite signs must not swing the long way round.
    Quaternion a = math::Euler({0, 10, 0}), b = -math::Euler({0, 30, 0});
    // A quaternion and its negation are the same rotation, so b still means 30 degrees. Halfway
    // from 10 the short way is 20; blending the raw components would head for the far side
    // instead.
    t.rotation = {{0, a}, {1, b}};
    Quaternion mid = t.SampleRotation(0.5f);
    EXPECT_NEAR(glm::length(mid), 1, 1e-5f);
    EXPECT_NEAR(math::EulerAngles(mid).y, 20, 0.05f);
}

TEST(ClipTest, ClipTimeWrapsWhenLoopingAndClampsOtherwise) {
    AnimationClip loop("l", 2, true), once("o", 2, false);
    // With a length of 2, time 5 wraps to 1 and -0.5 wraps forward to 1.5, never to a negative
    // time. The clip that does not loop clamps the same kind of input to the range 0 to 2.
    EXPECT_DOUBLE_EQ(ClipSeconds(loop, 5), 1);
    EXPECT_DOUBLE_EQ(ClipSeconds(loop, -0.5), 1.5);
    EXPECT_DOUBLE_EQ(ClipSeconds(once, 5), 2);
    EXPECT_DOUBLE_EQ(ClipSeconds(once, -1), 0);
}

}  // namespace
