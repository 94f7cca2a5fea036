// The animator's frame: state changes and cross-fades, playheads and markers, transitions, the pose.
#include <algorithm>
#include <cmath>

#include "platform/anim/animator.h"
#include "platform/anim/marker_scan.h"

namespace eng {

// Only queues the change, with the time copied now because the playhead may be overwritten before
// the listeners run.
void Animator::Notify(bool enter, const Playhead& p) {
    if (p.state >= 0) notices_.push_back({enter, p.state, static_cast<float>(p.time)});
}

void Animator::BeginState(int state, double normalizedTime, float fadeSeconds) {
    // Advance and FireMarkers compare this number to notice that a handler changed the state under
    // them.
    ++serial_;
    // Nothing has been shown yet: there is nothing to fade from.
    if (fadeSeconds <= 0 || !posed_ || current_.state < 0) {
        if (fade_ == Fade::FromState) Notify(false, source_);
        Notify(false, current_);
        fade_ = Fade::None;
    } else if (fade_ != Fade::None || state == current_.state) {
        // Interrupted fade or a fresh start of the same state: fade from the pose on screen.
        if (fade_ == Fade::FromState) Notify(false, source_);
        Notify(false, current_);
        snapshot_ = output_;
        fade_ = Fade::FromSnapshot;
    } else {
        // The old state keeps playing under the fade, so its exit is not queued until the fade
        // ends or is replaced.
        source_ = current_;
        fade_ = Fade::FromState;
    }
    current_ = Playhead{state, normalizedTime, normalizedTime, true};
    fadeElapsed_ = 0;
    fadeDuration_ = fadeSeconds;
    Notify(true, current_);
}

void Animator::EndFade() {
    if (fade_ == Fade::FromState) Notify(false, source_);
    fade_ = Fade::None;
}

// Outside the thresholds a and b are the same end child and t is 0. With thresholds 0, 2, 6 and a
// value of 3, a is 1, b is 2 and t is (3 - 2) / 4 = 0.25.
void Animator::BlendPair(const State& s, size_t& a, size_t& b, float& t) const {
    const auto& children = s.def->children;
    float v = s.blendParameter >= 0 ? parameters_[static_cast<size_t>(s.blendParameter)] : 0.f;
    a = b = 0, t = 0;
    if (children.empty() || v <= children.front().threshold) return;
    a = b = children.size() - 1;
    if (v >= children.back().threshold) return;
    for (size_t i = 0; i + 1 < children.size(); ++i)
        if (v < children[i + 1].threshold) {
            a = i, b = i + 1;
            float span = children[b].threshold - children[a].threshold;
            t = span > 0 ? (v - children[a].threshold) / span : 0;
            return;
        }
}

double Animator::StateLength(const State& s) const {
    auto length = [](const BoundClip& m) { return m.clip ? static_cast<double>(m.clip->length) : 0.0; };
    double len = 0;
    if (!s.def->isBlendTree()) {
        len = length(s.motions[0]);
    } else {
        size_t a, b;
        float t;
        BlendPair(s, a, b, t);
        len = length(s.motions[a]) * (1 - t) + length(s.motions[b]) * t;
    }
    // AdvancePlayhead divides by this, so a missing or empty clip must not give 0.
    return std::max(len, 1e-4);
}

void Animator::AdvancePlayhead(Playhead& p, float step) {
    const State& s = states_[static_cast<size_t>(p.state)];
    float rate = s.def->speed;
    if (s.speedParameter >= 0) rate *= parameters_[static_cast<size_t>(s.speedParameter)];
    p.lastTime = p.time;
    // A step of 0.1 s at rate 2 in a 0.5 s state adds 0.4. A negative rate runs the time
    // backwards.
    p.time += static_cast<double>(step) * rate / StateLength(s);
}

bool Animator::FireMarkers(const Playhead& p, uint32_t serial) {
    const State& s = states_[static_cast<size_t>(p.state)];
    // A blend tree's markers come from the child that weighs most, so none fires twice.
    size_t a = 0, b = 0;
    float t = 0;
    if (s.def->isBlendTree()) BlendPair(s, a, b, t);
    const BoundClip& motion = s.motions[t < 0.5f ? a : b];
    if (!motion.clip || motion.clip->events().empty()) return true;
    return ScanMarkers(*motion.clip, p.lastTime, p.time, p.fresh, [&](const AnimationEvent& e) {
        // After false the player is gone, so serial_ must not be read. A changed serial_ stops the
        // remaining markers of the state that was left.
        if (!FireEvent(e)) return MarkerScanStep::Destroyed;
        return serial == serial_ ? MarkerScanStep::Continue : MarkerScanStep::Stop;
    });
}

void Animator::Advance(float dt) {
    if (!EnsureCompiled()) return;
    if (!rigResolved_) ResolveRig();
    const uint32_t serial = serial_;
    const float step = dt * speed;
    AdvancePlayhead(current_, step);
    if (fade_ == Fade::FromState) AdvancePlayhead(source_, step);
    if (!FireMarkers(current_, serial)) return;
    // If a handler started another state, current_ is a new playhead and must stay fresh, so that
    // its start marker fires next frame.
    if (serial == serial_) current_.fresh = false;
    if (serial == serial_ && fade_ == Fade::FromState) {
        if (!FireMarkers(source_, serial)) return;
        source_.fresh = false;
    }
    if (serial == serial_ && fade_ != Fade::None) {
        // The absolute value lets a fade finish when playing backwards. Player speed counts: at
        // speed 2 a 0.2 s fade lasts 0.1 s of the clock.
        fadeElapsed_ += std::fabs(step);
        if (fadeElapsed_ >= fadeDuration_) EndFade();
    }
    // Transitions wait until a fade is over, but one may be taken in the very frame it ends.
    if (serial == serial_ && fade_ == Fade::None) TakeTransitions();
    if (!DispatchNotices()) return;
    ComputePose();
    rig_.Apply(output_, !applyRootMotion);
    // From here on there is a pose on screen, so BeginState may fade instead of switching at once.
    posed_ = true;
}

}  // namespace eng
