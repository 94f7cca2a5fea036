#pragma once
// Base of the components the animation system advances once a frame (after Update and the frame routines,
// with the tweens, before LateUpdate): the animator and the legacy clip player. Marker handlers bound with
// BindEvent are owned by the player, or by the owner object given, and never run once it is destroyed.
#include <functional>
#include <string>

#include "platform/anim/animation_clip.h"
#include "platform/anim/owned_callbacks.h"
#include "platform/core/component.h"

namespace eng {

class AnimationPlayer : public Component {
public:
    ~AnimationPlayer() override;

    // Playback rate of the whole player (0 freezes it; its markers wait).
    float speed = 1;
    // Advance on the unscaled clock (for menus shown while the game is paused).
    bool unscaledTime = false;

    // Handlers for markers naming `function`; several may be bound, they run in the order bound.
    int BindEvent(std::string function, std::function<void()> fn) {
        return BindEvent(nullptr, std::move(function), std::move(fn));
    }
    int BindEvent(std::string function, std::function<void(const AnimationEvent&)> fn) {
        return BindEvent(nullptr, std::move(function), std::move(fn));
    }
    int BindEvent(Object* owner, std::string function, std::function<void()> fn);
    int BindEvent(Object* owner, std::string function, std::function<void(const AnimationEvent&)> fn);
    void UnbindEvent(int id) { events_.Remove(id); }

    // Advances by `dt` seconds of its clock; the animation system calls it each frame.
    virtual void Advance(float dt) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Runs the handlers of a marker; answers false when this player was destroyed by one of them.
    bool FireEvent(const AnimationEvent& e);

private:
    OwnedCallbacks<const AnimationEvent&> events_{this};
    std::vector<std::string> unhandled_;  // functions already reported as having no handler
};

}  // namespace eng
