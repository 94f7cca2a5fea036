#pragma once
// A component attached to a GameObject, with the lifecycle calls of a managed engine:
// Awake, OnEnable, Start (before the first update), FixedUpdate, Update, LateUpdate,
// OnDisable, OnDestroy.
#include <cstdint>
#include <string>

#include "platform/core/object.h"

namespace eng {

class GameObject;
class Transform;
class Engine;

class Component : public Object {
public:
    Component() = default;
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

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool destroyed_ = false;      // OnDestroy ran (or the component never woke)
    bool wantsUpdates_ = true;
    int32_t registryIndex_ = -1;

protected:
    // Components that never need FixedUpdate / Update / LateUpdate (transforms, UI data) opt out of the
    // per-frame registry by calling this in their constructor.
    void NoFrameUpdates() { wantsUpdates_ = false; }
};

}  // namespace eng
