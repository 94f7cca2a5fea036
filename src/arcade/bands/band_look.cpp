#include "arcade/bands/band_look.h"

#include <cmath>

#include "arcade/bands/arc_band.h"

namespace cr {

void BandLook::Update() {
    const float dt = eng::Context::Current().time().deltaTime();
    const bool working = band && band->onWork;
    // A machine takes a moment to run up and to run down.
    run_ = working ? std::min(1.f, run_ + dt * 3) : std::max(0.f, run_ - dt * 2);
    clock_ += dt;
    if (run_ > 0) {
        for (const Stripe& s : stripes)
            if (auto* t = s.t.get()) {
                eng::Vector3 p = t->localPosition();
                p.x += beltSpeed * run_ * dt;
                if (p.x > s.length * 0.5f) p.x -= s.length;
                t->SetLocalPosition(p);
            }
        for (const Spinner& s : spinners)
            if (auto* t = s.t.get()) t->Rotate(s.degreesPerSecond * (run_ * dt));
    }
    const float glow = run_ * (0.8f + 0.2f * std::sin(clock_ * 7));
    // An idle machine is left as it is, so that its look stays batched.
    if (glow == lastGlow_ && !working) return;
    lastGlow_ = glow;
    for (const Light& l : lamps)
        if (auto* lamp = l.r.get())
            lamp->material()->SetColor({l.off.r + (l.on.r - l.off.r) * glow,
                                        l.off.g + (l.on.g - l.off.g) * glow,
                                        l.off.b + (l.on.b - l.off.b) * glow, 1});
    if (auto* fx = sparks.get()) {
        if (working && !fx->isPlaying()) fx->Play();
        if (!working && fx->isPlaying()) fx->Stop();
    }
}

}  // namespace cr
