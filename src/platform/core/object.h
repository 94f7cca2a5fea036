#pragma once
// Base of everything that lives in a scene, and the weak reference that reads as empty
// from the moment the object is destroyed. An object owns the deferred work linked to it
// (owned_link.h) and cancels all of it when it dies.
#include <memory>
#include <string>

#include "platform/core/owned_link.h"

namespace eng {

class Object;

// Shared by an object and every Ref to it; `object` turns null when Destroy is called.
struct LifeToken {
    Object* object = nullptr;
};

class Object {
public:
    explicit Object(std::string name = {}) : name_(std::move(name)), token_(std::make_shared<LifeToken>()) {
        token_->object = this;
    }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    // False from the moment Destroy was called on this object (or on an owner of it).
    bool IsAlive() const { return token_->object != nullptr; }
    const std::shared_ptr<LifeToken>& lifeToken() const { return token_; }

    // Calls fn(OwnedLink*) for each link this object owns, oldest first. The list must not change
    // during the walk: collect first, then act.
    template <class Fn>
    void ForEachOwned(Fn&& fn) const {
        for (OwnedLink* l = firstLink_; l; l = l->next_) fn(l);
    }
    bool ownsAnything() const { return firstLink_ != nullptr; }
    // A component (see AsComponent): known without a cast on the paths that fire callbacks.
    bool isComponent() const { return isComponent_; }

protected:
    // Marks this object as gone for every weak reference; the memory stays until the end of the frame.
    void MarkDead() { token_->object = nullptr; }
    // Cancels every piece of deferred work linked to this object (the one place where an owner's
    // death reaches its work). Work linked meanwhile to the dead object is cancelled on linking.
    void CancelOwned();

private:
    friend class Engine;
    friend class OwnedLink;
    friend class Component;
    std::string name_;
    std::shared_ptr<LifeToken> token_;
    OwnedLink* firstLink_ = nullptr;
    OwnedLink* lastLink_ = nullptr;
    bool isComponent_ = false;
    bool destroyQueued_ = false;  // waiting in the engine's end-of-frame destroy list
};

// Weak reference to a scene object or component. Reads as empty (compares equal to nullptr)
// once the object is destroyed, even before its memory is released at the end of the frame.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : token_(p ? p->lifeToken() : nullptr), ptr_(p) {
        if (p && !p->IsAlive()) token_.reset();
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

    T* get() const { return token_ && token_->object ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    void reset() { token_.reset(), ptr_ = nullptr; }
    // True when this refers to an object that has been destroyed since (not merely empty).
    bool expired() const { return token_ && !token_->object; }

private:
    std::shared_ptr<LifeToken> token_;
    T* ptr_ = nullptr;
};

}  // namespace eng
