#include "platform/anim/animator.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/core/game_object.h"
#include "platform/core/log.h"

namespace eng {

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
    for (auto& p : c.parameters()) parameters_.push_back(p.defaultValue);
    rig_.SetPaths(c.AnimatedPaths());
    for (const AnimatorState& def : c.states()) {
        State s{&def, {}, c.FindParameter(def.blendParameter), c.FindParameter(def.speedParameter), {}};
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

void Animator::Rebind() {
    compileWanted_ = true;
    EnsureCompiled();
}

int Animator::Parameter(std::string_view name, bool warn) const {
    if (!EnsureCompiled() && !bound_) return -1;
    int i = bound_->FindParameter(name);
    if (i < 0 && warn && std::find(warned_.begin(), warned_.end(), name) == warned_.end()) {
        warned_.emplace_back(name);
        LogWarning("Animator on " + gameObject()->name() + ": no parameter " + std::string(name));
    }
    return i;
}

void Animator::SetFloat(std::string_view name, float value) {
    int i = Parameter(name, true);
    if (i >= 0) parameters_[static_cast<size_t>(i)] = value;
}

float Animator::GetFloat(std::string_view name) const {
    int i = Parameter(name, true);
    return i >= 0 ? parameters_[static_cast<size_t>(i)] : 0.f;
}

bool Animator::HasParameter(std::string_view name) const {
    return Parameter(name, false) >= 0;
}

bool Animator::HasState(int layer, std::string_view state) const {
    return layer == 0 && EnsureCompiled() && bound_->FindState(state) >= 0;
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    if (layer != 0 || !EnsureCompiled()) return;
    int s = bound_->FindState(state);
    if (s < 0) {
        LogWarning("Animator on " + gameObject()->name() + ": no state " + std::string(state));
        return;
    }
    if (normalizedTime == kKeepTime && s == current_.state) {
        if (fade_ != Fade::None) EndFade();  // already the state: show it alone now
        return;
    }
    BeginState(s, normalizedTime == kKeepTime ? 0.0 : static_cast<double>(normalizedTime), 0);
}

void Animator::CrossFade(std::string_view state, float seconds, int layer, float normalizedTimeOffset) {
    if (layer != 0 || !EnsureCompiled()) return;
    int s = bound_->FindState(state);
    if (s < 0) {
        LogWarning("Animator on " + gameObject()->name() + ": no state " + std::string(state));
        return;
    }
    if (fade_ != Fade::None && s == current_.state) return;  // the fade to it goes on
    BeginState(s, normalizedTimeOffset, seconds);
}

const std::string& Animator::currentStateName() const {
    static const std::string kNone;
    if (!EnsureCompiled() || current_.state < 0) return kNone;
    return states_[static_cast<size_t>(current_.state)].def->name;
}

float Animator::normalizedTime() const {
    return EnsureCompiled() ? static_cast<float>(current_.time) : 0.f;
}

bool Animator::IsInTransition(int layer) const {
    return layer == 0 && EnsureCompiled() && fade_ != Fade::None;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    AnimatorStateInfo info;
    info.layer = layer;
    if (layer != 0 || !EnsureCompiled() || current_.state < 0) return info;
    const State& s = states_[static_cast<size_t>(current_.state)];
    info.name = s.def->name;
    info.normalizedTime = static_cast<float>(current_.time);
    info.length = static_cast<float>(StateLength(s));
    info.speed = s.def->speed;
    info.loop = s.def->loops();
    return info;
}

int Animator::AddStateEnterListener(Object* owner, std::function<void(const AnimatorStateInfo&)> fn) {
    return enterListeners_.Add(owner, std::move(fn));
}

int Animator::AddStateExitListener(Object* owner, std::function<void(const AnimatorStateInfo&)> fn) {
    // Ids of the two lists never meet: exit ids are negative.
    int id = exitListeners_.Add(owner, std::move(fn));
    return id > 0 ? -id : 0;
}

void Animator::RemoveStateListener(int id) {
    if (id > 0) enterListeners_.Remove(id);
    if (id < 0) exitListeners_.Remove(-id);
}

std::string Animator::DescribeJson() const {
    nlohmann::json j;
    j["controller"] = controller ? controller->name : "";
    j["state"] = currentStateName();
    j["normalizedTime"] = normalizedTime();
    j["inTransition"] = IsInTransition();
    j["speed"] = speed;
    return j.dump();
}

}  // namespace eng
