#pragma once
// A timeline of nested tweens, intervals and callbacks. Nested tweens are owned and driven by the
// sequence: they read their start values the first time the timeline reaches them, and a Restart
// loop rewinds them (last to first) to those captured values before replaying.
#include <memory>
#include <vector>

#include "platform/tween/sequence_items.h"
#include "platform/tween/tween_core.h"

namespace eng::detail {

class Sequence : public Tween {
public:
    explicit Sequence(TweenManager* manager) : Tween(manager, true) { ease = Ease::Linear; }

    // One owner holds either a nested tween or a callback, so that an item stays small and the
    // timeline's items sit close together.
    struct Item {
        double start = 0;
        double end = 0;
        std::shared_ptr<const void> held;
        bool isCallback = false;
        bool dropped = false;  // its target died; the timeline goes on without it
        // Null for a callback.
        Tween* tween() const {
            return isCallback ? nullptr : const_cast<Tween*>(static_cast<const Tween*>(held.get()));
        }
        Callback callback() const {
            return isCallback ? std::static_pointer_cast<const std::function<void()>>(held) : nullptr;
        }
    };

    // Building; each logs a warning and changes nothing when the sequence or the tween cannot take it.
    bool CanBuild() const;
    bool CanNest(const Tween& t) const;
    // Places `t` (after its own delay) at `at`; Append is Insert at the duration, Join at the last insert
    // time.
    void Insert(double at, std::shared_ptr<Tween> t);
    void Prepend(std::shared_ptr<Tween> t);
    void AppendInterval(double seconds);
    void PrependInterval(double seconds);
    void InsertCallback(double at, Callback cb);
    double lastInsertTime = 0;

    bool Startup() override;
    bool ApplyTween(double prevPosition, int prevCompletedLoops, int newCompletedSteps,
                    bool useInversePosition, UpdateMode mode) override;
    // The ordinary frame inside one nested tween takes a short cut (see the definition).
    bool StepPlain(double prevPosition) override;
    bool PlainFrame(double to) override;
    void KillChildren(bool silent);
    // A nested tween died or changed what its plain frames do (ease, OnUpdate): the next frame
    // checks the timeline afresh.
    void ForgetPlain() { plainItem_ = nullptr; }

    // The loop of this sequence being applied, for nested incremental tweens.
    int applyingLoop = 0;

private:
    bool ApplyInternalCycle(double fromPos, double toPos, UpdateMode mode, bool useInverse,
                            bool prevPosIsInverse, bool multiCycleStep);
    void Shift(double by);
    bool PlainChildMove(Tween& t, double to, UpdateMode mode) const;
    // Moves the item's tween to `gotoPos` as the forward pass does; true when the sequence died.
    // `plain` tells whether the move was a plain one.
    bool MoveChild(Item& it, double gotoPos, UpdateMode mode, bool* plain = nullptr);
    // Drops an item whose tween died; true when nothing is left and the sequence died with it.
    bool Drop(Item& item);

    // Items do not move once the sequence has started (nothing is added after that).
    InlineItems<Item, 4> items_;
    // Forward passes from `cursorFrom_` on skip the first `cursor_` items: each is dropped or ended
    // before that position (items are sorted by start; a later position skips them all the more).
    size_t cursor_ = 0;
    double cursorFrom_ = 0;
    // Set by a plain frame inside the item `plainItem_`: from position `plainFrom_` up to (not including)
    // `plainUntil_` (its end or the next item's start) the next plain frames move that item alone,
    // as a plain move, with nothing else to check. Any other move of the timeline, a dropped item or
    // a nested tween that dies or changes its ease or OnUpdate clears it: while it is set, the item's
    // tween is alive and a float tween's short cut (plainFloat_) holds.
    Item* plainItem_ = nullptr;  // items do not move once the sequence has started
    double plainFrom_ = 0;
    double plainUntil_ = 0;
    bool plainLast_ = false;
    PlainFloat plainFloat_;  // the cached item's, when its tween is a float tween
};

}  // namespace eng::detail
