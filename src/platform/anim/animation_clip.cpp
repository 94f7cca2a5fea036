/*
 * Builds and looks up keyframed clip data: each path has one track, and each track holds separate
 * sorted lists of position, rotation and scale keys. The key methods find or create the track,
 * insert in time order and return the clip, so calls can be chained. Markers are sorted in the
 * same way, but several may share a time, while a second key at a time replaces the first.
 */
#include "platform/anim/animation_clip.h"

#include <algorithm>

#include "platform/anim/key_sampling.h"

namespace eng {

Vector3 TransformTrack::SamplePosition(float time, float cycle) const {
    return SampleKeys(position, time, interpolation, cycle, Vector3(0));
}
Quaternion TransformTrack::SampleRotation(float time, float cycle) const {
    // Blending quaternions can leave unit length, which a rotation needs, so the result is
    // normalized.
    return glm::normalize(SampleKeys(rotation, time, interpolation, cycle, Quaternion(1, 0, 0, 0)));
}
Vector3 TransformTrack::SampleScale(float time, float cycle) const {
    return SampleKeys(scale, time, interpolation, cycle, Vector3(1));
}

AnimationClip::AnimationClip(std::string name_, float length_, bool loop_)
    : name(std::move(name_)), length(length_), loop(loop_) {}

// The reference points into the tracks vector, so adding a track for another path can invalidate
// it. Fetch it again rather than keeping it.
TransformTrack& AnimationClip::Track(std::string_view path) {
    for (auto& t : tracks)
        if (t.path == path) return t;
    tracks.push_back({});
    tracks.back().path = std::string(path);
    return tracks.back();
}

const TransformTrack* AnimationClip::FindTrack(std::string_view path) const {
    for (auto& t : tracks)
        if (t.path == path) return &t;
    return nullptr;
}

namespace {
template <class T>
void InsertKey(std::vector<Keyframe<T>>& keys, float time, const T& value) {
    // upper_bound finds the first key later than time, so only the key just before it can have the
    // same time. With keys at 0, 0.5 and 1, a key at 0.5 replaces the middle one and a key at 0.7
    // goes in before 1. Times are compared exactly.
    auto at = std::upper_bound(keys.begin(), keys.end(), time,
                               [](float t, const Keyframe<T>& k) { return t < k.time; });
    if (at != keys.begin() && (at - 1)->time == time) {
        (at - 1)->value = value;  // a second key at the same time replaces the first
        return;
    }
    keys.insert(at, {time, value});
}
}  // namespace

AnimationClip& AnimationClip::PositionKey(std::string_view path, float time, Vector3 value) {
    InsertKey(Track(path).position, time, value);
    return *this;
}
AnimationClip& AnimationClip::RotationKey(std::string_view path, float time, Quaternion value) {
    InsertKey(Track(path).rotation, time, glm::normalize(value));
    return *this;
}
AnimationClip& AnimationClip::EulerKey(std::string_view path, float time, Vector3 degrees) {
    // Going through RotationKey gives Euler keys the same normalizing and replacing.
    return RotationKey(path, time, math::Euler(degrees));
}
AnimationClip& AnimationClip::ScaleKey(std::string_view path, float time, Vector3 value) {
    InsertKey(Track(path).scale, time, value);
    return *this;
}

AnimationClip& AnimationClip::AddEvent(AnimationEvent event) {
    // A new marker goes after those with an equal time, so markers at the same moment keep the
    // order in which they were added.
    auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    events_.insert(at, std::move(event));
    return *this;
}
AnimationClip& AnimationClip::AddEvent(float time, std::string function) {
    AnimationEvent e;
    e.time = time;
    e.function = std::move(function);
    return AddEvent(std::move(e));
}

}  // namespace eng
