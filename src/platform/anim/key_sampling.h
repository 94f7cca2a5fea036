#pragma once
// Evaluation of a sorted key list at a time: constant, linear or Catmull-Rom (Hermite with tangents from
// the neighbouring keys). Quaternions are interpolated component-wise on the hemisphere of the segment's
// first key and normalised by the caller, which is close to a slerp for the small steps of a clip.
#include <algorithm>
#include <vector>

#include "platform/anim/animation_clip.h"

namespace eng {

namespace keys_detail {

inline Quaternion Align(const Quaternion& q, const Quaternion& to) {
    return glm::dot(q, to) < 0 ? -q : q;
}
inline Vector3 Align(const Vector3& v, const Vector3&) {
    return v;
}

template <class T>
T Hermite(const T& p0, const T& p1, const T& m0, const T& m1, float s, float span) {
    float s2 = s * s, s3 = s2 * s;
    return (2 * s3 - 3 * s2 + 1) * p0 + (s3 - 2 * s2 + s) * span * m0 + (-2 * s3 + 3 * s2) * p1 +
           (s3 - s2) * span * m1;
}

}  // namespace keys_detail

template <class T>
T SampleKeys(const std::vector<Keyframe<T>>& keys, float time, KeyInterpolation mode, float cycle,
             const T& fallback) {
    using namespace keys_detail;
    const size_t n = keys.size();
    if (n == 0) return fallback;
    if (n == 1 || time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    size_t i =
        static_cast<size_t>(std::upper_bound(keys.begin(), keys.end(), time,
                                             [](float t, const Keyframe<T>& k) { return t < k.time; }) -
                            keys.begin()) -
        1;
    const Keyframe<T>& a = keys[i];
    const Keyframe<T>& b = keys[i + 1];
    float span = b.time - a.time;
    float s = span > 0 ? (time - a.time) / span : 0;
    T p0 = a.value, p1 = Align(b.value, p0);
    if (mode == KeyInterpolation::Constant) return p0;
    if (mode == KeyInterpolation::Linear) return p0 + (p1 - p0) * s;
    // Neighbours; a cycle that spans the keys wraps them (its first and last keys are the same pose).
    bool wraps = cycle > 0 && n > 2 && keys.front().time <= 0 && keys.back().time >= cycle;
    Keyframe<T> before =
        i > 0 ? keys[i - 1] : (wraps ? Keyframe<T>{keys[n - 2].time - cycle, keys[n - 2].value} : a);
    Keyframe<T> after =
        i + 2 < n ? keys[i + 2] : (wraps ? Keyframe<T>{keys[1].time + cycle, keys[1].value} : b);
    T pb = Align(before.value, p0), pa = Align(after.value, p0);
    float d0 = b.time - before.time, d1 = after.time - a.time;
    T m0 = d0 > 0 ? (p1 - pb) / d0 : T(p1 - p0) * 0.f;
    T m1 = d1 > 0 ? (pa - p0) / d1 : T(p1 - p0) * 0.f;
    return Hermite(p0, p1, m0, m1, s, span);
}

}  // namespace eng
