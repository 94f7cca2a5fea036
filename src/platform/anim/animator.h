#pragma once
// Plays an animator controller on the joints below its object: named states, cross-fades that blend the
// joint poses over a time in seconds, parameters, transitions, state enter / exit listeners and clip
// markers. The animator reads its controller when first used after `controller` is set (or on Rebind) and
// finds its joints at its first frame, so a model may be built after the animator is added.
//
// Enter and exit listeners run in the animator's frame, after the change: a Play or CrossFade of the game
// is reported in the same frame. A state is entered when it starts playing and left when it stops being
// shown (at the end of the cross-fade out of it, or at once when replaced without one).
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/animation_player.h"
#include "platform/anim/animator_controller.h"
#include "platform/anim/animator_state_info.h"
#include "platform/anim/pose_rig.h"

namespace eng {

class Animator : public AnimationPlayer {
public:
    // Play's normalized time meaning "keep the state's time if it is already playing, else start it".
    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

    const char* TypeName() const override { return "Animator"; }
    std::string DescribeJson() const override;

    std::shared_ptr<AnimatorController> controller;
    // Off: tracks of the animated object itself ("") are ignored, the game places the object.
    bool applyRootMotion = true;

    // Switches to `state` at once. Layer 0 is the only layer.
    void Play(std::string_view state, int layer = 0, float normalizedTime = kKeepTime);
    // Blends from what is shown now to `state` (started at `normalizedTimeOffset`) over `seconds`. A fade
    // already heading to `state` goes on; a state fades into a fresh start of itself.
    void CrossFade(std::string_view state, float seconds, int layer = 0, float normalizedTimeOffset = 0);

    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    int GetInteger(std::string_view name) const { return static_cast<int>(std::lround(GetFloat(name))); }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1.f : 0.f); }
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    // A trigger stays set until a transition that tests it is taken, or it is reset.
    void SetTrigger(std::string_view name) { SetFloat(name, 1); }
    void ResetTrigger(std::string_view name) { SetFloat(name, 0); }
    bool HasParameter(std::string_view name) const;
    bool HasState(int layer, std::string_view state) const;

    // The state playing now (the destination during a cross-fade); empty without a controller.
    const std::string& currentStateName() const;
    float normalizedTime() const;
    bool IsInTransition(int layer = 0) const;
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;

    int AddStateEnterListener(Object* owner, std::function<void(const AnimatorStateInfo&)> fn);
    int AddStateExitListener(Object* owner, std::function<void(const AnimatorStateInfo&)> fn);
    void RemoveStateListener(int id);

    // Reads the controller again and finds the joints again (after the model or the controller changed).
    void Rebind();
    void Advance(float dt) override;

private:
    struct Condition {
        AnimatorConditionMode mode;
        int parameter;
        float threshold;
    };
    struct Transition {
        const AnimatorStateTransition* def;
        int destination;
        std::vector<Condition> conditions;
    };
    struct State {
        const AnimatorState* def;
        std::vector<BoundClip> motions;  // one clip, or the blend tree's children
        int blendParameter = -1, speedParameter = -1;
        std::vector<Transition> transitions;
    };
    struct Playhead {
        int state = -1;
        double time = 0, lastTime = 0;  // normalized, unwrapped
        bool fresh = true;              // its first frame: a marker at the start time fires too
    };
    struct Notice {
        bool enter;
        int state;
        float normalizedTime;
    };
    enum class Fade { None, FromState, FromSnapshot };

    bool EnsureCompiled() const;
    void Compile();
    std::vector<Transition> CompileTransitions(const std::deque<AnimatorStateTransition>& list) const;
    void ResolveRig();
    int Parameter(std::string_view name, bool warn) const;
    void BeginState(int state, double normalizedTime, float fadeSeconds);
    void EndFade();
    void Notify(bool enter, const Playhead& p);
    // Blend tree children and weight of the second one for the state's parameter now.
    void BlendPair(const State& s, size_t& a, size_t& b, float& t) const;
    double StateLength(const State& s) const;
    void AdvancePlayhead(Playhead& p, float step);
    bool FireMarkers(const Playhead& p, uint32_t serial);
    bool ConditionsHold(const Transition& t) const;
    bool ExitReached(const Playhead& p, float exitTime) const;
    void TakeTransitions();
    bool DispatchNotices();
    void SampleState(const Playhead& p, Pose& out);
    void ComputePose();

    // Mutable: reading a parameter or the state compiles the controller on first use.
    mutable std::shared_ptr<AnimatorController> bound_;
    mutable bool compileWanted_ = false;
    std::vector<State> states_;
    std::vector<Transition> anyState_;
    std::vector<float> parameters_;
    mutable std::vector<std::string> warned_;
    PoseRig rig_;
    bool rigResolved_ = false, posed_ = false;
    Playhead current_, source_;
    Fade fade_ = Fade::None;
    float fadeElapsed_ = 0, fadeDuration_ = 0;
    uint32_t serial_ = 0;
    std::vector<Notice> notices_;
    Pose target_, sourcePose_, scratch_, snapshot_, output_;
    OwnedCallbacks<const AnimatorStateInfo&> enterListeners_{this}, exitListeners_{this};
};

}  // namespace eng
