/*
 * Turns clips into joint values through arrays that all share one index, the slot of a path.
 * SetPaths lays out the slots and clears the channel marks, so it comes before BindClip, which
 * adds marks, and Resolve, which fills in joints and rest values. Each frame then samples into
 * poses, blends them and applies the marked channels.
 */
#include "platform/anim/pose_rig.h"

#include <cmath>

#include "platform/core/transform.h"

namespace eng {

void Pose::Resize(size_t n) {
    // Only added elements get the neutral value; those already there keep what they hold.
    position.resize(n, Vector3(0));
    scale.resize(n, Vector3(1));
    rotation.resize(n, Quaternion(1, 0, 0, 0));
}

void PoseRig::SetPaths(std::vector<std::string> paths) {
    paths_ = std::move(paths);
    joints_.assign(paths_.size(), nullptr);
    written_.assign(paths_.size(), 0);
    rest_ = Pose();
    rest_.Resize(paths_.size());
}

void PoseRig::Resolve(Transform* root, std::vector<std::string>* missing) {
    for (size_t i = 0; i < paths_.size(); ++i) {
        // The empty path is the root itself. A path without a joint keeps the rest values it had,
        // and Apply skips it.
        Transform* t = !root ? nullptr : paths_[i].empty() ? root : root->Find(paths_[i]);
        joints_[i] = t;
        if (!t) {
            if (missing) missing->push_back(paths_[i]);
            continue;
        }
        rest_.position[i] = t->localPosition();
        rest_.rotation[i] = t->localRotation();
        rest_.scale[i] = t->localScale();
    }
}

void PoseRig::Restore() {
    Apply(rest_, false);
}

BoundClip PoseRig::BindClip(const ClipPtr& clip) {
    BoundClip bound{clip, {}};
    if (!clip) return bound;
    for (auto& track : clip->tracks) {
        int32_t slot = -1;
        for (size_t i = 0; i < paths_.size(); ++i)
            if (paths_[i] == track.path) slot = static_cast<int32_t>(i);
        // Pushed for unmatched tracks too, because Sample pairs slots[k] with tracks[k].
        bound.slots.push_back(slot);
        if (slot < 0) continue;
        // Marks add up over all bound clips. A channel that one clip animates is therefore also
        // written while another plays, with the rest value from Sample, so it does not stick at
        // its last animated value.
        uint8_t& w = written_[static_cast<size_t>(slot)];
        if (!track.position.empty()) w |= kPosition;
        if (!track.rotation.empty()) w |= kRotation;
        if (!track.scale.empty()) w |= kScale;
    }
    return bound;
}

double ClipSeconds(const AnimationClip& clip, double seconds) {
    double length = clip.length > 0 ? clip.length : 0;
    if (length <= 0) return 0;
    if (!clip.loop) return seconds < 0 ? 0 : (seconds > length ? length : seconds);
    // fmod keeps the sign of its input: with length 2, -0.5 stays -0.5 and becomes 1.5 below.
    double t = std::fmod(seconds, length);
    return t < 0 ? t + length : t;
}

void PoseRig::Sample(const BoundClip& bound, double seconds, Pose& out) const {
    out.position = rest_.position;  // same sizes: copies without allocating
    out.rotation = rest_.rotation;
    out.scale = rest_.scale;
    if (!bound.clip) return;
    const AnimationClip& clip = *bound.clip;
    auto t = static_cast<float>(ClipSeconds(clip, seconds));
    // Zero keeps the key sampling from wrapping neighbour keys around the ends of a clip that does
    // not loop.
    float cycle = clip.loop ? clip.length : 0;
    for (size_t k = 0; k < clip.tracks.size() && k < bound.slots.size(); ++k) {
        int32_t slot = bound.slots[k];
        if (slot < 0) continue;
        const TransformTrack& track = clip.tracks[k];
        auto i = static_cast<size_t>(slot);
        if (!track.position.empty()) out.position[i] = track.SamplePosition(t, cycle);
        if (!track.rotation.empty()) out.rotation[i] = track.SampleRotation(t, cycle);
        if (!track.scale.empty()) out.scale[i] = track.SampleScale(t, cycle);
    }
}

void PoseRig::Blend(const Pose& a, const Pose& b, float t, Pose& out) {
    // The size comes from `a`; `b` and `out` must be at least as long. Each element is read before
    // it is written, which is what lets `out` be an input.
    const size_t n = a.position.size();
    for (size_t i = 0; i < n; ++i) {
        out.position[i] = a.position[i] + (b.position[i] - a.position[i]) * t;
        out.scale[i] = a.scale[i] + (b.scale[i] - a.scale[i]) * t;
        out.rotation[i] = glm::slerp(a.rotation[i], b.rotation[i], t);
    }
}

void PoseRig::Apply(const Pose& pose, bool skipRoot) const {
    for (size_t i = 0; i < joints_.size(); ++i) {
        Transform* t = joints_[i].get();
        uint8_t w = written_[i];
        if (!t || !w || (skipRoot && paths_[i].empty())) continue;
        if (w & kPosition) t->SetLocalPosition(pose.position[i]);
        if (w & kRotation) t->SetLocalRotation(pose.rotation[i]);
        if (w & kScale) t->SetLocalScale(pose.scale[i]);
    }
}

}  // namespace eng
