#pragma once
// A keyframed clip: transform tracks (position, rotation, scale) addressed by a joint path relative to the
// animated object ("" is the object itself, "Hips/Spine" a descendant), a length, looping, and markers that
// call a named operation when the playhead passes their time. Clips are plain data shared by shared_ptr.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace eng {

// How values between two keys are found. Smooth passes through every key with Catmull-Rom tangents.
enum class KeyInterpolation { Smooth, Linear, Constant };

template <class T>
struct Keyframe {
    float time;
    T value;
};

struct TransformTrack {
    std::string path;
    std::vector<Keyframe<Vector3>> position;
    std::vector<Keyframe<Quaternion>> rotation;
    std::vector<Keyframe<Vector3>> scale;
    KeyInterpolation interpolation = KeyInterpolation::Smooth;

    // Values at `time` (clamped to the keys). With a `cycle` length (a looping clip whose keys span 0 to
    // cycle) the curve runs smoothly through the seam.
    Vector3 SamplePosition(float time, float cycle = 0) const;
    Quaternion SampleRotation(float time, float cycle = 0) const;
    Vector3 SampleScale(float time, float cycle = 0) const;
};

// A marker: when the playhead passes `time` (seconds into the clip), the handlers bound to `function` on
// the playing animator run with this event.
struct AnimationEvent {
    float time = 0;
    std::string function;
    std::string stringParameter;
    float floatParameter = 0;
    int intParameter = 0;
};

class AnimationClip {
public:
    explicit AnimationClip(std::string name = {}, float length = 1, bool loop = false);

    std::string name;
    float length;
    bool loop;
    std::vector<TransformTrack> tracks;

    // The track of `path`, made on first use. Keys may be added in any order; they are kept sorted.
    TransformTrack& Track(std::string_view path);
    const TransformTrack* FindTrack(std::string_view path) const;
    AnimationClip& PositionKey(std::string_view path, float time, Vector3 value);
    AnimationClip& RotationKey(std::string_view path, float time, Quaternion value);
    // Rotation from Euler angles in degrees (math::Euler).
    AnimationClip& EulerKey(std::string_view path, float time, Vector3 degrees);
    AnimationClip& ScaleKey(std::string_view path, float time, Vector3 value);

    // Markers, kept sorted by time.
    AnimationClip& AddEvent(AnimationEvent event);
    AnimationClip& AddEvent(float time, std::string function);
    const std::vector<AnimationEvent>& events() const { return events_; }

private:
    std::vector<AnimationEvent> events_;
};

using ClipPtr = std::shared_ptr<const AnimationClip>;

}  // namespace eng
