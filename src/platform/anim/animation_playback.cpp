// The legacy player's frame: playheads, markers, the cross-fade and the pose.
#include <algorithm>
#include <cmath>

#include "platform/anim/animation.h"
#include "platform/anim/marker_scan.h"

namespace eng {

// Keeps the previous time in last so that FireMarkers can scan the stretch just passed. A looping
// clip's time is not wrapped but keeps growing, while a clip that does not loop is held at its
// length.
void Animation::Step(Playhead& p, float step) {
    if (!p.playing) return;
    const AnimationClip& c = *clips_[static_cast<size_t>(p.clip)].bound.clip;
    p.last = p.seconds;
    p.seconds += step;
    if (!c.loop && p.seconds >= c.length) p.seconds = c.length;
}

// Returns false only when a handler destroyed this component; a changed playback still returns
// true and shows in serial_. Times are divided by the length, so 4.5 seconds into a looping clip
// of 2 becomes 2.25, a quarter into the third pass. The small minimum length avoids dividing by
// zero.
bool Animation::FireMarkers(Playhead& p, uint32_t serial) {
    if (!p.playing) return true;
    const AnimationClip& c = *clips_[static_cast<size_t>(p.clip)].bound.clip;
    double length = std::max(static_cast<double>(c.length), 1e-4);
    bool alive = ScanMarkers(c, p.last / length, p.seconds / length, p.fresh, [&](const AnimationEvent& e) {
        if (!FireEvent(e)) return MarkerScanStep::Destroyed;
        return serial == serial_ ? MarkerScanStep::Continue : MarkerScanStep::Stop;
    });
    if (!alive) return false;
    // A handler that called Begin has already overwritten current_, so clearing fresh here would
    // alter the new playhead.
    if (serial != serial_) return true;
    p.fresh = false;
    // A clip that does not loop ends once its last marker has run; this frame still shows its last pose.
    if (!c.loop && p.seconds >= c.length) p.playing = false;
    return true;
}

void Animation::Advance(float dt) {
    if (rebuildWanted_) Rebuild();
    // A fade goes on even after the current clip has ended, so both flags must be off to skip the
    // frame.
    if (!current_.playing && !fading_) return;
    if (!rigResolved_) {
        rig_.Resolve(transform());
        rigResolved_ = true;
        output_ = rig_.rest();
    }
    const uint32_t serial = serial_;
    const float step = dt * speed;
    Step(current_, step);
    if (fading_ && !fadeFromSnapshot_) Step(source_, step);
    // After a false result the component is gone, so no member may be touched.
    if (!FireMarkers(current_, serial)) return;
    if (serial == serial_ && fading_ && !fadeFromSnapshot_ && !FireMarkers(source_, serial)) return;
    if (serial != serial_) return;  // a marker handler changed the playback: its frame comes next
    auto sample = [this](const Playhead& p, Pose& out) {
        const BoundClip& b = clips_[static_cast<size_t>(p.clip)].bound;
        rig_.Sample(b, p.seconds, out);
    };
    if (!fading_) {
        sample(current_, output_);
    } else {
        // The absolute value lets a fade finish when speed is negative; at speed 0 it stands
        // still. With a fade of 0.3 seconds and 0.06 elapsed, the new clip has weight 0.2.
        fadeElapsed_ += std::fabs(step);
        float w = fadeDuration_ > 0 ? std::clamp(fadeElapsed_ / fadeDuration_, 0.f, 1.f) : 1.f;
        sample(current_, target_);
        const Pose* from = &snapshot_;
        if (!fadeFromSnapshot_) sample(source_, sourcePose_), from = &sourcePose_;
        PoseRig::Blend(*from, target_, w, output_);
        // The flag is cleared only after this frame is blended at full weight; from the next frame
        // on, only the current clip is sampled.
        if (w >= 1) fading_ = false;
    }
    rig_.Apply(output_, false);
    posed_ = true;
}

}  // namespace eng
