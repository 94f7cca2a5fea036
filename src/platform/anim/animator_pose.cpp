// The animator's state notices to its listeners and the pose it writes: a state's clip or blend tree,
// blended with the state (or the pose) it fades from.
#include <algorithm>

#include "platform/anim/animator.h"

namespace eng {

bool Animator::DispatchNotices() {
    // Listeners may change the state again; their notices join this dispatch, up to a bound per frame.
    constexpr size_t kMaxPerFrame = 64;
    size_t i = 0;
    auto alive = [this] { return IsAlive(); };
    for (; i < notices_.size() && i < kMaxPerFrame; ++i) {
        Notice n = notices_[i];
        auto& listeners = n.enter ? enterListeners_ : exitListeners_;
        if (listeners.empty()) continue;
        AnimatorStateInfo info;
        const State& s = states_[static_cast<size_t>(n.state)];
        info.name = s.def->name;
        info.normalizedTime = n.normalizedTime;
        info.length = static_cast<float>(StateLength(s));
        info.speed = s.def->speed;
        info.loop = s.def->loops();
        listeners.Invoke(nullptr, alive, info);
        if (!IsAlive()) return false;
    }
    notices_.erase(notices_.begin(), notices_.begin() + static_cast<std::ptrdiff_t>(i));
    return true;
}

void Animator::SampleState(const Playhead& p, Pose& out) {
    const State& s = states_[static_cast<size_t>(p.state)];
    size_t a = 0, b = 0;
    float t = 0;
    if (s.def->isBlendTree()) BlendPair(s, a, b, t);
    auto seconds = [&p](const BoundClip& m) { return m.clip ? p.time * m.clip->length : 0.0; };
    rig_.Sample(s.motions[a], seconds(s.motions[a]), out);
    if (t <= 0) return;
    rig_.Sample(s.motions[b], seconds(s.motions[b]), scratch_);
    PoseRig::Blend(out, scratch_, t, out);
}

void Animator::ComputePose() {
    if (fade_ == Fade::None) {
        SampleState(current_, output_);
        return;
    }
    SampleState(current_, target_);
    const Pose* from = &snapshot_;
    if (fade_ == Fade::FromState) {
        SampleState(source_, sourcePose_);
        from = &sourcePose_;
    }
    float w = fadeDuration_ > 0 ? std::clamp(fadeElapsed_ / fadeDuration_, 0.f, 1.f) : 1.f;
    PoseRig::Blend(*from, target_, w, output_);
}

}  // namespace eng
