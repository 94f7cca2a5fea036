#include "platform/tween/sequence.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "platform/tween/tween_manager.h"

namespace eng::detail {

bool Sequence::CanBuild() const {
    if (!active) return false;
    if (parent) {
        LogWarning("Sequence: a nested sequence cannot be changed on its own");
        return false;
    }
    if (creationLocked || startupDone) {
        LogWarning("Sequence: cannot add to a sequence that has already started");
        return false;
    }
    return true;
}

bool Sequence::CanNest(const Tween& t) const {
    if (!t.active) {
        LogWarning("Sequence: cannot add a killed tween");
        return false;
    }
    if (&t == this) {
        LogWarning("Sequence: cannot add a sequence to itself");
        return false;
    }
    if (t.parent) {
        LogWarning("Sequence: the tween is already in a sequence");
        return false;
    }
    if (t.creationLocked || t.startupDone) {
        LogWarning("Sequence: cannot add a tween that has already started");
        return false;
    }
    return true;
}

void Sequence::Insert(double at, std::shared_ptr<Tween> t) {
    if (at < 0) at = 0;
    at += t->delay;
    lastInsertTime = at;
    if (t->loops == -1) {
        LogWarning("Sequence: a nested tween cannot loop forever; it plays once");
        t->loops = 1;
    }
    t->autoKill = false;
    t->delay = t->elapsedDelay = 0;
    t->delayComplete = true;
    t->isPlaying = false;
    t->parent = this;
    Item item;
    item.start = at;
    item.end = at + t->duration * t->loops;
    duration = std::max(duration, item.end);
    if (manager) manager->Nested(*t);  // it leaves the manager's list of root tweens
    item.held = std::move(t);
    items_.push_back(std::move(item));
}

void Sequence::Shift(double by) {
    for (auto& it : items_) {
        it.start += by;
        it.end += by;
    }
}

void Sequence::Prepend(std::shared_ptr<Tween> t) {
    if (t->loops == -1) t->loops = 1;  // Insert warns about it; the shift needs the finite length first
    double full = t->delay + t->duration * t->loops;
    duration += full;
    Shift(full);
    Insert(0, std::move(t));
}

void Sequence::AppendInterval(double seconds) {
    lastInsertTime = duration;
    duration += std::max(0.0, seconds);
}

void Sequence::PrependInterval(double seconds) {
    seconds = std::max(0.0, seconds);
    lastInsertTime = 0;
    duration += seconds;
    Shift(seconds);
}

void Sequence::InsertCallback(double at, Callback cb) {
    if (at < 0) at = 0;
    lastInsertTime = at;
    Item item;
    item.held = std::move(cb);
    item.isCallback = true;
    item.start = item.end = at;
    items_.push_back(std::move(item));
    duration = std::max(duration, at);
}

// GotoTime of a nested tween, paused, when the move is plain: the same, without the bookkeeping.
inline bool Sequence::PlainChildMove(Tween& t, double to, UpdateMode mode) const {
    bool plain = (mode == UpdateMode::Update) & (loopType != LoopType::Incremental) & !t.isPlaying &
                 (t.delay == 0) & t.delayComplete;
    return plain && IsPlainMove(t, to);
}

bool Sequence::MoveChild(Item& it, double gotoPos, UpdateMode mode, bool* plain) {
    Tween& t = *it.tween();
    t.isBackwards = false;
    bool isPlain = PlainChildMove(t, gotoPos, mode);
    if (plain) *plain = isPlain;
    if (isPlain ? !t.Alive() || t.PlainFrame(gotoPos) : GotoTime(t, gotoPos, false, mode))
        return !active || Drop(it);
    return false;
}

// A plain frame (see IsPlainMove) of a linear timeline whose move stays inside the one item at the
// cursor, with the next item starting later: exactly what ApplyTween's forward pass would do, that
// item alone, without the pass's loop and direction bookkeeping.
bool Sequence::StepPlain(double prevPosition) {
    if (ease != Ease::Linear || cursor_ >= items_.size() || prevPosition < cursorFrom_)
        return Tween::StepPlain(prevPosition);
    size_t i = cursor_;
    Item& it = items_[i];
    bool inside =
        it.tween() && !it.dropped && it.start <= position && it.end > prevPosition && position < it.end;
    bool last = i + 1 == items_.size();
    bool nextLater = last || (!items_[i + 1].dropped && items_[i + 1].start > position);
    if (!inside || !nextLater) return Tween::StepPlain(prevPosition);
    if (!Alive()) return true;
    applyingLoop = 0;
    bool plain = false;
    if (MoveChild(it, std::max(0.0, position - it.start), UpdateMode::Update, &plain)) return true;
    if (!active) return !last;
    if (plain && !it.dropped) {
        // The same conditions hold on the next frames until the item ends or the next one starts.
        plainItem_ = &it;
        plainFrom_ = position;
        // Short of the item's plain moves' bound (BeforeLoopEnd) by a further margin, so that
        // whatever the rounding of `position - start`, a frame below it is a plain move of the item.
        Tween& t = *it.tween();
        double plainEnd = it.start + SurelyBeforeLoopEnd(t);
        plainUntil_ = std::min(last ? it.end : std::min(it.end, items_[i + 1].start), plainEnd);
        plainLast_ = last;
        plainFloat_ = t.PlainFloatData();
    }
    return false;
}

// Between the cached bounds the checks of StepPlain all hold: the timeline only moved forward by plain
// frames since (any other move clears the cache), and the item's tween is still in the state of a
// plain move (only the timeline's own passes change it). What is left: its own end, and its life.
bool Sequence::PlainFrame(double to) {
    double prev = position;
    position = to;
    bool cached = plainItem_ && prev >= plainFrom_ && to > plainFrom_ && to < plainUntil_;
    if (!cached || ease != Ease::Linear) {
        if (StepPlain(prev)) return true;
        return Fire(&TweenExtras::onUpdate);
    }
    // Alive, as its callers have made sure (the manager's plain frame, or a parent's move of an item
    // that is alive).
    Item& it = *plainItem_;
    Tween& t = *it.tween();
    double at = to - it.start;  // above 0: the cache was set at a position past the item's start
    applyingLoop = 0;
    bool last = plainLast_;
    bool childDead;
    if (plainFloat_.setter && SetPlainFloat(plainFloat_, t, at))
        // The cache still set: nothing killed the item or this sequence, nor gave the item an OnUpdate.
        childDead = plainItem_ ? false : !t.Alive() || t.Fire(&TweenExtras::onUpdate);
    else
        childDead = t.PlainFrame(at);
    if (childDead ? !active || Drop(it) : !last && !active) return true;
    return Fire(&TweenExtras::onUpdate);
}

bool Sequence::Startup() {
    startupDone = true;
    creationLocked = true;
    // Stable insertion sort by start time: items at the same time keep the order they were added in
    // (later ones win on a shared property), and nothing is allocated mid-frame.
    for (size_t i = 1; i < items_.size(); ++i)
        for (size_t j = i; j > 0 && items_[j - 1].start > items_[j].start; --j)
            std::swap(items_[j - 1], items_[j]);
    cursor_ = 0;
    cursorFrom_ = 0;
    plainItem_ = nullptr;
    if (relative)
        for (auto& it : items_)
            if (Tween* t = it.tween(); t && !t->startupDone) t->relative = true;
    return !TargetLost();
}

void Sequence::KillChildren(bool silent) {
    for (size_t i = 0; i < items_.size(); ++i)
        if (Tween* t = items_[i].tween()) Despawn(*t, silent);
}

bool Sequence::Drop(Item& item) {
    item.dropped = true;
    plainItem_ = nullptr;
    Despawn(*item.tween(), true);
    for (auto& it : items_)
        if (it.isCallback || !it.dropped) return false;
    Despawn(*this, true);
    return true;
}

bool Sequence::ApplyTween(double prevPosition, int prevCompletedLoops, int newCompletedSteps,
                          bool useInversePosition, UpdateMode mode) {
    plainItem_ = nullptr;  // the passes below may move the cursor and turn nested tweens round
    if (!Alive()) return true;
    // The sequence's own ease warps its timeline.
    double prevPos = prevPosition;
    double newPos = position;
    if (ease != Ease::Linear && duration > 0) {
        prevPos = duration *
                  Evaluate(ease, static_cast<float>(prevPos / duration), overshootOrAmplitude(), period());
        newPos = duration *
                 Evaluate(ease, static_cast<float>(newPos / duration), overshootOrAmplitude(), period());
    }
    double from = 0, to = 0;
    bool prevPosIsInverse = HasLoops() && loopType == LoopType::Yoyo &&
                            (prevPos < duration ? prevCompletedLoops % 2 != 0 : prevCompletedLoops % 2 == 0);
    if (isBackwards) prevPosIsInverse = !prevPosIsInverse;

    if (newCompletedSteps > 0) {
        int loopsBefore = completedLoops;
        double positionBefore = position;
        if (mode == UpdateMode::Update) {
            // Finish every loop that ended since the last step, in its own direction.
            from = prevPos;
            for (int cycle = 0; cycle < newCompletedSteps; ++cycle) {
                if (cycle > 0)
                    from = to;
                else if (prevPosIsInverse && !isBackwards)
                    from = duration - from;
                to = prevPosIsInverse ? 0 : duration;
                applyingLoop = prevCompletedLoops + cycle;
                if (ApplyInternalCycle(from, to, mode, useInversePosition, prevPosIsInverse, true))
                    return true;
                if (loopType == LoopType::Yoyo) prevPosIsInverse = !prevPosIsInverse;
            }
            // A callback moved the sequence (Goto, Restart, Complete): that move already applied everything.
            if (loopsBefore != completedLoops || positionBefore != position) return !active;
        } else {
            if (loopType == LoopType::Yoyo && newCompletedSteps % 2 != 0) {
                prevPosIsInverse = !prevPosIsInverse;
                prevPos = duration - prevPos;
            }
            newCompletedSteps = 0;
        }
    }
    // Landed exactly on a loop end (or the very end): the loop above applied it. The next step
    // starts the new loop from its beginning, below.
    if (newCompletedSteps > 0 && position >= duration) return false;
    bool leavesLoopEnd = mode == UpdateMode::Update && newCompletedSteps == 0 && prevPosition >= duration &&
                         prevCompletedLoops > 0 && position < duration;
    if (leavesLoopEnd) {
        prevPosIsInverse = useInversePosition != isBackwards;
        to = duration;
    }
    if (newCompletedSteps > 0 || leavesLoopEnd) {
        from = useInversePosition ? duration : 0;
        // Restart: rewind every nested tween, last to first, to the start values it captured.
        if (loopType == LoopType::Restart && to > 0 &&
            ApplyInternalCycle(duration, 0, UpdateMode::Goto, false, false, false))
            return true;
    } else {
        from = useInversePosition ? duration - prevPos : prevPos;
    }
    applyingLoop = LoopsBefore();
    return ApplyInternalCycle(from, useInversePosition ? duration - newPos : newPos, mode, useInversePosition,
                              prevPosIsInverse, false);
}

bool Sequence::ApplyInternalCycle(double fromPos, double toPos, UpdateMode mode, bool useInverse,
                                  bool prevPosIsInverse, bool multiCycleStep) {
    bool wasPlaying = isPlaying;  // a callback pausing the sequence stops the pass
    int count = static_cast<int>(items_.size());
    if (toPos < fromPos) {
        for (int i = count - 1; i >= 0; --i) {
            if (!active) return true;
            if (!isPlaying && wasPlaying) return false;
            Item& it = items_[static_cast<size_t>(i)];
            if (it.dropped || it.end < toPos || it.start > fromPos) continue;
            if (it.isCallback) {
                // Half-open like the forward pass: a callback on a frame boundary fires once.
                if (mode == UpdateMode::Update && prevPosIsInverse && it.start < fromPos &&
                    Fire(it.callback()))
                    return true;
                continue;
            }
            Tween& t = *it.tween();
            if (!t.startupDone) continue;  // never reached, nothing to take back
            t.isBackwards = true;
            if (GotoTime(t, std::max(0.0, toPos - it.start), false, mode)) {
                if (!active) return true;
                if (Drop(it)) return true;
                continue;
            }
            if (multiCycleStep && t.isSequence) {
                static_cast<Sequence&>(t).plainItem_ = nullptr;  // moved here, not by a pass of its own
                // A nested sequence must sit at the right end for its callbacks to fire on the next pass.
                if (position <= 0 && completedLoops == 0) {
                    t.position = 0;
                } else {
                    bool toZero =
                        completedLoops == 0 || (isBackwards && (completedLoops < loops || loops == -1));
                    if (t.isBackwards) toZero = !toZero;
                    if (useInverse) toZero = !toZero;
                    if (isBackwards && !useInverse && !prevPosIsInverse) toZero = !toZero;
                    t.position = toZero ? 0 : t.duration;
                }
            }
        }
    } else {
        int first = fromPos >= cursorFrom_ ? static_cast<int>(cursor_) : 0;
        if (first > 0 && !active) return true;
        bool inPrefix = true;
        for (int i = first; i < count; ++i) {
            if (!active) return true;
            if (!isPlaying && wasPlaying) return false;
            Item& it = items_[static_cast<size_t>(i)];
            bool ended =
                it.dropped || (it.start > 0 && it.end <= fromPos) || (it.start <= 0 && it.end < fromPos);
            if (inPrefix && ended) {
                cursor_ = static_cast<size_t>(i) + 1;
                cursorFrom_ = fromPos;
            }
            inPrefix = inPrefix && ended;
            if (ended) continue;
            // Sorted by start: nothing after this one has begun either.
            if (it.start > toPos) break;
            if (it.isCallback) {
                bool fire = (!isBackwards && !useInverse && !prevPosIsInverse) ||
                            (isBackwards && useInverse && !prevPosIsInverse);
                if (mode == UpdateMode::Update && fire && Fire(it.callback())) return true;
                continue;
            }
            double gotoPos = std::max(0.0, toPos - it.start);
            // Passed entirely in this step: it still gets its end values (and its OnComplete).
            if (toPos >= it.end) gotoPos = std::max(gotoPos, it.tween()->FullDuration());
            if (MoveChild(it, gotoPos, mode)) return true;
        }
    }
    return false;
}

}  // namespace eng::detail
