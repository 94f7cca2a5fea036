#pragma once
// The state every tween and sequence shares, and the timeline stepping that drives them: delay,
// loops, position, the callbacks in their order, and target binding. Internal to the tween library.
#include <functional>
#include <memory>
#include <string>

#include "platform/core/component.h"
#include "platform/core/creator_link.h"
#include "platform/core/object.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween_types.h"

namespace eng {

class TweenManager;

namespace detail {

class Sequence;

// Held through a shared pointer so that a callback replaced or dropped while it runs stays alive.
using Callback = std::shared_ptr<const std::function<void()>>;

// Float frame times summed over many frames drift by a few ulps; without this slack a 0.3 s tween
// in frames of 0.1 s would end one frame late.
constexpr double kTimeSlack = 1e-5;

// What most tweens never set, kept apart so that a plain tween stays small: the callbacks, the id
// and the back / elastic shape.
struct TweenExtras {
    Callback onStart, onPlay, onUpdate, onStepComplete, onComplete, onKill, onPause, onRewind;
    Callback stepAction;  // a delayed call's own callback, before OnStepComplete
    std::string id;
    float overshootOrAmplitude = kDefaultOvershoot;
    float period = 0;
    // The creator link of a tween made with no creator to tie (see Untied), made if it is tied later.
    std::unique_ptr<CreatorLink> creator;
};
using CallbackSlot = Callback TweenExtras::*;

enum class UpdateMode {
    Update,  // a frame step: every callback fires
    Goto     // a jump (Goto, Complete, Rewind): no start, step or sequence callbacks
};

// What the manager keeps beside a root tween so that its plain frames need no call of the tween's
// own: a float value tween with the default ease and no OnUpdate. Filled when the tween enters the
// plain state (Tween::plainReady); read only while it stays there.
struct PlainFloat {
    const std::function<void(float)>* setter = nullptr;  // null: the tween steps itself (PlainFrame)
    float start = 0, change = 0, end = 0;
};

// A tween is owned by its target (its link) and by the component whose code created it (its creator
// link): the death of either kills it silently, and its callbacks run as that component's code.
class Tween : public OwnedLink {
public:
    Tween(TweenManager* manager, bool isSequence) : manager(manager), isSequence(isSequence) {}
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // Reads the start values the first time the tween is reached; false when it cannot run.
    virtual bool Startup() = 0;
    // Applies the values for the current position and loop count; true when the tween must die.
    virtual bool ApplyTween(double prevPosition, int prevCompletedLoops, int newCompletedSteps,
                            bool useInversePosition, UpdateMode mode) = 0;

    bool HasLoops() const { return loops == -1 || loops > 1; }
    double FullDuration() const { return loops == -1 ? 1e30 : duration * loops; }
    // The target (or the creator) has been destroyed since it was set.
    bool TargetLost() const { return targetLost; }
    // Links the tween to its owner; a transform stands for its GameObject. Null is refused.
    void SetTarget(Object* object);
    // Matches Kill(target) / IsTweening(target).
    Object* target() const { return owner(); }
    // True while active and with its target (if any) alive; a lost target kills it silently.
    bool Alive() { return active && !targetLost ? true : AliveSlow(); }
    // One ordinary frame of a plain tween (see Advance): applies the values at `position`; true
    // when the tween must die.
    virtual bool StepPlain(double prevPosition) {
        return ApplyTween(prevPosition, 0, 0, false, UpdateMode::Update);
    }
    // The whole plain move to `to` (see MovePlain), OnUpdate included; true when the tween must die.
    virtual bool PlainFrame(double to);
    // The data for the manager's own plain step, when this tween can take it (see PlainFloat).
    virtual PlainFloat PlainFloatData() const { return {}; }
    // Runs a callback; true when the tween is dead afterwards.
    bool Fire(const Callback& cb);
    bool Fire(CallbackSlot slot) {
        return extras_ && extras_.get()->*slot ? Fire(extras_.get()->*slot) : !active;
    }
    bool Has(CallbackSlot slot) const { return extras_ && extras_.get()->*slot; }
    // The rarely set parts, created on first write.
    TweenExtras& Extra() {
        if (!extras_) extras_ = std::make_unique<TweenExtras>();
        return *extras_;
    }
    const TweenExtras* extras() const { return extras_.get(); }
    float overshootOrAmplitude() const { return extras_ ? extras_->overshootOrAmplitude : kDefaultOvershoot; }
    float period() const { return extras_ ? extras_->period : 0.f; }
    // Whole loops finished before the loop being applied.
    int LoopsBefore() const {
        return position >= duration && completedLoops > 0 ? completedLoops - 1 : completedLoops;
    }

    TweenManager* manager;
    Sequence* parent = nullptr;  // the parent sequence, if any (which keeps the placement)

    // Settings.
    double duration = 0;
    double delay = 0;
    int loops = 1;
    int completedLoops = 0;
    // A tweener's duration is fixed at creation: a plain frame multiplies by this instead of dividing.
    float inverseDuration = 0;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    const bool isSequence : 1;
    bool autoKill : 1 = true;
    bool unscaled : 1 = false;
    bool relative : 1 = false;
    bool isFrom : 1 = false;
    bool targetLost : 1 = false;

    // State.
    bool active : 1 = true;
    bool isPlaying : 1 = true;
    bool isComplete : 1 = false;
    bool isBackwards : 1 = false;  // set by a parent sequence stepping backwards
    bool startupDone : 1 = false;
    bool playedOnce : 1 = false;
    bool delayComplete : 1 = false;
    bool creationLocked : 1 = false;  // settings that shape the timeline are fixed from the first update on
    // The manager's last step left this root tween in the plain state (see InPlainState), and nothing
    // has moved or controlled it since: its next frame may take the plain step without re-checking.
    // Every path that changes that state clears it.
    bool plainReady : 1 = false;
    // The creator link is (or was) in use: a tween without one never touches it (see Linked).
    bool tied : 1 = false;
    double position = 0;  // inside the current loop, 0..duration
    double elapsedDelay = 0;

    // The tie to the component whose code created the tween. It sits after the whole tween (see
    // Linked), so that what a frame reads keeps its place; only creation, callbacks and deaths use it.
    virtual CreatorLink& creator() = 0;
    // Ties the tween to `c` as well (the component whose code creates it), unless null or its owner.
    void TieCreator(Component* c);
    // The component whose code the callbacks are: the creator, else an owner that is a component.
    Component* code() { return tied ? creator().code() : AsComponent(owner()); }

protected:
    void OnOwnerGone() override;
    bool AliveSlow();

private:
    std::unique_ptr<TweenExtras> extras_;
};

// The tween as it is created: T with its creator link after everything T holds.
template <class T>
class Linked final : public T {
public:
    using T::T;
    CreatorLink& creator() override { return creator_; }

private:
    CreatorLink creator_{*this};
};

// A tween made where no component's code creates it (or by its owner's own code), as most sequences
// and untied tweens are: its creator link is left out until a re-target ties it (see SetTarget), so
// it carries none of that link's bytes.
template <class T>
class Untied final : public T {
public:
    using T::T;
    CreatorLink& creator() override {
        TweenExtras& x = this->Extra();
        if (!x.creator) x.creator = std::make_unique<CreatorLink>(*this);
        return *x.creator;
    }
};

// In the manager's list and not inside a sequence: what Kill(target) and the counts see.
inline bool IsRoot(const Tween& t) {
    return t.active && !t.parent;
}

// Moves a tween to a position inside a loop and a loop count, firing callbacks as the mode allows.
// True when the tween must be killed (completed with auto-kill, or killed by a callback).
bool DoGoto(Tween& t, double toPosition, int toCompletedLoops, UpdateMode mode);
// Moves a tween to a time counted over all its loops (without delay).
bool GotoTime(Tween& t, double to, bool andPlay, UpdateMode mode);
// One frame step of a root tween by `dt` seconds.
bool AdvanceGeneral(Tween& t, double dt);
// A move of a started tween inside its one loop, forward or back, that reaches neither end: it needs
// none of DoGoto's loop, rewind and completion bookkeeping and gives the same result (the ordinary
// frame of a tween; the margin keeps it clear of the loop-end rounding of Advance and GotoTime).
// A position that a plain move may reach: short of the loop's end by the margin above.
inline bool BeforeLoopEnd(const Tween& t, double to) {
    return to + kTimeSlack + 1e-8 * t.duration < t.duration;
}
// A bound below which every position passes BeforeLoopEnd, whatever the rounding (a further margin).
inline double SurelyBeforeLoopEnd(const Tween& t) {
    return t.duration - 1e-8 * t.duration - 2 * kTimeSlack;
}
inline bool IsPlainMove(const Tween& t, double to) {
    bool plain = t.startupDone & t.playedOnce & !t.isBackwards & !t.isComplete & (t.loops == 1) &
                 (t.completedLoops == 0) & (t.position > 0) & (to > 0);
    return plain && BeforeLoopEnd(t, to);
}
// Sets the values at `to` after IsPlainMove; true when the tween must die.
inline bool MovePlain(Tween& t, double to) {
    double prev = t.position;
    t.position = to;
    if (t.StepPlain(prev)) return true;
    return t.Fire(&TweenExtras::onUpdate);
}
// A root tween, playing, started and past its delay, mid-way through its one loop, forward: every
// frame from here that ends before the loop's end is a plain move.
inline bool InPlainState(const Tween& t) {
    bool plain = t.active & !t.targetLost & t.isPlaying & t.creationLocked & t.delayComplete & t.startupDone &
                 t.playedOnce & !t.isBackwards & !t.isComplete & (t.loops == 1) & (t.completedLoops == 0) &
                 (t.position > 0);
    return plain && t.parent == nullptr;
}
inline bool Tween::PlainFrame(double to) {
    return MovePlain(*this, to);
}
// Sets the value of a plain frame at `to` from the tween's PlainFloat data, as its PlainFrame would
// (OnUpdate and the checks after the setter are the caller's). False, with nothing done, when the
// eased value needs the general curve.
inline bool SetPlainFloat(const PlainFloat& p, Tween& t, double to) {
    float u = static_cast<float>(to * t.inverseDuration);
    if (!(u > 0 && u < 1)) return false;
    t.position = to;
    float e = -u * (u - 2);  // above 0, as u is
    // The end is set as captured, as ValueTweener::ApplyAt does.
    (*p.setter)(e == 1 ? p.end : p.start + p.change * e);
    return true;
}
inline bool Advance(Tween& t, double dt) {
    double to = t.position + dt;
    if (t.delayComplete & (t.parent == nullptr) & (dt > 0) && IsPlainMove(t, to)) return MovePlain(t, to);
    return AdvanceGeneral(t, dt);
}

// The operations behind the handle, which first checks that the tween may be controlled.
void Play(Tween& t);
void Pause(Tween& t);
void Rewind(Tween& t);
void Restart(Tween& t);
// False when there is no end to jump to (endless loops) or it is already complete.
bool Complete(Tween& t);
// Kill(true) completes first; OnKill runs either way.
void Kill(Tween& t, bool complete);
// Marks the tween (and a sequence's nested tweens) dead; `silent` skips OnKill.
void Despawn(Tween& t, bool silent);

}  // namespace detail
}  // namespace eng
