/*
 * Turns calls into tweens, sequences and timers held by the current context's TweenManager, and
 * passes kills and queries on to that manager. A creating call first tests its owner or transform
 * and returns an empty handle if that fails. Make then constructs the tween, ties it to its target
 * and creator and adds it to the manager, and the caller gets a handle around the same object. The
 * transform shortcuts choose a slot, axis, channel or space and leave the rest to shared helpers.
 * Nothing is animated here: start values are read later, when the tween starts.
 */
#include "platform/tween/tweens.h"

#include "platform/core/context.h"
#include "platform/core/creator_scope.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/tween/handle_access.h"
#include "platform/tween/sequence.h"
#include "platform/tween/slot_access.h"
#include "platform/tween/transform_tweeners.h"
#include "platform/tween/tween_manager.h"
#include "platform/tween/tweener.h"

namespace eng::Tweens {

namespace {

using detail::HandleAccess;

// Looked up on each call instead of being kept, because the current context can differ from one
// call to the next.
TweenManager& Manager() {
    return Context::Current().Service<TweenManager>();
}

// On false the caller must return an empty handle. The null test comes first so that IsAlive is
// never called on a null owner, and a living owner can still be refused by MayCreate. `what` is
// the public function's name, used for messages.
bool CheckOwner(Object* owner, const char* what) {
    if (owner && owner->IsAlive()) return CreatorLink::MayCreate("Tweens::", what);
    LogWarning(std::string("Tweens::") + what + (owner ? " for a destroyed owner" : " without an owner"));
    return false;
}

// Every tween is created linked to its owner, and to the component whose code creates it; only a
// tween that has such a component (other than its owner, as SetTarget binds it) holds that link inline.
template <class T, class... Args>
std::shared_ptr<T> Make(Object* owner, Args&&... args) {
    TweenManager& m = Manager();
    Component* creator = CreatorScope::Current();
    Object* bound = owner;
    // Only the comparison below uses the transform's GameObject; SetTarget still receives the
    // owner as given. Example: a component calling Sequence(this) is both owner and creator, so it
    // gets the Untied form, while the same component calling DOMove has a GameObject as owner and
    // gets the Linked form. With no creator the form is Untied too.
    if (auto* tr = dynamic_cast<Transform*>(owner)) bound = tr->gameObject();
    std::shared_ptr<T> t;
    if (creator && creator != bound)
        t = std::make_shared<detail::Linked<T>>(&m, std::forward<Args>(args)...);
    else
        t = std::make_shared<detail::Untied<T>>(&m, std::forward<Args>(args)...);
    // Target and creator are set before Add, so the manager's list never holds a tween of this
    // function that lacks them. The list and the returned pointer share ownership.
    t->SetTarget(owner);
    t->TieCreator(creator);
    m.Add(t);
    return t;
}

// For tweens that need no more setup. Code that must still set fields on the concrete type, or
// needs another kind of handle, calls Make itself.
template <class T, class... Args>
TweenHandle Spawn(Object* owner, Args&&... args) {
    return HandleAccess::Make(Make<T>(owner, std::forward<Args>(args)...));
}

// T is named explicitly by the To overloads. The owner is tested before the functions, so a call
// that is wrong in both ways logs only the owner's warning.
template <class T>
TweenHandle ValueTween(Object* owner, std::function<T()> get, std::function<void(T)> set, T end,
                       float duration) {
    if (!CheckOwner(owner, "To")) return {};
    // Calling an empty std::function throws, and that would happen only once the tween runs, far
    // from the faulty call. The getter is needed when start values are read, the setter whenever a
    // value is applied.
    if (!get || !set) {
        LogWarning("Tweens::To needs both a getter and a setter");
        return {};
    }
    // The braces follow the member order of FunctionAccess, set before get. A negative duration
    // becomes 0 in Tweener's constructor.
    return Spawn<detail::ValueTweener<T>>(owner, detail::FunctionAccess<T>{std::move(set), std::move(get)},
                                          end, static_cast<double>(duration));
}

// Every shortcut is bound to the transform's object, and reads and writes it through a weak reference
// as well, so even a stray call could never reach freed memory.
bool Check(Transform* t, const char* what) {
    // Has to pass before a shortcut goes on, since the helpers call t->gameObject() without
    // testing `t` again.
    if (t && t->IsAlive()) return CreatorLink::MayCreate("Tweens::", what);
    LogWarning(std::string("Tweens::") + what + " on a missing transform");
    return false;
}

using detail::TransformSlot;

// Tweens all three components of one slot. The slot is read when the tween starts, so a shortcut
// with a delay begins from wherever the transform is by then.
TweenHandle VectorShortcut(Transform* t, TransformSlot slot, Vector3 end, float duration, const char* what) {
    if (!Check(t, what)) return {};
    return Spawn<detail::ValueTweener<Vector3, detail::SlotAccess>>(
        t->gameObject(), detail::SlotAccess{Ref<Transform>(t), slot}, end, static_cast<double>(duration));
}

// `axis` is 0 for x, 1 for y and 2 for z. The value is a float, but its access type is not
// FunctionAccess, so PlainFloatData returns empty data and the frame goes through the tween's own
// methods.
TweenHandle AxisShortcut(Transform* t, TransformSlot slot, int axis, float end, float duration,
                         const char* what) {
    if (!Check(t, what)) return {};
    return Spawn<detail::ValueTweener<float, detail::AxisAccess>>(
        t->gameObject(), detail::AxisAccess{{Ref<Transform>(t), slot}, axis}, end,
        static_cast<double>(duration));
}

// `local` is true for the DOLocal variants and false for the world space ones.
detail::TransformAccess Access(Transform* t, bool local) {
    return {Ref<Transform>(t), local};
}

// Does no check of its own and dereferences `t`, so Shake and Punch call it only after Check has
// passed.
TweenHandle Offsets(Transform* t, detail::OffsetTweener::Channel channel, std::vector<Vector3> offsets,
                    std::vector<float> ends, float duration) {
    return Spawn<detail::OffsetTweener>(t->gameObject(), Ref<Transform>(t), channel, std::move(offsets),
                                        std::move(ends), static_cast<double>(duration));
}

// The offsets are built when the shortcut is called, not when the tween starts. The same duration
// goes to BuildShake and to the tween, and the two must agree. Take care with the order of the
// last parameters: bool, int and float convert into each other silently, so swapped arguments
// still compile.
TweenHandle Shake(Transform* t, detail::OffsetTweener::Channel channel, float duration, Vector3 strength,
                  bool vectorBased, int vibrato, float randomness, bool fadeOut, const char* what) {
    if (!Check(t, what)) return {};
    std::vector<Vector3> offsets;
    std::vector<float> ends;
    detail::BuildShake(duration, strength, vectorBased, vibrato, randomness, fadeOut, offsets, ends);
    return Offsets(t, channel, std::move(offsets), std::move(ends), duration);
}

// Same path as Shake, but the offsets come from BuildPunch, which takes an elasticity and no
// randomness or fade.
TweenHandle Punch(Transform* t, detail::OffsetTweener::Channel channel, Vector3 punch, float duration,
                  int vibrato, float elasticity, const char* what) {
    if (!Check(t, what)) return {};
    std::vector<Vector3> offsets;
    std::vector<float> ends;
    detail::BuildPunch(duration, punch, vibrato, elasticity, offsets, ends);
    return Offsets(t, channel, std::move(offsets), std::move(ends), duration);
}

using Channel = detail::OffsetTweener::Channel;

}  // namespace

// The one overload whose tweens can hand the manager PlainFloatData, and only while the ease is
// OutQuad and no onUpdate is set.
TweenHandle To(Object* owner, std::function<float()> get, std::function<void(float)> set, float end,
               float duration) {
    return ValueTween<float>(owner, std::move(get), std::move(set), end, duration);
}

// In-between values are rounded half to even: from 0 to 5 at an eased 0.5, 2.5 gives 2, while from
// 0 to 3 the 1.5 also gives 2.
TweenHandle To(Object* owner, std::function<int()> get, std::function<void(int)> set, int end,
               float duration) {
    return ValueTween<int>(owner, std::move(get), std::move(set), end, duration);
}

TweenHandle To(Object* owner, std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 end,
               float duration) {
    return ValueTween<Vector2>(owner, std::move(get), std::move(set), end, duration);
}

TweenHandle To(Object* owner, std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 end,
               float duration) {
    return ValueTween<Vector3>(owner, std::move(get), std::move(set), end, duration);
}

// Alpha is tweened like the other channels and nothing is clamped: a channel going from 0.5 to 1
// at an eased value of 1.1 is set to 1.05.
TweenHandle To(Object* owner, std::function<Color()> get, std::function<void(Color)> set, Color end,
               float duration) {
    return ValueTween<Color>(owner, std::move(get), std::move(set), end, duration);
}

// Uses Make because Spawn would wrap the result in a TweenHandle.
SequenceHandle Sequence(Object* owner) {
    if (!CheckOwner(owner, "Sequence")) return {};
    return HandleAccess::Make(Make<detail::Sequence>(owner));
}

// The delay is the tween's duration, so a negative `seconds` counts as 0.
TweenHandle DelayedCall(Object* owner, float seconds, std::function<void()> callback, bool unscaledTime) {
    if (!CheckOwner(owner, "DelayedCall")) return {};
    // The fields below are set after the tween is already in the manager's list, which works
    // because it first advances on the next tween update.
    auto t = Make<detail::CallTweener>(owner, static_cast<double>(seconds));
    // An empty callback is left out, and the tween is then a plain timer that can still be placed
    // or killed through its handle.
    if (callback) t->Extra().stepAction = std::make_shared<const std::function<void()>>(std::move(callback));
    t->ease = Ease::Linear;
    t->unscaled = unscaledTime;
    return HandleAccess::Make(t);
}

// The target is passed on as given, null included; matching it to tweens is the manager's work.
int Kill(Object* target, bool complete) {
    return Manager().Kill(target, complete);
}
int Kill(const std::string& id, bool complete) {
    return Manager().Kill(id, complete);
}
int KillAll(bool complete) {
    return Manager().KillAll(complete);
}
int PlayingCount() {
    return Manager().PlayingCount();
}
int TotalCount() {
    return Manager().TotalCount();
}
bool IsTweening(Object* target) {
    return Manager().IsTweening(target);
}

TweenHandle DOMove(Transform* t, Vector3 end, float d) {
    return VectorShortcut(t, TransformSlot::Position, end, d, "DOMove");
}
TweenHandle DOMoveX(Transform* t, float end, float d) {
    return AxisShortcut(t, TransformSlot::Position, 0, end, d, "DOMoveX");
}
TweenHandle DOMoveY(Transform* t, float end, float d) {
    return AxisShortcut(t, TransformSlot::Position, 1, end, d, "DOMoveY");
}
TweenHandle DOMoveZ(Transform* t, float end, float d) {
    return AxisShortcut(t, TransformSlot::Position, 2, end, d, "DOMoveZ");
}

TweenHandle DOLocalMove(Transform* t, Vector3 end, float d) {
    return VectorShortcut(t, TransformSlot::LocalPosition, end, d, "DOLocalMove");
}
TweenHandle DOLocalMoveX(Transform* t, float end, float d) {
    return AxisShortcut(t, TransformSlot::LocalPosition, 0, end, d, "DOLocalMoveX");
}
TweenHandle DOLocalMoveY(Transform* t, float end, float d) {
    return AxisShortcut(t, TransformSlot::LocalPosition, 1, end, d, "DOLocalMoveY");
}
TweenHandle DOLocalMoveZ(Transform* t, float end, float d) {
    return AxisShortcut(t, TransformSlot::LocalPosition, 2, end, d, "DOLocalMoveZ");
}

TweenHandle DOScale(Transform* t, Vector3 end, float d) {
    return VectorShortcut(t, TransformSlot::LocalScale, end, d, "DOScale");
}
// One factor for all axes: 1.2 becomes the end value (1.2, 1.2, 1.2).
TweenHandle DOScale(Transform* t, float uniform, float d) {
    return VectorShortcut(t, TransformSlot::LocalScale, Vector3(uniform), d, "DOScale");
}
TweenHandle DOScaleX(Transform* t, float end, float d) {
    return AxisShortcut(t, TransformSlot::LocalScale, 0, end, d, "DOScaleX");
}
TweenHandle DOScaleY(Transform* t, float end, float d) {
    return AxisShortcut(t, TransformSlot::LocalScale, 1, end, d, "DOScaleY");
}
TweenHandle DOScaleZ(Transform* t, float end, float d) {
    return AxisShortcut(t, TransformSlot::LocalScale, 2, end, d, "DOScaleZ");
}

// Angles and mode go to the tweener unresolved, because the turn depends on the rotation found
// when the tween starts.
TweenHandle DORotate(Transform* t, Vector3 euler, float d, RotateMode mode) {
    if (!Check(t, "DORotate")) return {};
    return Spawn<detail::RotateTweener>(t->gameObject(), Access(t, false), euler, static_cast<double>(d),
                                        mode);
}

TweenHandle DOLocalRotate(Transform* t, Vector3 euler, float d, RotateMode mode) {
    if (!Check(t, "DOLocalRotate")) return {};
    return Spawn<detail::RotateTweener>(t->gameObject(), Access(t, true), euler, static_cast<double>(d),
                                        mode);
}

// Takes no RotateMode: a quaternion holds only the final orientation, so it can't ask for extra
// full turns.
TweenHandle DORotateQuaternion(Transform* t, Quaternion end, float d) {
    if (!Check(t, "DORotateQuaternion")) return {};
    return Spawn<detail::QuaternionTweener>(t->gameObject(), Access(t, false), end, static_cast<double>(d));
}

TweenHandle DOLocalRotateQuaternion(Transform* t, Quaternion end, float d) {
    if (!Check(t, "DOLocalRotateQuaternion")) return {};
    return Spawn<detail::QuaternionTweener>(t->gameObject(), Access(t, true), end, static_cast<double>(d));
}

TweenHandle DOJump(Transform* t, Vector3 end, float jumpPower, int numJumps, float d) {
    if (!Check(t, "DOJump")) return {};
    return Spawn<detail::JumpTweener>(t->gameObject(), Access(t, false), end, jumpPower, numJumps,
                                      static_cast<double>(d));
}

TweenHandle DOLocalJump(Transform* t, Vector3 end, float jumpPower, int numJumps, float d) {
    if (!Check(t, "DOLocalJump")) return {};
    return Spawn<detail::JumpTweener>(t->gameObject(), Access(t, true), end, jumpPower, numJumps,
                                      static_cast<double>(d));
}

TweenHandle DOShakePosition(Transform* t, float d, Vector3 strength, int vibrato, float randomness,
                            bool fadeOut) {
    return Shake(t, Channel::LocalPosition, d, strength, true, vibrato, randomness, fadeOut,
                 "DOShakePosition");
}
// The single strength is widened to a vector and flagged false, so BuildShake can tell 0.5 from a
// caller's own (0.5, 0.5, 0.5).
TweenHandle DOShakePosition(Transform* t, float d, float strength, int vibrato, float randomness,
                            bool fadeOut) {
    return Shake(t, Channel::LocalPosition, d, Vector3(strength), false, vibrato, randomness, fadeOut,
                 "DOShakePosition");
}
TweenHandle DOShakeScale(Transform* t, float d, Vector3 strength, int vibrato, float randomness,
                         bool fadeOut) {
    return Shake(t, Channel::LocalScale, d, strength, true, vibrato, randomness, fadeOut, "DOShakeScale");
}
TweenHandle DOShakeScale(Transform* t, float d, float strength, int vibrato, float randomness, bool fadeOut) {
    return Shake(t, Channel::LocalScale, d, Vector3(strength), false, vibrato, randomness, fadeOut,
                 "DOShakeScale");
}
TweenHandle DOShakeRotation(Transform* t, float d, Vector3 strength, int vibrato, float randomness,
                            bool fadeOut) {
    return Shake(t, Channel::LocalRotation, d, strength, true, vibrato, randomness, fadeOut,
                 "DOShakeRotation");
}
TweenHandle DOShakeRotation(Transform* t, float d, float strength, int vibrato, float randomness,
                            bool fadeOut) {
    return Shake(t, Channel::LocalRotation, d, Vector3(strength), false, vibrato, randomness, fadeOut,
                 "DOShakeRotation");
}

TweenHandle DOPunchPosition(Transform* t, Vector3 punch, float d, int vibrato, float elasticity) {
    return Punch(t, Channel::LocalPosition, punch, d, vibrato, elasticity, "DOPunchPosition");
}
TweenHandle DOPunchScale(Transform* t, Vector3 punch, float d, int vibrato, float elasticity) {
    return Punch(t, Channel::LocalScale, punch, d, vibrato, elasticity, "DOPunchScale");
}
TweenHandle DOPunchRotation(Transform* t, Vector3 punch, float d, int vibrato, float elasticity) {
    return Punch(t, Channel::LocalRotation, punch, d, vibrato, elasticity, "DOPunchRotation");
}

// The waypoints are taken by value and moved along, so a caller that moves its vector in pays for
// no copy.
TweenHandle DOPath(Transform* t, std::vector<Vector3> waypoints, float d, PathType type) {
    if (!Check(t, "DOPath")) return {};
    return Spawn<detail::PathTweener>(t->gameObject(), Access(t, false), std::move(waypoints),
                                      static_cast<double>(d), type);
}

TweenHandle DOLocalPath(Transform* t, std::vector<Vector3> waypoints, float d, PathType type) {
    if (!Check(t, "DOLocalPath")) return {};
    return Spawn<detail::PathTweener>(t->gameObject(), Access(t, true), std::move(waypoints),
                                      static_cast<double>(d), type);
}

}  // namespace eng::Tweens
