#pragma once
// Easing curves: the standard in / out / in-out families, back, elastic and bounce.
namespace eng {

enum class Ease : unsigned char {
    Unset,  // the default of whoever is eased: OutQuad for tweens, Linear for sequence timelines
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce
};

constexpr float kDefaultOvershoot = 1.70158f;

// Maps normalized time 0..1 to eased progress (exactly 0 at 0 and 1 at 1; back and elastic leave
// 0..1 in between). `overshootOrAmplitude` is the back overshoot or the elastic amplitude; `period`
// is the elastic period, 0 meaning the standard 0.3 (0.45 for in-out). Unset eases as OutQuad.
float Evaluate(Ease e, float t, float overshootOrAmplitude = kDefaultOvershoot, float period = 0);

}  // namespace eng
