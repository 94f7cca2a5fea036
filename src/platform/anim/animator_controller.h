#pragma once
// An animator controller, built in code and shared by the animators that use it: parameters (float, int,
// bool, trigger), states that play a clip or a 1-D blend tree of clips over a float parameter, and
// transitions between them (conditions on parameters, exit time, cross-fade duration). One layer.
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/animation_clip.h"

namespace eng {

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultValue = 0;  // bools and triggers: 0 or 1
};

// If / IfNot test a bool or trigger; the others compare a float or int with the threshold.
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0;
};

struct AnimatorStateTransition {
    std::string destination;
    std::vector<AnimatorCondition> conditions;  // all must hold; triggers they test are consumed
    bool hasExitTime = false;
    float exitTime = 1;     // normalized time of the source state (each loop, for a looping state below 1)
    float duration = 0.1f;  // cross-fade, seconds
    float offset = 0;       // normalized time at which the destination starts
    bool canTransitionToSelf = false;  // any-state transitions only

    AnimatorStateTransition& When(std::string parameter, AnimatorConditionMode mode, float threshold = 0);
    AnimatorStateTransition& OnTrigger(std::string trigger) {
        return When(std::move(trigger), AnimatorConditionMode::If);
    }
    AnimatorStateTransition& ExitTime(float normalized) {
        hasExitTime = true, exitTime = normalized;
        return *this;
    }
    AnimatorStateTransition& Duration(float seconds) {
        duration = seconds;
        return *this;
    }
    AnimatorStateTransition& Offset(float normalized) {
        offset = normalized;
        return *this;
    }
};

struct BlendTreeChild {
    ClipPtr clip;
    float threshold = 0;
};

struct AnimatorState {
    std::string name;
    ClipPtr clip;                          // a plain state ...
    std::string blendParameter;            // ... or a 1-D blend tree over this float parameter
    std::vector<BlendTreeChild> children;  // sorted by threshold
    float speed = 1;
    std::string speedParameter;  // optional float multiplying `speed`
    std::deque<AnimatorStateTransition> transitions;

    bool isBlendTree() const { return !children.empty(); }
    bool loops() const;
    AnimatorStateTransition& AddTransition(std::string destination);
};

class AnimatorController {
public:
    explicit AnimatorController(std::string name = {}) : name(std::move(name)) {}
    std::string name;

    // The first state added is the default state unless SetDefaultState names another.
    AnimatorState& AddState(std::string name, ClipPtr clip);
    AnimatorState& AddBlendTree(std::string name, std::string parameter,
                                std::vector<BlendTreeChild> children);
    AnimatorControllerParameter& AddParameter(std::string name, AnimatorControllerParameterType type,
                                              float defaultValue = 0);
    void AddFloat(std::string name, float value = 0) {
        AddParameter(std::move(name), AnimatorControllerParameterType::Float, value);
    }
    void AddInt(std::string name, int value = 0) {
        AddParameter(std::move(name), AnimatorControllerParameterType::Int, static_cast<float>(value));
    }
    void AddBool(std::string name, bool value = false) {
        AddParameter(std::move(name), AnimatorControllerParameterType::Bool, value ? 1.f : 0.f);
    }
    void AddTrigger(std::string name) {
        AddParameter(std::move(name), AnimatorControllerParameterType::Trigger);
    }
    // A transition checked from every state, before the state's own transitions.
    AnimatorStateTransition& AddAnyStateTransition(std::string destination);
    void SetDefaultState(std::string name) { defaultState_ = std::move(name); }

    const std::deque<AnimatorState>& states() const { return states_; }
    const std::deque<AnimatorStateTransition>& anyStateTransitions() const { return anyState_; }
    const std::vector<AnimatorControllerParameter>& parameters() const { return parameters_; }
    int FindState(std::string_view name) const;
    int FindParameter(std::string_view name) const;
    int defaultStateIndex() const;
    // Every distinct joint path the clips of the controller animate.
    std::vector<std::string> AnimatedPaths() const;

private:
    std::deque<AnimatorState> states_;
    std::deque<AnimatorStateTransition> anyState_;
    std::vector<AnimatorControllerParameter> parameters_;
    std::string defaultState_;
};

}  // namespace eng
