// The animator's transitions: conditions on parameters, exit times, the any-state list.
#include <cmath>

#include "platform/anim/animator.h"

namespace eng {

// Every condition must hold, and an empty list holds, which leaves such a transition to its exit
// time alone. Parameters of all types are stored as floats, so If and IfNot test against zero. A
// negative parameter index reads as 0: If fails on it, IfNot holds.
bool Animator::ConditionsHold(const Transition& t) const {
    for (const Condition& c : t.conditions) {
        float v = c.parameter >= 0 ? parameters_[static_cast<size_t>(c.parameter)] : 0.f;
        bool ok = false;
        switch (c.mode) {
            case AnimatorConditionMode::If:
                ok = v != 0;
                break;
            case AnimatorConditionMode::IfNot:
                ok = v == 0;
                break;
            case AnimatorConditionMode::Greater:
                ok = v > c.threshold;
                break;
            case AnimatorConditionMode::Less:
                ok = v < c.threshold;
                break;
            case AnimatorConditionMode::Equals:
                ok = v == c.threshold;
                break;
            case AnimatorConditionMode::NotEqual:
                ok = v != c.threshold;
                break;
        }
        if (!ok) return false;
    }
    return true;
}

bool Animator::ExitReached(const Playhead& p, float exitTime) const {
    const State& s = states_[static_cast<size_t>(p.state)];
    // Times count passes of the state. Here the answer stays true once the time is reached, so
    // conditions that turn true later can still take the transition. In the looping case below,
    // exitTime 0.75 with a frame from 1.7 to 1.8 gives floor(0.95) = 0 < floor(1.05) = 1, true for
    // that frame only.
    if (!s.def->loops() || exitTime >= 1) return p.time >= exitTime;
    // Below one on a looping state: the point is passed once per loop.
    return std::floor(p.lastTime - exitTime) < std::floor(p.time - exitTime);
}

void Animator::TakeTransitions() {
    auto holds = [this](const Transition& t) {
        const AnimatorStateTransition& d = *t.def;
        // A transition without conditions waits for the end of its state.
        bool exit = d.hasExitTime || t.conditions.empty();
        if (exit && !ExitReached(current_, d.hasExitTime ? d.exitTime : 1.f)) return false;
        return ConditionsHold(t);
    };
    const Transition* taken = nullptr;
    // Any-state transitions go before the state's own, and in both lists the first that holds
    // wins, so list order is priority.
    for (const Transition& t : anyState_)
        if ((t.destination != current_.state || t.def->canTransitionToSelf) && holds(t)) {
            taken = &t;
            break;
        }
    if (!taken)
        for (const Transition& t : states_[static_cast<size_t>(current_.state)].transitions)
            if (holds(t)) {
                taken = &t;
                break;
            }
    if (!taken) return;
    // Only the taken transition uses up its triggers; those named by transitions that failed or
    // were not reached stay set for a later frame.
    for (const Condition& c : taken->conditions)
        if (c.parameter >= 0 && bound_->parameters()[static_cast<size_t>(c.parameter)].type ==
                                    AnimatorControllerParameterType::Trigger)
            parameters_[static_cast<size_t>(c.parameter)] = 0;
    BeginState(taken->destination, taken->def->offset, taken->def->duration);
}

}  // namespace eng
