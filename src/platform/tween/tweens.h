#pragma once
// Creating tweens: values through a getter and setter, sequences, delayed calls, the transform
// shortcuts, and killing or counting tweens. Everything lives in the current context's TweenManager.
//
//     eng::Tweens::DOScale(panel, 1, 0.3f).SetEase(eng::Ease::OutBack).SetDelay(0.2f);
//     auto seq = eng::Tweens::Sequence(this);
//     seq.Append(eng::Tweens::DOMoveY(card, 2, 0.5f)).Join(eng::Tweens::DOScale(card, 1.2f, 0.5f));
//     seq.AppendCallback([] { ... }).SetLoops(-1, eng::LoopType::Yoyo);
//
// A tween starts on the next tween update (never inside the call that creates it), reads its start
// values when it starts (after its delay) and eases with OutQuad unless told otherwise.
//
// Every tween, sequence and delayed call has an owner (its target): when the owner is destroyed the
// tween is killed without callbacks. The transform shortcuts are owned by the transform's object;
// To, Sequence and DelayedCall take the owner first. A null or destroyed owner creates nothing (an
// empty handle, with a warning). Work that belongs to no scene object takes the context's root.
#include <concepts>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/math.h"
#include "platform/tween/tween_handle.h"

namespace eng {

class Object;
class Transform;

namespace Tweens {

TweenHandle To(Object* owner, std::function<float()> get, std::function<void(float)> set, float end,
               float duration);
TweenHandle To(Object* owner, std::function<int()> get, std::function<void(int)> set, int end,
               float duration);
TweenHandle To(Object* owner, std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 end,
               float duration);
TweenHandle To(Object* owner, std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 end,
               float duration);
TweenHandle To(Object* owner, std::function<Color()> get, std::function<void(Color)> set, Color end,
               float duration);

// The value type comes from the getter, so `To(getAlpha, setAlpha, 0, 1)` stays a float tween
// rather than turning into an int one because of the literal 0.
template <class Get, class Set, class End>
requires std::invocable<Get&> &&
    std::convertible_to<const End&, std::remove_cvref_t<std::invoke_result_t<Get&>>>
        TweenHandle To(Object* owner, Get&& get, Set&& set, const End& end, float duration) {
    using V = std::remove_cvref_t<std::invoke_result_t<Get&>>;
    return To(owner, std::function<V()>(std::forward<Get>(get)),
              std::function<void(V)>(std::forward<Set>(set)), static_cast<V>(end), duration);
}

// The sequence's callbacks belong to `owner`: it dies with it, whatever its nested tweens target.
SequenceHandle Sequence(Object* owner);

// One-shot timer; never fires inside this call (a delay of 0 fires at the next tween update). It is
// dropped unfired when the owner is destroyed. Complete() or Kill(true) fire it at once.
TweenHandle DelayedCall(Object* owner, float seconds, std::function<void()> callback,
                        bool unscaledTime = false);

// Root tweens (a sequence counts, the tweens inside it do not). A transform stands for its GameObject;
// a GameObject covers the tweens of its components too (colour and alpha fades of its graphics).
int Kill(Object* target, bool complete = false);
int Kill(const std::string& id, bool complete = false);
int KillAll(bool complete = false);
int PlayingCount();
int TotalCount();
bool IsTweening(Object* target);

// Transform shortcuts; their target is the transform's GameObject. A null transform gives an empty handle.
TweenHandle DOMove(Transform* t, Vector3 end, float duration);
TweenHandle DOMoveX(Transform* t, float end, float duration);
TweenHandle DOMoveY(Transform* t, float end, float duration);
TweenHandle DOMoveZ(Transform* t, float end, float duration);
TweenHandle DOLocalMove(Transform* t, Vector3 end, float duration);
TweenHandle DOLocalMoveX(Transform* t, float end, float duration);
TweenHandle DOLocalMoveY(Transform* t, float end, float duration);
TweenHandle DOLocalMoveZ(Transform* t, float end, float duration);
// Local scale.
TweenHandle DOScale(Transform* t, Vector3 end, float duration);
TweenHandle DOScale(Transform* t, float uniform, float duration);
TweenHandle DOScaleX(Transform* t, float end, float duration);
TweenHandle DOScaleY(Transform* t, float end, float duration);
TweenHandle DOScaleZ(Transform* t, float end, float duration);
// Euler angles in degrees; see RotateMode.
TweenHandle DORotate(Transform* t, Vector3 euler, float duration, RotateMode mode = RotateMode::Fast);
TweenHandle DOLocalRotate(Transform* t, Vector3 euler, float duration, RotateMode mode = RotateMode::Fast);
// Spherical interpolation the short way round.
TweenHandle DORotateQuaternion(Transform* t, Quaternion end, float duration);
TweenHandle DOLocalRotateQuaternion(Transform* t, Quaternion end, float duration);
// Straight to `end` horizontally while Y makes `numJumps` arcs of height `jumpPower` on top.
TweenHandle DOJump(Transform* t, Vector3 end, float jumpPower, int numJumps, float duration);
TweenHandle DOLocalJump(Transform* t, Vector3 end, float jumpPower, int numJumps, float duration);
// Random offsets from the start value (`vibrato` changes per second, `randomness` 0..180 degrees
// of change in direction), fading toward 0 with `fadeOut`, ending exactly at the start value.
// Position and scale shakes are local; rotation shakes are about the object's own axes, in degrees.
TweenHandle DOShakePosition(Transform* t, float duration, Vector3 strength, int vibrato = 10,
                            float randomness = 90, bool fadeOut = true);
TweenHandle DOShakePosition(Transform* t, float duration, float strength = 1, int vibrato = 10,
                            float randomness = 90, bool fadeOut = true);
TweenHandle DOShakeScale(Transform* t, float duration, Vector3 strength, int vibrato = 10,
                         float randomness = 90, bool fadeOut = true);
TweenHandle DOShakeScale(Transform* t, float duration, float strength = 1, int vibrato = 10,
                         float randomness = 90, bool fadeOut = true);
TweenHandle DOShakeRotation(Transform* t, float duration, Vector3 strength, int vibrato = 10,
                            float randomness = 90, bool fadeOut = true);
TweenHandle DOShakeRotation(Transform* t, float duration, float strength = 90, int vibrato = 10,
                            float randomness = 90, bool fadeOut = true);
// Out along `punch`, back past the start (scaled by `elasticity` 0..1), decaying, ending on the start.
TweenHandle DOPunchPosition(Transform* t, Vector3 punch, float duration, int vibrato = 10,
                            float elasticity = 1);
TweenHandle DOPunchScale(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
TweenHandle DOPunchRotation(Transform* t, Vector3 punch, float duration, int vibrato = 10,
                            float elasticity = 1);
// From the current position through the waypoints at constant speed along the path: straight lines
// (Linear) or a Catmull-Rom curve through every waypoint. SetRelative makes waypoints offsets.
TweenHandle DOPath(Transform* t, std::vector<Vector3> waypoints, float duration,
                   PathType type = PathType::Linear);
TweenHandle DOLocalPath(Transform* t, std::vector<Vector3> waypoints, float duration,
                        PathType type = PathType::Linear);

}  // namespace Tweens
}  // namespace eng
