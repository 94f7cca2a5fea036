/*
 * Moves tweens through time and runs their callbacks. AdvanceGeneral turns a frame's dt, and
 * GotoTime an absolute time, into a loop count and a position; DoGoto then starts the tween if
 * needed, stores that state, calls ApplyTween and fires the callbacks in order. The playback
 * controls build on DoGoto, and tweens end in Despawn. A callback may kill its own tween, so each
 * Fire is followed by a check that stops the work when it returns true, wherever more is left to
 * do.
 */
#include "platform/tween/tween_core.h"

#include <algorithm>
#include <cmath>

#include "platform/core/creator_scope.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/tween/sequence.h"
#include "platform/tween/tween_manager.h"

namespace eng::detail {

void Tween::SetTarget(Object* object) {
    if (!object) {
        LogWarning("A tween needs an owner: SetTarget(nullptr) is ignored");
        return;
    }
    // Transform shortcuts bind to the GameObject; a transform passed here means the same object.
    if (auto* t = dynamic_cast<Transform*>(object)) object = t->gameObject();
    // A component that owned it (its creator, when that was the owner) keeps it: its callbacks may be
    // that component's code.
    Component* before = tied ? nullptr : AsComponent(owner());
    if (LinkTo(object) && before) TieCreator(before);
}

void Tween::TieCreator(Component* c) {
    if (!c || c == owner()) return;
    tied = true;
    creator().Tie(c);
}

void Tween::OnOwnerGone() {
    targetLost = true;
    Despawn(*this, true);
}

bool Tween::AliveSlow() {
    if (!active) return false;
    if (TargetLost()) {
        Despawn(*this, true);
        return false;
    }
    return true;
}

bool Tween::Fire(const Callback& cb) {
    if (!cb) return !active;  // nothing runs, so nothing can reach a lost target
    if (!Alive()) return true;
    // The copy keeps the function alive while it runs, even if the callback replaces or clears the
    // one stored in the tween.
    Callback keep = cb;
    CreatorScope running(code());
    (*keep)();
    return !Alive();
}

bool DoGoto(Tween& t, double toPosition, int toCompletedLoops, UpdateMode mode) {
    t.plainReady = false;
    if (!t.Alive()) return true;
    if (!t.startupDone) {
        if (!t.Startup()) {
            Despawn(t, true);
            return true;
        }
        if (!t.Alive()) return true;
    }
    if (!t.playedOnce && mode == UpdateMode::Update) {
        t.playedOnce = true;
        if (t.Fire(&TweenExtras::onStart) || t.Fire(&TweenExtras::onPlay)) return true;
    }

    double prevPosition = t.position;
    int prevCompletedLoops = t.completedLoops;
    t.completedLoops = toCompletedLoops;
    // Already at the very start: a further step back must neither count as a finished loop nor
    // fire onRewind again.
    bool wasRewound = t.position <= 0 && prevCompletedLoops <= 0;
    bool wasComplete = t.isComplete;
    if (t.loops != -1) t.isComplete = t.completedLoops == t.loops;
    int newCompletedSteps = 0;
    if (mode == UpdateMode::Update) {
        if (t.isBackwards) {
            newCompletedSteps = t.completedLoops < prevCompletedLoops
                                    ? prevCompletedLoops - t.completedLoops
                                    : (toPosition <= 0 && !wasRewound ? 1 : 0);
            // The last loop's end was counted on arrival, so leaving it backwards is no new step:
            // going from 1 completed loop to 0 gives 1 - 1 = 0.
            if (wasComplete) --newCompletedSteps;
        } else {
            newCompletedSteps = std::max(0, t.completedLoops - prevCompletedLoops);
        }
    } else if (t.isSequence) {
        // A sequence jumping over loop ends must know how many to replay its nested tweens correctly.
        newCompletedSteps = std::abs(prevCompletedLoops - t.completedLoops);
    }
    // A delayed call also fires when completed by a jump.
    int actionSteps =
        mode == UpdateMode::Update ? newCompletedSteps : std::max(0, t.completedLoops - prevCompletedLoops);

    t.position = toPosition;
    if (t.position > t.duration)
        t.position = t.duration;
    else if (t.position <= 0)
        // The end of a finished loop is its end value, not the next loop's start.
        t.position = t.completedLoops > 0 || t.isComplete ? t.duration : 0;

    // Settled before ApplyTween and the callbacks, so that they see the new state and a callback
    // that plays or pauses the tween is not overwritten.
    bool wasPlaying = t.isPlaying;
    if (t.isPlaying)
        t.isPlaying = t.isBackwards ? !(t.completedLoops == 0 && t.position <= 0) : !t.isComplete;
    // At `position == duration` the finished loop is already counted, so the parity flips: with
    // completedLoops 1, a position halfway is in the inverted second loop, while the full duration
    // is still the forward end of the first.
    bool useInversePosition =
        t.HasLoops() && t.loopType == LoopType::Yoyo &&
        (t.position < t.duration ? t.completedLoops % 2 != 0 : t.completedLoops % 2 == 0);

    if (t.ApplyTween(prevPosition, prevCompletedLoops, newCompletedSteps, useInversePosition, mode))
        return true;

    if (t.Fire(&TweenExtras::onUpdate)) return true;
    if (t.position <= 0 && t.completedLoops <= 0 && !wasRewound && t.Fire(&TweenExtras::onRewind))
        return true;
    for (int i = 0; i < actionSteps; ++i)
        if (t.Fire(&TweenExtras::stepAction)) return true;
    if (mode == UpdateMode::Update)
        for (int i = 0; i < newCompletedSteps; ++i)
            if (t.Fire(&TweenExtras::onStepComplete)) return true;
    if (t.isComplete && !wasComplete && t.Fire(&TweenExtras::onComplete)) return true;
    if (!t.isPlaying && wasPlaying && (!t.isComplete || !t.autoKill) && t.Fire(&TweenExtras::onPause))
        return true;
    // The tween can still be active here: true then tells the caller that it has finished and is
    // due to be despawned.
    return t.autoKill && t.isComplete;
}

bool GotoTime(Tween& t, double to, bool andPlay, UpdateMode mode) {
    t.plainReady = false;
    bool wasPlaying = t.isPlaying;
    t.isPlaying = andPlay;
    t.delayComplete = true;
    t.elapsedDelay = t.delay;
    if (to < 0) to = 0;
    int toLoops;
    double toPosition;
    if (t.duration <= 0) {
        // An instant tween is at its start only when a parent steps back over it.
        toLoops = t.isBackwards && to <= 0 ? 0 : (t.loops == -1 ? 1 : t.loops);
        toPosition = 0;
    } else {
        // With duration 2 and 3 loops, time 5 gives 2 loops and position 1; time 6 gives 3 loops
        // and position 2, the end of the last. The 1e-9 lets a time just short of a loop end by
        // rounding count as reaching it, and the cap keeps the cast to int in range.
        double n = std::floor(to / t.duration + 1e-9);
        if (n > 1e9) n = 1e9;
        toLoops = static_cast<int>(n);
        toPosition = std::max(0.0, to - n * t.duration);
        if (t.loops != -1 && toLoops >= t.loops) {
            toLoops = t.loops;
            toPosition = t.duration;
        } else if (toPosition >= t.duration) {
            toPosition = 0;
        }
    }
    bool dead = DoGoto(t, toPosition, toLoops, mode);
    if (!andPlay && wasPlaying && !dead && t.Fire(&TweenExtras::onPause)) return true;
    return dead;
}

bool AdvanceGeneral(Tween& t, double dt) {
    if (!t.delayComplete) {
        t.elapsedDelay += dt;
        if (t.elapsedDelay + kTimeSlack < t.delay) return false;
        // Time beyond the delay goes to the tween: with delay 1, 0.9 elapsed and dt 0.3, it moves
        // by 0.2.
        dt = std::max(0.0, t.elapsedDelay - t.delay);
        t.elapsedDelay = t.delay;
        t.delayComplete = true;
        // On a first run DoGoto fires onPlay, after onStart; this one is for a replay that has
        // waited out its delay again.
        if (t.playedOnce && t.Fire(&TweenExtras::onPlay)) return true;
    }
    double toPosition = t.position;
    int toLoops = t.completedLoops;
    if (t.duration <= kTimeSlack) {
        toPosition = 0;
        toLoops = t.loops == -1 ? t.completedLoops + 1 : t.loops;
    } else {
        bool wasEndPosition = toPosition >= t.duration;
        toPosition += dt;
        if (toPosition + kTimeSlack >= t.duration && (t.loops == -1 || toLoops < t.loops)) {
            double n = std::floor((toPosition + kTimeSlack) / t.duration);
            if (t.loops != -1) n = std::min(n, static_cast<double>(t.loops - toLoops));
            n = std::min(n, 1e9);
            toPosition = std::max(0.0, toPosition - n * t.duration);
            toLoops += static_cast<int>(n);
        }
        // A tween resting on a loop end has that loop counted while its position is still the full
        // duration, so the division counts it twice. With duration 2, position 2, 1 of 3 loops
        // done and dt 0.5, the sum 2.5 gives position 0.5 and 2 loops, brought back to 1 here.
        if (wasEndPosition) --toLoops;
        if (t.loops != -1 && toLoops >= t.loops) toPosition = t.duration;
    }
    return DoGoto(t, toPosition, toLoops, UpdateMode::Update);
}

void Play(Tween& t) {
    if (t.isPlaying || t.isComplete) return;
    t.isPlaying = true;
    // Before the first frame or during a delay nothing fires here; onPlay then comes from DoGoto
    // or AdvanceGeneral.
    if (t.playedOnce && t.delayComplete) t.Fire(&TweenExtras::onPlay);
}

void Pause(Tween& t) {
    t.plainReady = false;
    if (!t.isPlaying) return;
    t.isPlaying = false;
    t.Fire(&TweenExtras::onPause);
}

void Rewind(Tween& t) {
    t.plainReady = false;
    bool wasPlaying = t.isPlaying;
    t.isPlaying = false;
    if (t.delay > 0) {
        t.elapsedDelay = 0;
        t.delayComplete = false;
    }
    if (t.position > 0 || t.completedLoops > 0 || !t.startupDone) {
        if (DoGoto(t, 0, 0, UpdateMode::Goto)) return;
        if (wasPlaying) t.Fire(&TweenExtras::onPause);
    }
}

void Restart(Tween& t) {
    t.plainReady = false;
    bool wasPaused = !t.isPlaying;
    t.isBackwards = false;
    Rewind(t);
    if (!t.Alive()) return;
    t.isPlaying = true;
    if (wasPaused && t.playedOnce && t.delayComplete) t.Fire(&TweenExtras::onPlay);
}

bool Complete(Tween& t) {
    t.plainReady = false;
    if (t.loops == -1 || t.isComplete) return false;
    // Goto mode skips onStart, onPlay and onStepComplete, but onUpdate and onComplete still fire.
    DoGoto(t, t.duration, t.loops, UpdateMode::Goto);
    if (!t.Alive()) return true;
    t.isPlaying = false;
    if (t.autoKill) Despawn(t, false);
    return true;
}

void Kill(Tween& t, bool complete) {
    if (!t.Alive()) return;
    if (complete) Complete(t);
    Despawn(t, false);
}

void Despawn(Tween& t, bool silent) {
    t.plainReady = false;
    if (!t.active) return;
    // The parent may have this tween cached for its plain frames, which take it to be alive.
    if (t.parent) t.parent->ForgetPlain();
    // Cleared before onKill runs, so that a Despawn from within that callback returns at once
    // instead of firing it again.
    t.active = false;
    t.isPlaying = false;
    Component* code = t.Has(&TweenExtras::onKill) ? t.code() : nullptr;
    // A dead tween leaves its owners' lists at once, so killing by target never walks past it.
    t.Unlink();
    if (t.tied) t.creator().Unlink();
    if (t.manager) t.manager->MarkDirty();
    // Never a callback for a tween whose target is gone: it would reach a destroyed object.
    if (!silent && !t.TargetLost() && t.Has(&TweenExtras::onKill)) {
        Callback keep = t.extras()->onKill;
        CreatorScope running(code);
        (*keep)();
    }
    // Nested tweens go after the sequence's own onKill, and are just as silent.
    if (t.isSequence) static_cast<Sequence&>(t).KillChildren(silent);
}

}  // namespace eng::detail
