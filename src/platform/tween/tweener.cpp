/*
 * Wraps the shared stepping around a subclass's Capture and ApplyAt: Startup reads the start
 * values, then ApplyTween turns the position into normalized time and a number of whole changes to
 * add.
 */
#include "platform/tween/tweener.h"

#include "platform/tween/sequence.h"

namespace eng::detail {

bool Tweener::Startup() {
    startupDone = true;
    if (TargetLost()) return false;
    Capture();
    return true;
}

bool Tweener::ApplyTween(double, int, int, bool useInversePosition, UpdateMode) {
    if (!Alive()) return true;
    double at = useInversePosition ? duration - position : position;
    float u =
        duration > 0 ? static_cast<float>(at / duration) : (completedLoops > 0 || isComplete ? 1.f : 0.f);
    int increments = 0;
    if (loopType == LoopType::Incremental) increments = LoopsBefore();
    // Each pass of an incremental sequence adds all the loops of its item: 3 incremental loops
    // with applyingLoop at 2 add 6 changes.
    if (parent && parent->loopType == LoopType::Incremental)
        increments += (loopType == LoopType::Incremental ? loops : 1) * parent->applyingLoop;
    ApplyAt(u, increments);
    return !Alive();  // a setter may have destroyed the target
}

}  // namespace eng::detail
