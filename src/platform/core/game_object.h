#pragma once
// A scene object: a name, a transform, components, children, activation, tag and layer.
// A scene owns its root objects; an object owns its components and its children.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/transform.h"

namespace eng {

class Scene;

class GameObject final : public Object {
public:
    // Creates an active object under `parent`, or as a root of the active scene when parent is null.
    // TransformT lets UI objects carry a rect transform.
    template <class TransformT = Transform>
    static GameObject* Create(std::string name, Transform* parent = nullptr) {
        return CreateWith(std::move(name), std::make_unique<TransformT>(), parent);
    }
    static GameObject* CreateWith(std::string name, std::unique_ptr<Transform> transform, Transform* parent);

    ~GameObject() override;

    Transform* transform() const { return transform_.get(); }
    Scene* scene() const { return scene_; }

    // Components.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (auto* c : componentsView())
            if (auto* t = dynamic_cast<T*>(c); t && c->IsAlive()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto* c : componentsView())
            if (auto* t = dynamic_cast<T*>(c); t && c->IsAlive()) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitDepthFirst(includeInactive, [&](GameObject* g) {
            found = g->GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        VisitDepthFirst(includeInactive, [&](GameObject* g) {
            for (auto* t : g->GetComponents<T>()) out.push_back(t);
            return true;
        });
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* g = this; g; g = g->parentObject())
            if (auto* t = g->GetComponent<T>()) return t;
        return nullptr;
    }
    template <class T>
    T* GetOrAddComponent() {
        if (auto* t = GetComponent<T>()) return t;
        return AddComponent<T>();
    }
    std::vector<Component*> componentsView() const;

    // Activation.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    // Increases each time the object stops being active in the hierarchy (routines bound to it stop).
    uint32_t deactivationCount() const { return deactivations_; }

    const std::string& tag() const { return tag_; }
    void SetTag(std::string t) { tag_ = std::move(t); }
    bool CompareTag(std::string_view t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void SetLayer(int l) { layer_ = l; }

    // Hierarchy helpers (the transform offers the same).
    GameObject* parentObject() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    // "/"-joined names from the scene root.
    std::string Path() const;

    // Depth-first walk (this object first); `fn` returns false to stop. Inactive subtrees are
    // skipped unless includeInactive.
    template <class Fn>
    bool VisitDepthFirst(bool includeInactive, Fn&& fn) const {
        auto* self = const_cast<GameObject*>(this);
        if (!IsAlive() || (!includeInactive && !activeInHierarchy_)) return true;
        if (!fn(self)) return false;
        for (size_t i = 0; i < children_.size(); ++i)
            if (!children_[i]->VisitDepthFirst(includeInactive, fn)) return false;
        return true;
    }

    // Global lookup over every loaded scene: by name or by "/"-path from a root; active objects only.
    static GameObject* Find(std::string_view nameOrPath);
    // The object at a "/"-path of names from a scene root ("Canvas/9/LoadingPanel"); with
    // includeInactive, inactive objects on the way count too.
    static GameObject* FindByPath(std::string_view path, bool includeInactive);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

private:
    friend class Transform;
    friend class Scene;
    friend class SceneManager;
    friend class Engine;
    friend void DontDestroyOnLoad(GameObject*);

    GameObject(std::string name, std::unique_ptr<Transform> transform);
    void Attach(std::unique_ptr<Component> c);
    void WakeComponent(Component* c);
    // Recomputes activeInHierarchy below this object and runs Awake / OnEnable / OnDisable.
    void RefreshActivation(bool parentActive);
    void SetSceneRecursive(Scene* s);
    // Marks this object, its components and its children dead for every weak reference, then cancels
    // the deferred work each of them owns.
    void MarkSubtreeDead();
    void MarkTokensDead();
    void CancelSubtreeWork();
    // Runs OnDisable / OnDestroy for the subtree (children after their parent).
    void RunDestroyCallbacks();
    std::unique_ptr<GameObject> DetachFromOwner();
    void AdoptChild(std::unique_ptr<GameObject> child, int index = -1);

    std::unique_ptr<Transform> transform_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyQueued_ = false;
    uint32_t deactivations_ = 0;
};

// Destroys an object (with its children) or a component at the end of the frame; weak references
// read as empty at once. With a delay, destruction waits that many seconds of game time.
void Destroy(Object* object, float delaySeconds = 0);
template <class T>
void Destroy(const Ref<T>& ref, float delaySeconds = 0) {
    if (auto* p = ref.get()) Destroy(static_cast<Object*>(p), delaySeconds);
}
// Keeps a root object (and so everything under it) alive across scene loads.
void DontDestroyOnLoad(GameObject* object);

}  // namespace eng
