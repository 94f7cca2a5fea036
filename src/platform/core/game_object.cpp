/*
 * Builds the tree of scene objects, wakes and disables their components, tears subtrees down and
 * finds objects by name, path or tag. A new object is first owned by its parent or by the active
 * scene, then activated; components attached later wake at once if the object is active in the
 * hierarchy and no build is open. Activation flows from parent to child, and flags on each
 * component keep Awake to one run and pair OnEnable with OnDisable. Destroy only queues work with
 * the engine; marking dead, cancelling work and the last callbacks are separate passes over the
 * subtree.
 */
#include "platform/core/game_object.h"

#include <algorithm>
#include <functional>

#include "platform/core/context.h"
#include "platform/core/creator_scope.h"
#include "platform/core/scene.h"

namespace eng {

GameObject::GameObject(std::string name, std::unique_ptr<Transform> transform)
    : Object(std::move(name)), transform_(std::move(transform)) {
    transform_->gameObject_ = this;
    // The transform is held outside components_, so the wake path never reaches it; it counts as
    // awake and started from the beginning.
    transform_->awoken_ = transform_->started_ = true;
}

GameObject::~GameObject() {
    // Children first, then components, then the transform, so nothing sees a half-gone parent.
    children_.clear();
    components_.clear();
    transform_.reset();
}

GameObject* GameObject::CreateWith(std::string name, std::unique_ptr<Transform> transform,
                                   Transform* parent) {
    // The constructor is private, so std::make_unique can't call it.
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name), std::move(transform)));
    GameObject* g = owned.get();
    // A dead parent is treated like a null one: the object becomes a root of the active scene.
    if (parent && parent->gameObject()->IsAlive()) {
        parent->gameObject()->AdoptChild(std::move(owned));
        g->SetSceneRecursive(parent->gameObject()->scene());
        // Transforms that lay out against their parent (rect transforms) place themselves now.
        {
            CreatorScope running(g->transform());
            g->transform()->OnTransformParentChanged();
        }
        // Activation comes last, once parent, scene and layout are set. A new object starts with
        // activeInHierarchy_ false, so under an inactive parent this call changes nothing.
        g->RefreshActivation(parent->gameObject()->activeInHierarchy());
    } else {
        Scene& s = Context::Current().scenes().GetActiveScene();
        s.roots_.push_back(std::move(owned));
        g->scene_ = &s;
        g->RefreshActivation(true);
    }
    return g;
}

// The result is a copy, so callers can loop over it while components are added to the object. The
// transform comes first, which lets GetComponent find it like any other component.
std::vector<Component*> GameObject::componentsView() const {
    std::vector<Component*> out;
    out.reserve(components_.size() + 1);
    out.push_back(transform_.get());
    for (auto& c : components_) out.push_back(c.get());
    return out;
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->gameObject_ = this;
    // Stored before it wakes, so its own Awake can already find it through GetComponent.
    components_.push_back(std::move(c));
    if (!IsAlive()) {
        // Added to an object that is already destroyed: dead from the start, never woken.
        raw->MarkDead();
        return;
    }
    if (raw->wantsUpdates_) Context::Current().engine().Register(raw);
    if (activeInHierarchy_) WakeComponent(raw);
}

bool GameObject::InBuild() const {
    for (const GameObject* g = this; g; g = g->parent_)
        if (g->building_) return true;
    return false;
}

// With nested builds only the outermost one wakes the tree: if a child finishes while its parent
// is still building, InBuild() stays true and the parent's FinishBuild wakes both.
void GameObject::FinishBuild() {
    building_ = false;
    if (IsAlive() && activeInHierarchy_ && !InBuild()) WakeTree();
}

void GameObject::WakeTree() {
    // As RefreshActivation wakes a tree; index loops, callbacks may add components or children.
    for (size_t i = 0; i < components_.size() && activeInHierarchy_; ++i) WakeComponent(components_[i].get());
    for (size_t i = 0; i < children_.size() && activeInHierarchy_; ++i)
        if (children_[i]->activeInHierarchy_) children_[i]->WakeTree();
}

void GameObject::WakeComponent(Component* c) {
    if (InBuild()) return;  // the tree wakes as a whole when its build finishes
    CreatorScope running(c);
    if (!c->awoken_) {
        c->awoken_ = true;
        c->Awake();
    }
    // Checked after Awake because Awake may destroy or disable the component or deactivate the
    // object. A disabled component thus gets Awake but no OnEnable. The flag is set before the
    // call so that a nested wake can't run OnEnable twice.
    if (c->IsAlive() && c->enabled_ && activeInHierarchy_ && !c->enabledCalled_) {
        c->enabledCalled_ = true;
        c->OnEnable();
        if (!c->started_) Context::Current().engine().QueueStart(c);
    }
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active || !IsAlive()) return;
    activeSelf_ = active;
    // Under an inactive parent only activeSelf_ changes, and no callback runs until the parent
    // becomes active.
    RefreshActivation(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::RefreshActivation(bool parentActive) {
    bool now = parentActive && activeSelf_;
    // Children depend on this object only through activeInHierarchy_, so an unchanged value means
    // the whole subtree can be skipped.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    if (!now) ++deactivations_;
    // Index loops: callbacks may add components or children.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (now) {
            WakeComponent(c);
        } else if (c->enabledCalled_) {
            c->enabledCalled_ = false;
            CreatorScope running(c);
            c->OnDisable();
        }
        // Example: an Awake calls SetActive(false) on its own object. The nested call has already
        // handled components and children for the new state, so going on here would wake the
        // remaining components of an inactive object.
        if (activeInHierarchy_ != now) return;  // a callback flipped this object again
    }
    // Passes the current value, not `now`, since a child's callback may flip this object during
    // the loop.
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshActivation(activeInHierarchy_);
}

void GameObject::SetSceneRecursive(Scene* s) {
    scene_ = s;
    for (auto& c : children_) c->SetSceneRecursive(s);
}

void GameObject::MarkSubtreeDead() {
    // Every weak reference of the subtree reads empty before any work is cancelled, so the code that
    // cancelling runs (destructors of routine locals) already sees the whole subtree as gone.
    MarkTokensDead();
    CancelSubtreeWork();
}

void GameObject::MarkTokensDead() {
    MarkDead();
    transform_->MarkDead();
    for (auto& c : components_) c->MarkDead();
    for (auto& ch : children_) ch->MarkTokensDead();
}

// One pass is enough: the tokens are already empty, so OwnedLink::LinkTo refuses work linked to
// these objects from now on.
void GameObject::CancelSubtreeWork() {
    // Index loops: cancelled work may add components or children to the dead objects.
    CancelOwned();
    transform_->CancelOwned();
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->CancelOwned();
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->CancelSubtreeWork();
}

// Goes by the flags and not by IsAlive(), which may already read false here. A component that
// never woke gets neither callback, and clearing or setting each flag before its call prevents a
// repeat.
void GameObject::RunDestroyCallbacks() {
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        CreatorScope running(c);
        if (c->enabledCalled_) {
            c->enabledCalled_ = false;
            c->OnDisable();
        }
        if (c->awoken_ && !c->destroyed_) {
            c->destroyed_ = true;
            c->OnDestroy();
        }
    }
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->RunDestroyCallbacks();
}

// Hands ownership to the caller, so dropping the result frees the object. It is empty when the
// owner's list doesn't hold this object. scene_ keeps its old value.
std::unique_ptr<GameObject> GameObject::DetachFromOwner() {
    auto take = [this](std::vector<std::unique_ptr<GameObject>>& list) {
        auto it = std::find_if(list.begin(), list.end(), [this](auto& p) { return p.get() == this; });
        if (it == list.end()) return std::unique_ptr<GameObject>();
        auto owned = std::move(*it);
        list.erase(it);
        return owned;
    };
    std::unique_ptr<GameObject> owned;
    if (parent_)
        owned = take(parent_->children_);
    else if (scene_)
        owned = take(scene_->roots_);
    parent_ = nullptr;
    transform_->MarkWorldDirty();
    return owned;
}

// Sets only the link and the order; scene and activation are left to the caller. A negative or too
// large index appends: with 3 children, index 1 inserts second and index 3 goes last.
void GameObject::AdoptChild(std::unique_ptr<GameObject> child, int index) {
    child->parent_ = this;
    child->transform_->MarkWorldDirty();
    if (index < 0 || index >= static_cast<int>(children_.size()))
        children_.push_back(std::move(child));
    else
        children_.insert(children_.begin() + index, std::move(child));
}

std::string GameObject::Path() const {
    std::string p = name();
    for (const GameObject* g = parent_; g; g = g->parent_) p = g->name() + "/" + p;
    return p;
}

static GameObject* FindInScenes(const std::function<bool(GameObject*)>& match) {
    GameObject* found = nullptr;
    for (Scene* s : Context::Current().scenes().loadedScenes())
        for (GameObject* root : s->GetRootGameObjects()) {
            // The visitor returns false to stop, so the walk ends at the first match; inactive
            // subtrees are skipped.
            root->VisitDepthFirst(false, [&](GameObject* g) {
                if (match(g)) found = g;
                return found == nullptr;
            });
            if (found) return found;
        }
    return nullptr;
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
    if (nameOrPath.empty()) return nullptr;
    // The search starts at position 1 so that a leading slash alone doesn't make a path: "/Canvas"
    // is looked up as the name "Canvas", "Canvas/9" as a path.
    if (nameOrPath.find('/', 1) != std::string_view::npos) return FindByPath(nameOrPath, false);
    if (nameOrPath.front() == '/') nameOrPath.remove_prefix(1);
    return FindInScenes([&](GameObject* g) { return g->name() == nameOrPath; });
}

GameObject* GameObject::FindByPath(std::string_view path, bool includeInactive) {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    if (path.empty()) return nullptr;
    size_t slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    // "Canvas/9/LoadingPanel" splits into root "Canvas" and rest "9/LoadingPanel". Roots may share
    // a name, so a failed lookup under one moves on to the next.
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for (Scene* s : Context::Current().scenes().loadedScenes())
        for (GameObject* root : s->GetRootGameObjects()) {
            if (root->name() != rootName || (!includeInactive && !root->activeInHierarchy())) continue;
            GameObject* g = rest.empty() ? root : nullptr;
            if (!g)
                if (Transform* t = root->transform()->Find(rest)) g = t->gameObject();
            if (g && (includeInactive || g->activeInHierarchy())) return g;
        }
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    return FindInScenes([&](GameObject* g) { return g->tag() == tag; });
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    FindInScenes([&](GameObject* g) {
        if (g->tag() == tag) out.push_back(g);
        // Never reports a match, which turns the search into a full walk that collects every
        // tagged active object.
        return false;
    });
    return out;
}

void Destroy(Object* object, float delaySeconds) {
    if (!object || !object->IsAlive()) return;
    Context::Current().engine().QueueDestroy(object, delaySeconds);
}

void DontDestroyOnLoad(GameObject* object) {
    if (!object || !object->IsAlive()) return;
    GameObject* root = object->transform()->root()->gameObject();
    Scene& keep = Context::Current().scenes().persistentScene();
    if (root->scene() == &keep) return;
    // Detaching must come before the scene changes, because DetachFromOwner uses scene_ to find
    // the list that owns the root. Activation isn't touched, so no component callback runs for the
    // move.
    auto owned = root->DetachFromOwner();
    if (!owned) return;
    keep.roots_.push_back(std::move(owned));
    root->SetSceneRecursive(&keep);
}

}  // namespace eng
