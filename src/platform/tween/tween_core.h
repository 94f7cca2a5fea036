#pragma once
// The state every tween and sequence shares, and the timeline stepping that drives them: delay,
// loops, position, the callbacks in their order, and target binding. Internal to the tween library.
#include <functional>
#include <memory>
#include <string>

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

enum class UpdateMode {
    Update,  // a frame step: every callback fires
    Goto     // a jump (Goto, Complete, Rewind): no start, step or sequence callbacks
};

// A tween is owned by its target (its link): the target's death kills it silently.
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
    // The target has been destroyed since it was set.
    bool TargetLost() const { return targetLost; }
    // Links the tween to its owner; a transform stands for its GameObject. Null is refused.
    void SetTarget(Object* object);
    // Matches Kill(target) / IsTweening(target).
    Object* target() const { return owner(); }
    // True while active and with its target (if any) alive; a lost target kills it silently.
    bool Alive();
    // Runs a callback; true when the tween is dead afterwards.
    bool Fire(const Callback& cb);
    // Whole loops finished before the loop being applied.
    int LoopsBefore() const {
        return position >= duration && completedLoops > 0 ? completedLoops - 1 : completedLoops;
    }

    TweenManager* manager;
    const bool isSequence;

    // Settings.
    double duration = 0;
    double delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    float overshootOrAmplitude = kDefaultOvershoot;
    float period = 0;
    bool autoKill = true;
    bool unscaled = false;
    bool relative = false;
    bool isFrom = false;
    std::string id;
    bool targetLost = false;

    Callback onStart, onPlay, onUpdate, onStepComplete, onComplete, onKill, onPause, onRewind;
    Callback stepAction;  // a delayed call's own callback, before OnStepComplete

    // State.
    bool active = true;
    bool isPlaying = true;
    bool isComplete = false;
    bool isBackwards = false;  // set by a parent sequence stepping backwards
    bool startupDone = false;
    bool playedOnce = false;
    bool delayComplete = false;
    bool creationLocked = false;  // settings that shape the timeline are fixed from the first update on
    double position = 0;          // inside the current loop, 0..duration
    double elapsedDelay = 0;
    int completedLoops = 0;

    // Placement inside a parent sequence.
    Sequence* parent = nullptr;
    double sequencedStart = 0;
    double sequencedEnd = 0;

protected:
    void OnOwnerGone() override;
};

// Moves a tween to a position inside a loop and a loop count, firing callbacks as the mode allows.
// True when the tween must be killed (completed with auto-kill, or killed by a callback).
bool DoGoto(Tween& t, double toPosition, int toCompletedLoops, UpdateMode mode);
// Moves a tween to a time counted over all its loops (without delay).
bool GotoTime(Tween& t, double to, bool andPlay, UpdateMode mode);
// One frame step of a root tween by `dt` seconds.
bool Advance(Tween& t, double dt);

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
