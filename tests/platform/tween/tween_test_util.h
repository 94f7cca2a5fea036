#pragma once
// The manual clock and small helpers of the tween tests.
#include "platform/core/core.h"
#include "platform/tween/tween.h"

namespace eng::test {

// Binary fractions keep the manual clock exact.
constexpr float kDt = 1.f / 64;

// The owner of tweens that belong to no object of the test: the context's root.
inline Object* Owner() {
    return &Context::Current().root();
}

// Advances the game by `seconds` in frames of `dt`.
inline void Step(Context& ctx, float seconds, float dt = kDt) {
    int frames = static_cast<int>(seconds / dt + 0.5f);
    for (int i = 0; i < frames; ++i) ctx.engine().Tick(dt);
}

// A linear float tween of `v`.
inline TweenHandle Linear(float& v, float end, float duration) {
    return Tweens::To(
               Owner(), [&v] { return v; }, [&v](float x) { v = x; }, end, duration)
        .SetEase(Ease::Linear);
}

}  // namespace eng::test
