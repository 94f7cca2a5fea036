/*
 * Turns the shared controller into this animator's own tables: state and parameter names become
 * indices, clips are bound to the rig, and parameter values start at their defaults. The tables
 * point into the controller's definitions, which bound_ keeps alive. Queries go through
 * EnsureCompiled, so the work happens on first use; the joints are looked up later, by ResolveRig.
 */
#include "platform/anim/animator.h"


#include "platform/core/game_object.h"
#include "platform/core/log.h"

namespace eng {

// Assigning another controller triggers a compile; editing the same one in place does not and
// needs Rebind. The answer is also false for a controller without states, though its parameters
// are then usable.
bool Animator::EnsureCompiled() const {
    if (bound_ != controller || compileWanted_) const_cast<Animator*>(this)->Compile();
    return bound_ && !states_.empty();
}

void Animator::Compile() {
    if (rigResolved_) rig_.Restore();  // the next rest pose is the model's own, not an animated one
    bound_ = controller;
    compileWanted_ = false;
    states_.clear(), anyState_.clear(), parameters_.clear(), notices_.clear();
    rigResolved_ = posed_ = false;
    fade_ = Fade::None;
    current_ = source_ = Playhead{};
    if (!bound_) {
        rig_.SetPaths({});
        return;
    }
    const AnimatorController& c = *bound_;
    // Same order as the controller's list, so an index from FindParameter fits both.
    for (auto& p : c.parameters()) parameters_.push_back(p.defaultValue);
    rig_.SetPaths(c.AnimatedPaths());
    for (const AnimatorState& def : c.states()) {
        State s{&def, {}, c.FindParameter(def.blendParameter), c.FindParameter(def.speedParameter), {}};
        // One motion per child, in child order, because BlendPair's indices pick from both lists.
        if (def.isBlendTree())
            for (auto& child : def.children) s.motions.push_back(rig_.BindClip(child.clip));
        else
            s.motions.push_back(rig_.BindClip(def.clip));
        states_.push_back(std::move(s));
    }
    for (size_t i = 0; i < states_.size(); ++i)
        states_[i].transitions = CompileTransitions(states_[i].def->transitions);
    anyState_ = CompileTransitions(c.anyStateTransitions());
    for (Pose* p : {&target_, &sourcePose_, &scratch_, &snapshot_, &output_}) rig_.PrepareScratch(*p);
    notices_.reserve(8);
    current_.state = c.defaultStateIndex();
    if (current_.state >= 0) Notify(true, current_);
}

std::vector<Animator::Transition> Animator::CompileTransitions(
    const std::deque<AnimatorStateTransition>& list) const {
    std::vector<Transition> out;
    for (const AnimatorStateTransition& def : list) {
        Transition t{&def, bound_->FindState(def.destination), {}};
        if (t.destination < 0) {
            LogWarning("Animator " + bound_->name + ": a transition leads to the unknown state " +
                       def.destination);
            continue;
        }
        for (auto& c : def.conditions)
            t.conditions.push_back({c.mode, bound_->FindParameter(c.parameter), c.threshold});
        out.push_back(std::move(t));
    }
    return out;
}

void Animator::ResolveRig() {
    std::vector<std::string> missing;
    rig_.Resolve(transform(), &missing);
    rigResolved_ = true;
    output_ = rig_.rest();
    for (auto& path : missing) LogWarning("Animator on " + gameObject()->name() + ": no joint at " + path);
}

// Parameters fall back to their defaults and play restarts in the default state, even if the
// controller is the same.
void Animator::Rebind() {
    compileWanted_ = true;
    EnsureCompiled();
}

}  // namespace eng
