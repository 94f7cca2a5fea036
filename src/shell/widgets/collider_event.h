#pragma once
// Forwards the trigger and collision reports of the colliders on its object to handlers that other
// components attach. Each handler belongs to an owner object and never runs once that owner is
// destroyed; handlers run in the order they were attached.
#include <functional>
#include <vector>

#include "platform/core/core.h"
#include "platform/physics/physics.h"

namespace cr {

template <class Arg>
class ColliderCallbacks {
public:
    using Fn = std::function<void(Arg)>;
    // `host` is the component whose reports these are: once it is destroyed, nothing more runs.
    ColliderCallbacks(const eng::Object* host, int* nextId) : host_(host), nextId_(nextId) {}
    ColliderCallbacks(const ColliderCallbacks&) = delete;
    ColliderCallbacks& operator=(const ColliderCallbacks&) = delete;

    // Returns the handler's id for Remove, or 0 when there is no live owner or no function.
    int Add(eng::Object* owner, Fn fn);
    bool Remove(int id);
    // Handlers attached while a report runs are first called by the next report; removed ones and
    // those of destroyed owners are skipped at once.
    void Invoke(Arg arg);
    // Handlers whose owner lives.
    size_t size() const;
    bool empty() const { return size() == 0; }

private:
    struct Entry {
        int id;
        eng::Ref<eng::Object> owner;
        Fn fn;
        bool removed = false;
    };
    void Settle();

    const eng::Object* host_;
    int* nextId_;
    std::vector<Entry> entries_;
    std::vector<Entry> added_;  // attached during a report
    int invoking_ = 0;
};

class ColliderEvent : public eng::Component, public eng::ContactListener {
public:
    ColliderEvent() { NoFrameUpdates(); }
    const char* TypeName() const override { return "ColliderEvent"; }
    std::string DescribeJson() const override;

private:
    int nextId_ = 1;  // one id space for the six lists, so that Remove(id) finds any handler

public:
    ColliderCallbacks<eng::Collider*> onTriggerEnter{this, &nextId_}, onTriggerStay{this, &nextId_},
        onTriggerExit{this, &nextId_};
    ColliderCallbacks<const eng::Collision&> onCollisionEnter{this, &nextId_},
        onCollisionStay{this, &nextId_}, onCollisionExit{this, &nextId_};

    int AddTriggerEnter(eng::Object* owner, std::function<void(eng::Collider*)> fn) {
        return onTriggerEnter.Add(owner, std::move(fn));
    }
    int AddTriggerStay(eng::Object* owner, std::function<void(eng::Collider*)> fn) {
        return onTriggerStay.Add(owner, std::move(fn));
    }
    int AddTriggerExit(eng::Object* owner, std::function<void(eng::Collider*)> fn) {
        return onTriggerExit.Add(owner, std::move(fn));
    }
    int AddCollisionEnter(eng::Object* owner, std::function<void(const eng::Collision&)> fn) {
        return onCollisionEnter.Add(owner, std::move(fn));
    }
    int AddCollisionStay(eng::Object* owner, std::function<void(const eng::Collision&)> fn) {
        return onCollisionStay.Add(owner, std::move(fn));
    }
    int AddCollisionExit(eng::Object* owner, std::function<void(const eng::Collision&)> fn) {
        return onCollisionExit.Add(owner, std::move(fn));
    }
    // Detaches the handler with that id from whichever callback holds it.
    void Remove(int id);

    void OnTriggerEnter(eng::Collider* other) override { onTriggerEnter.Invoke(other); }
    void OnTriggerStay(eng::Collider* other) override { onTriggerStay.Invoke(other); }
    void OnTriggerExit(eng::Collider* other) override { onTriggerExit.Invoke(other); }
    void OnCollisionEnter(const eng::Collision& c) override { onCollisionEnter.Invoke(c); }
    void OnCollisionStay(const eng::Collision& c) override { onCollisionStay.Invoke(c); }
    void OnCollisionExit(const eng::Collision& c) override { onCollisionExit.Invoke(c); }
};

}  // namespace cr
