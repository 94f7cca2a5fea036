// What the game asks of an animator: playing and fading to states, parameters, the state now, listeners.
#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/anim/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"

namespace eng {

// The index is valid in parameters_ as well. Testing bound_ too lets a controller that has
// parameters but no states still answer. An unknown name gives -1 and is logged once per animator,
// since warned_ survives a recompile.
int Animator::Parameter(std::string_view name, bool warn) const {
    if (!EnsureCompiled() && !bound_) return -1;
    int i = bound_->FindParameter(name);
    if (i < 0 && warn && std::find(warned_.begin(), warned_.end(), name) == warned_.end()) {
        warned_.emplace_back(name);
        LogWarning("Animator on " + gameObject()->name() + ": no parameter " + std::string(name));
    }
    return i;
}

// All parameter kinds are stored as floats, and the declared type is not checked here. An unknown
// name changes nothing.
void Animator::SetFloat(std::string_view name, float value) {
    int i = Parameter(name, true);
    if (i >= 0) parameters_[static_cast<size_t>(i)] = value;
}

float Animator::GetFloat(std::string_view name) const {
    int i = Parameter(name, true);
    return i >= 0 ? parameters_[static_cast<size_t>(i)] : 0.f;
}

// Asks without the warning, so probing for an optional parameter leaves the log quiet.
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
    // During a fade current_ is already the destination, so playing that state cuts the fade short
    // and keeps its time. An explicit time skips this branch and restarts the state, even if it is
    // the one playing.
    if (normalizedTime == kKeepTime && s == current_.state) {
        if (fade_ != Fade::None) EndFade();  // already the state: show it alone now
        return;
    }
    // kKeepTime is minus infinity and must not reach the playhead, so a newly started state gets 0
    // instead.
    BeginState(s, normalizedTime == kKeepTime ? 0.0 : static_cast<double>(normalizedTime), 0);
}

void Animator::CrossFade(std::string_view state, float seconds, int layer, float normalizedTimeOffset) {
    if (layer != 0 || !EnsureCompiled()) return;
    int s = bound_->FindState(state);
    if (s < 0) {
        LogWarning("Animator on " + gameObject()->name() + ": no state " + std::string(state));
        return;
    }
    // Lets the game repeat the same call every frame without restarting the fade; the new seconds
    // and offset are ignored. Once the fade is over, the same call fades into a fresh start of the
    // state.
    if (fade_ != Fade::None && s == current_.state) return;  // the fade to it goes on
    BeginState(s, normalizedTimeOffset, seconds);
}

// Returns a reference, hence the static empty string. Otherwise it refers to the name inside the
// controller's definition, so copy it if it must outlive that controller.
const std::string& Animator::currentStateName() const {
    static const std::string kNone;
    if (!EnsureCompiled() || current_.state < 0) return kNone;
    return states_[static_cast<size_t>(current_.state)].def->name;
}

// Not wrapped: 2.25 on a state started at 0 means two full passes and a quarter of the third.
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
    // For a blend tree this follows the blend parameter, so it can change from frame to frame.
    info.length = static_cast<float>(StateLength(s));
    // The state's own speed only, without its speed parameter or the player's speed.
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
    // An exit listener stored under id 3 is handed out as -3, and RemoveStateListener turns it
    // back into 3. Zero stays zero and matches neither list.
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
