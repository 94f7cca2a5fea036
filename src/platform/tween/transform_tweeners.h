#pragma once
// Tweens of a transform that are more than a value lerp: rotations by mode, jumps, shakes and punches,
// paths. Internal to the tween library; the shortcuts in tweens.h create them.
#include <vector>

#include "platform/core/transform.h"
#include "platform/tween/tweener.h"

namespace eng::detail {

// World or local placement of a transform, read through a weak reference.
struct TransformAccess {
    Ref<Transform> ref;
    bool local = false;
    Vector3 Position() const;
    void SetPosition(const Vector3& p) const;
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& q) const;
};

class RotateTweener : public Tweener {
public:
    RotateTweener(TweenManager* m, TransformAccess access, Vector3 euler, double seconds, RotateMode mode);
    bool CanFrom() const override { return mode_ == RotateMode::Fast || mode_ == RotateMode::FastBeyond360; }
    void ApplyFrom() override;

protected:
    void Capture() override;
    void ApplyAt(float u, int increments) override;

private:
    TransformAccess access_;
    Vector3 endArg_;
    RotateMode mode_;
    Vector3 fromBase_{0};
    Vector3 start_{0}, change_{0};
    Quaternion startRotation_{1, 0, 0, 0};
};

class QuaternionTweener : public Tweener {
public:
    QuaternionTweener(TweenManager* m, TransformAccess access, Quaternion end, double seconds);
    bool CanFrom() const override { return true; }
    void ApplyFrom() override;

protected:
    void Capture() override;
    void ApplyAt(float u, int increments) override;

private:
    TransformAccess access_;
    Quaternion endArg_;
    Quaternion fromBase_{1, 0, 0, 0};
    Quaternion start_{1, 0, 0, 0}, end_{1, 0, 0, 0};
};

class JumpTweener : public Tweener {
public:
    JumpTweener(TweenManager* m, TransformAccess access, Vector3 end, float jumpPower, int numJumps,
                double seconds);

protected:
    void Capture() override;
    void ApplyAt(float u, int increments) override;

private:
    TransformAccess access_;
    Vector3 endArg_;
    float jumpPower_;
    int numJumps_;
    Vector3 start_{0}, end_{0};
};

// Shakes and punches: a fixed list of offsets from the start value, one eased segment each, the
// last one back to zero.
class OffsetTweener : public Tweener {
public:
    enum class Channel { LocalPosition, LocalScale, LocalRotation };
    OffsetTweener(TweenManager* m, Ref<Transform> ref, Channel channel, std::vector<Vector3> offsets,
                  std::vector<float> segmentEnds, double seconds);

protected:
    void Capture() override;
    void ApplyAt(float u, int increments) override;

private:
    Ref<Transform> ref_;
    Channel channel_;
    std::vector<Vector3> offsets_;
    std::vector<float> segmentEnds_;  // normalized time at which each offset is reached; the last is 1
    Vector3 startValue_{0};
    Quaternion startRotation_{1, 0, 0, 0};
};

class PathTweener : public Tweener {
public:
    PathTweener(TweenManager* m, TransformAccess access, std::vector<Vector3> waypoints, double seconds,
                PathType type);

protected:
    void Capture() override;
    void ApplyAt(float u, int increments) override;

private:
    Vector3 PointAt(float param) const;  // param 0..segments along the curve

    TransformAccess access_;
    std::vector<Vector3> waypoints_;
    PathType type_;
    std::vector<Vector3> points_;    // the start followed by the waypoints
    std::vector<float> arcLengths_;  // cumulative length at each sample
    int samplesPerSegment_ = 1;
};

// Offsets of a shake: `vibrato` direction changes per second, each turning by about 180 degrees
// plus up to `randomness`, shrinking toward 0 when `fadeOut`. Draws from the context's random source.
void BuildShake(float seconds, Vector3 strength, bool vectorBased, int vibrato, float randomness,
                bool fadeOut, std::vector<Vector3>& offsets, std::vector<float>& segmentEnds);
// Offsets of a punch: out along `punch`, back past the start scaled by `elasticity`, decaying.
void BuildPunch(float seconds, Vector3 punch, int vibrato, float elasticity, std::vector<Vector3>& offsets,
                std::vector<float>& segmentEnds);

}  // namespace eng::detail
