#pragma once
// A component attached to a GameObject, with the lifecycle calls of a managed engine:
// Awake, OnEnable, Start (before the first update), FixedUpdate, Update, LateUpdate,
// OnDisable, OnDestroy.
#include <cstdint>
#include <string>
#include <type_traits>

#include "platform/core/object.h"

namespace eng {

class GameObject;
class Transform;
class Engine;
class Registry;

class Component : public Object {
public:
    Component() { isComponent_ = true; }
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    // Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;
    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);

    // A short type name for tools (the driver's tree dump); derived classes may override.
    virtual const char* TypeName() const { return "Component"; }
    // Key values of the component for tools, as a JSON object text; empty when there is nothing to show.
    virtual std::string DescribeJson() const { return {}; }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Called after a parent change (world placement may have moved).
    virtual void OnTransformParentChanged() {}

private:
    friend class GameObject;
    friend class Engine;
    friend class Transform;
    friend class Registry;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool destroyed_ = false;      // OnDestroy ran (or the component never woke)
    bool wantsUpdates_ = true;
    uint8_t updateKinds_ = 7;                  // which of FixedUpdate / Update / LateUpdate it overrides
    int32_t registrySlots_[3] = {-1, -1, -1};  // its places in the engine's per-kind lists

protected:
    // Components that never need FixedUpdate / Update / LateUpdate (transforms, UI data) opt out of the
    // per-frame registry by calling this in their constructor.
    void NoFrameUpdates() { wantsUpdates_ = false; }
};

// The object as a component, or null when it is not one.
inline Component* AsComponent(Object* o) {
    return o && o->isComponent() ? static_cast<Component*>(o) : nullptr;
}

namespace detail {
// Which frame updates T overrides, found at compile time: the engine lists a component only for
// those, so no frame calls an empty FixedUpdate or LateUpdate. Where it cannot tell (a final class,
// an override T keeps private) it assumes an override.
template <class T>
struct FrameHooks : T {
    template <class M>
    static constexpr bool Own() {
        return !std::is_same_v<M, void (Component::*)()>;
    }
    static constexpr unsigned Kinds() {
        unsigned k = 0;
        if constexpr (requires { &FrameHooks::FixedUpdate; }) {
            if (Own<decltype(&FrameHooks::FixedUpdate)>()) k |= 1u;
        } else {
            k |= 1u;
        }
        if constexpr (requires { &FrameHooks::Update; }) {
            if (Own<decltype(&FrameHooks::Update)>()) k |= 2u;
        } else {
            k |= 2u;
        }
        if constexpr (requires { &FrameHooks::LateUpdate; }) {
            if (Own<decltype(&FrameHooks::LateUpdate)>()) k |= 4u;
        } else {
            k |= 4u;
        }
        return k;
    }
};
template <class T>
constexpr unsigned FrameHookKinds() {
    if constexpr (std::is_final_v<T>)
        return 7;
    else
        return FrameHooks<T>::Kinds();
}
}  // namespace detail

}  // namespace eng
