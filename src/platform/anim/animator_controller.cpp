/*
 * Builds the controller's description and answers lookups on it. States and transitions refer to
 * each other by name, so they can be added in any order; the names are resolved to indices when an
 * animator compiles the controller. States and transitions sit in deques, so the references
 * returned for chaining stay valid as more are appended.
 */
#include "platform/anim/animator_controller.h"

#include <algorithm>

namespace eng {

AnimatorStateTransition& AnimatorStateTransition::When(std::string parameter, AnimatorConditionMode mode,
                                                       float threshold) {
    conditions.push_back({mode, std::move(parameter), threshold});
    return *this;
}

// A blend tree has no clip of its own, so its first child decides, the one with the lowest
// threshold after AddBlendTree's sort.
bool AnimatorState::loops() const {
    if (clip) return clip->loop;
    return !children.empty() && children.front().clip && children.front().clip->loop;
}

AnimatorStateTransition& AnimatorState::AddTransition(std::string destination) {
    transitions.emplace_back();
    transitions.back().destination = std::move(destination);
    return transitions.back();
}

// Duplicate names are accepted, but FindState returns the first match.
AnimatorState& AnimatorController::AddState(std::string name, ClipPtr clip) {
    states_.emplace_back();
    states_.back().name = std::move(name);
    states_.back().clip = std::move(clip);
    return states_.back();
}

AnimatorState& AnimatorController::AddBlendTree(std::string name, std::string parameter,
                                                std::vector<BlendTreeChild> children) {
    // BlendPair needs ascending thresholds: children given at 6, 0, 2 are stored as 0, 2, 6. Equal
    // thresholds keep the order given.
    std::stable_sort(children.begin(), children.end(), [](const BlendTreeChild& a, const BlendTreeChild& b) {
        return a.threshold < b.threshold;
    });
    AnimatorState& s = AddState(std::move(name), nullptr);
    s.blendParameter = std::move(parameter);
    s.children = std::move(children);
    return s;
}

AnimatorControllerParameter& AnimatorController::AddParameter(std::string name,
                                                              AnimatorControllerParameterType type,
                                                              float defaultValue) {
    // Declaring a name again overwrites its entry in place, so its index stays the same. The
    // returned reference may dangle after a new parameter is added, because the vector can
    // reallocate.
    for (auto& p : parameters_)
        if (p.name == name) return p = {std::move(name), type, defaultValue};
    parameters_.push_back({std::move(name), type, defaultValue});
    return parameters_.back();
}

AnimatorStateTransition& AnimatorController::AddAnyStateTransition(std::string destination) {
    anyState_.emplace_back();
    anyState_.back().destination = std::move(destination);
    return anyState_.back();
}

int AnimatorController::FindState(std::string_view name) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindParameter(std::string_view name) const {
    for (size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == name) return static_cast<int>(i);
    return -1;
}

// An unknown default name falls back to the first state without a warning; -1 means there are no
// states.
int AnimatorController::defaultStateIndex() const {
    if (states_.empty()) return -1;
    int named = defaultState_.empty() ? -1 : FindState(defaultState_);
    return named >= 0 ? named : 0;
}

// Paths come in order of first use, and a path shared by several clips is listed once.
std::vector<std::string> AnimatorController::AnimatedPaths() const {
    std::vector<std::string> paths;
    auto addClip = [&paths](const ClipPtr& clip) {
        if (!clip) return;
        for (auto& t : clip->tracks)
            if (std::find(paths.begin(), paths.end(), t.path) == paths.end()) paths.push_back(t.path);
    };
    for (auto& s : states_) {
        addClip(s.clip);
        for (auto& c : s.children) addClip(c.clip);
    }
    return paths;
}

}  // namespace eng
