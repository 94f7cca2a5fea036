/*
 * Checks the easing function Evaluate as a pure mapping from progress to eased value, without a
 * Context or a running tween. One test compares sample points with a table, one pins both ends of
 * every curve, and one passes the optional shape parameters that the others leave at their
 * defaults.
 */
#include <gtest/gtest.h>

#include "platform/tween/tween.h"

using namespace eng;

// Unset must behave as OutQuad: both rows at 0.3 expect 1 - 0.7 * 0.7 = 0.51. The in-out curves
// are sampled on either side of 0.5 where their two halves use different formulas, and OutBounce
// has one sample in each of its four arcs.
TEST(Ease, MatchesTheStandardCurves) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // Reference values computed independently from the standard equations.
    const Case cases[] = {
        {Ease::InSine, 0.3f, 0.1089935f},
        {Ease::OutSine, 0.3f, 0.4539905f},
        {Ease::InOutSine, 0.3f, 0.2061074f},
        {Ease::InQuad, 0.3f, 0.09f},
        {Ease::OutQuad, 0.3f, 0.51f},
        {Ease::InOutQuad, 0.3f, 0.18f},
        {Ease::InOutQuad, 0.8f, 0.92f},
        {Ease::InCubic, 0.3f, 0.027f},
        {Ease::OutCubic, 0.3f, 0.657f},
        {Ease::InOutCubic, 0.8f, 0.968f},
        {Ease::InQuart, 0.3f, 0.0081f},
        {Ease::OutQuart, 0.3f, 0.7599f},
        {Ease::InOutQuart, 0.8f, 0.9872f},
        {Ease::InQuint, 0.3f, 0.00243f},
        {Ease::OutQuint, 0.3f, 0.83193f},
        {Ease::InOutQuint, 0.3f, 0.03888f},
        {Ease::InExpo, 0.3f, 0.0078125f},
        {Ease::OutExpo, 0.3f, 0.875f},
        {Ease::InOutExpo, 0.3f, 0.03125f},
        {Ease::InOutExpo, 0.8f, 0.9921875f},
        {Ease::InCirc, 0.3f, 0.0460608f},
        {Ease::OutCirc, 0.3f, 0.7141428f},
        {Ease::InOutCirc, 0.8f, 0.9582576f},
        {Ease::InBack, 0.3f, -0.0801995f},
        {Ease::OutBack, 0.3f, 0.9071323f},
        {Ease::InOutBack, 0.3f, -0.0788335f},
        {Ease::InOutBack, 0.8f, 1.0925557f},
        {Ease::InElastic, 0.63f, 0.1133971f},
        {Ease::OutElastic, 0.37f, 1.0973109f},
        {Ease::InOutElastic, 0.3f, -0.0037156f},
        {Ease::InOutElastic, 0.7f, 0.9484067f},
        {Ease::InBounce, 0.3f, 0.069375f},
        {Ease::OutBounce, 0.3f, 0.680625f},
        {Ease::OutBounce, 0.6f, 0.7725f},
        {Ease::OutBounce, 0.85f, 0.9451562f},
        {Ease::OutBounce, 0.95f, 0.9845312f},
        {Ease::InOutBounce, 0.3f, 0.045f},
        {Ease::InOutBounce, 0.7f, 0.955f},
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::Unset, 0.3f, 0.51f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 2e-6f)
            << "ease " << static_cast<int>(c.ease) << " at " << c.t;
}

TEST(Ease, EveryCurveStartsAndEndsExactly) {
    // Walks the enum by its numeric values, so a new curve is covered only if it is declared
    // between Unset and InOutBounce.
    for (int i = static_cast<int>(Ease::Unset); i <= static_cast<int>(Ease::InOutBounce); ++i) {
        Ease e = static_cast<Ease>(i);
        // Exact comparison on purpose: the plain exponential formula gives 2^-10, about 0.001, at
        // 0, so the ends cannot be left to the formulas.
        EXPECT_EQ(Evaluate(e, 0), 0.f) << i;
        EXPECT_EQ(Evaluate(e, 1), 1.f) << i;
        // Progress outside 0 to 1 is clamped; an unclamped InQuad would give 0.25 here.
        EXPECT_EQ(Evaluate(e, -0.5f), 0.f) << i;
        EXPECT_EQ(Evaluate(e, 1.5f), 1.f) << i;
    }
}

TEST(Ease, OvershootAmplitudeAndPeriodShapeTheCurve) {
    // With overshoot 3 and u = 0.3 - 1 = -0.7, the curve is u * u * (4 * u + 3) + 1 = 0.49 * 0.2 +
    // 1 = 1.098.
    EXPECT_NEAR(Evaluate(Ease::OutBack, 0.3f, 3), 1.098f, 2e-6f);
    EXPECT_NEAR(Evaluate(Ease::OutElastic, 0.37f, 2, 0.5f), 0.8718192f, 2e-6f);
    // An amplitude below 1 cannot reach the end; it eases as amplitude 1 with a quarter-period shift.
    EXPECT_NEAR(Evaluate(Ease::OutElastic, 0.37f, 0.5f, 0.2f), 0.9547720f, 2e-6f);
}
