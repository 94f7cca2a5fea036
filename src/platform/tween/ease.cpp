/*
 * Turns normalized time into eased progress with closed formulas and keeps no state between calls.
 * Evaluate settles both end points before its switch, so a formula there need not reach 0 or 1
 * exactly. The polynomial in-out cases double the time and join two halves that meet at 0.5. The
 * bounce and elastic cases rely on the helpers in the unnamed namespace.
 */
#include "platform/tween/ease.h"

#include <cmath>

namespace eng {

namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kHalfPi = kPi / 2;
constexpr float kTwoPi = kPi * 2;

float OutBounce(float t) {
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

float InBounce(float t) {
    return 1 - OutBounce(1 - t);
}

// Phase shift of the elastic sine; an amplitude below 1 cannot reach the end value, so it is raised to 1.
float ElasticShift(float& amplitude, float period) {
    if (amplitude < 1) {
        // Written back through the reference, so the caller's formula scales by the raised
        // amplitude too; shift and amplitude must match.
        amplitude = 1;
        return period / 4;
    }
    // Makes the sine equal -1 / amplitude at time 0, which puts the out curve at 0 there.
    // Amplitude 2 gives asin(0.5), a shift of period / 12; amplitude 1 gives period / 4, as above.
    return period / kTwoPi * std::asin(1 / amplitude);
}

}  // namespace

float Evaluate(Ease e, float t, float s, float period) {
    // The end points are exact for every curve, so a finished tween sits exactly on its end value.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (e) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * kHalfPi);
        case Ease::OutSine:
            return std::sin(t * kHalfPi);
        case Ease::InOutSine:
            return -0.5f * (std::cos(kPi * t) - 1);
        case Ease::InQuad:
            return t * t;
        case Ease::Unset:
        case Ease::OutQuad:
            return -t * (t - 2);
        case Ease::InOutQuad:
            // The doubled time picks the half: 0.75 becomes 1.5, then 0.5 after the subtraction,
            // and the result is 0.875.
            t *= 2;
            if (t < 1) return 0.5f * t * t;
            t -= 1;
            return -0.5f * (t * (t - 2) - 1);
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            t -= 1;
            return t * t * t + 1;
        case Ease::InOutCubic:
            t *= 2;
            if (t < 1) return 0.5f * t * t * t;
            t -= 2;
            return 0.5f * (t * t * t + 2);
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart:
            t -= 1;
            return -(t * t * t * t - 1);
        case Ease::InOutQuart:
            t *= 2;
            if (t < 1) return 0.5f * t * t * t * t;
            t -= 2;
            return -0.5f * (t * t * t * t - 2);
        case Ease::InQuint:
            return t * t * t * t * t;
        case Ease::OutQuint:
            t -= 1;
            return t * t * t * t * t + 1;
        case Ease::InOutQuint:
            t *= 2;
            if (t < 1) return 0.5f * t * t * t * t * t;
            t -= 2;
            return 0.5f * (t * t * t * t * t + 2);
        case Ease::InExpo:
            // Just above 0 this is about 1/1024, not 0; the early return for t <= 0 supplies the
            // exact start.
            return std::pow(2.f, 10 * (t - 1));
        case Ease::OutExpo:
            return 1 - std::pow(2.f, -10 * t);
        case Ease::InOutExpo:
            t *= 2;
            if (t < 1) return 0.5f * std::pow(2.f, 10 * (t - 1));
            return 0.5f * (2 - std::pow(2.f, -10 * (t - 1)));
        case Ease::InCirc:
            return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc:
            t -= 1;
            return std::sqrt(1 - t * t);
        case Ease::InOutCirc:
            t *= 2;
            if (t < 1) return -0.5f * (std::sqrt(1 - t * t) - 1);
            t -= 2;
            return 0.5f * (std::sqrt(1 - t * t) + 1);
        case Ease::InBack:
            // Negative while t < s / (s + 1), which is the pull back before the start: with s =
            // 1.70158, t = 0.5 gives about -0.088.
            return t * t * ((s + 1) * t - s);
        case Ease::OutBack:
            t -= 1;
            return t * t * ((s + 1) * t + s) + 1;
        case Ease::InOutBack:
            // Each half is scaled by 0.5, which would halve the swing as well; the larger s
            // restores it to about 10% for the default overshoot.
            s *= 1.525f;
            t *= 2;
            if (t < 1) return 0.5f * (t * t * ((s + 1) * t - s));
            t -= 2;
            return 0.5f * (t * t * ((s + 1) * t + s) + 2);
        case Ease::InElastic: {
            // Replaced before ElasticShift and the sine, since the sine divides by the period.
            if (period == 0) period = 0.3f;
            float shift = ElasticShift(s, period);
            t -= 1;
            return -(s * std::pow(2.f, 10 * t) * std::sin((t - shift) * kTwoPi / period));
        }
        case Ease::OutElastic: {
            if (period == 0) period = 0.3f;
            float shift = ElasticShift(s, period);
            return s * std::pow(2.f, -10 * t) * std::sin((t - shift) * kTwoPi / period) + 1;
        }
        case Ease::InOutElastic: {
            if (period == 0) period = 0.3f * 1.5f;
            float shift = ElasticShift(s, period);
            // Time now runs from -1 to 1, and both halves give 0.5 at 0, so the curve has no jump
            // in the middle.
            t = t * 2 - 1;
            if (t < 0) return -0.5f * (s * std::pow(2.f, 10 * t) * std::sin((t - shift) * kTwoPi / period));
            return s * std::pow(2.f, -10 * t) * std::sin((t - shift) * kTwoPi / period) * 0.5f + 1;
        }
        case Ease::InBounce:
            return InBounce(t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            if (t < 0.5f) return InBounce(t * 2) * 0.5f;
            return OutBounce(t * 2 - 1) * 0.5f + 0.5f;
    }
    // Reached only by a value outside the enumerators, which then eases linearly.
    return t;
}

}  // namespace eng
