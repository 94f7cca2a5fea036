/*
 * Switches between scenes that registered functions build. LoadScene and LoadSceneAsync only
 * record a request; ProcessPendingLoads later carries it out through DoLoad, which puts a fresh
 * scene in place, destroys the old scene's objects and then runs the builder. Callbacks run in the
 * middle of all this and may ask for more loads or create objects, so lists and names are moved
 * out of the members before they are worked on.
 */
#include "platform/core/scene_manager.h"

#include <utility>

#include "platform/core/context.h"
#include "platform/core/creator_scope.h"
#include "platform/core/game_object.h"

namespace eng {

void AsyncOperation::OnCompleted(Object* owner, std::function<void()> fn) {
    if (!fn || !owner || !owner->IsAlive() || !CreatorLink::MayCreate("A scene-load callback")) return;
    // Already complete: `fn` runs inside this call and no link is made.
    if (done_) return fn();
    auto p = std::make_unique<Pending>();
    p->fn = std::move(fn);
    p->LinkTo(owner);
    p->creator.Tie();
    completed_.push_back(std::move(p));
}

void AsyncOperation::Complete() {
    // Set before the callbacks run, so one that calls OnCompleted again is answered at once
    // instead of joining a list nobody will run.
    done_ = true;
    auto pending = std::move(completed_);
    completed_.clear();
    for (auto& p : pending)
        if (auto fn = std::move(p->fn)) {
            CreatorScope running(p->creator.code());
            fn();
        }
}

SceneManager::SceneManager()
    : active_(std::make_unique<Scene>("", -1)),
      persistent_(std::make_unique<Scene>("DontDestroyOnLoad", -1)) {
    active_->loaded_ = true;
    persistent_->loaded_ = true;
}

SceneManager::~SceneManager() = default;

void SceneManager::Register(const std::string& name, Builder builder) {
    for (auto& e : scenes_)
        if (e.name == name) {
            // Replacing the builder in place keeps the scene's build index.
            e.builder = std::move(builder);
            return;
        }
    scenes_.push_back({name, std::move(builder)});
}

bool SceneManager::Has(std::string_view name) const {
    for (auto& e : scenes_)
        if (e.name == name) return true;
    return false;
}

void SceneManager::AddStartupHook(std::function<void()> hook) {
    startupHooks_.push_back(std::move(hook));
}

void SceneManager::BeginApplication(const std::string& firstScene) {
    // The hooks see the first scene as the active one, as a launch does before anything is built.
    active_->name_ = firstScene;
    // The first scene is an ordinary pending name that a hook may overwrite: with "Menu" here and
    // a hook calling LoadScene("Level"), "Level" is built and "Menu" never is.
    pendingName_ = firstScene;
    for (auto& hook : startupHooks_) hook();
    std::string name = pendingName_;
    // Left set, the name would be loaded a second time by the next ProcessPendingLoads.
    pendingName_.clear();
    DoLoad(name);
}

void SceneManager::LoadScene(const std::string& name) {
    if (!Has(name)) {
        LogError("Scene '" + name + "' is not registered");
        return;
    }
    // One slot: the last call before the end of the frame wins.
    pendingName_ = name;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    if (!Has(name)) {
        LogError("Scene '" + name + "' is not registered");
        // An unknown name gives an operation that is already done, so code waiting on isDone() is
        // not stuck.
        op->done_ = true;
        return op;
    }
    op->started_ = true;
    // Asked for in frame 10, the load is held back by ProcessPendingLoads(10) and runs from 11 on.
    op->readyFrame_ = Context::Current().time().frameCount() + 1;
    asyncLoads_.push_back({name, op});
    return op;
}

Scene& SceneManager::GetActiveScene() {
    return *active_;
}

std::vector<Scene*> SceneManager::loadedScenes() {
    // A scene being unloaded is already out of every lookup.
    std::vector<Scene*> out;
    for (Scene* s : {active_.get(), persistent_.get()})
        if (s->loaded_) out.push_back(s);
    return out;
}

void SceneManager::ProcessPendingLoads(int frameCount) {
    if (!pendingName_.empty()) {
        // Emptied before DoLoad, so a LoadScene made by a builder or OnDestroy stays pending for
        // the next call.
        std::string name = std::move(pendingName_);
        pendingName_.clear();
        DoLoad(name);
    }
    for (size_t i = 0; i < asyncLoads_.size();) {
        if (asyncLoads_[i].op->readyFrame_ > frameCount) {
            ++i;
            continue;
        }
        // Taken out of the list first, since DoLoad may append to it and move its entries. The
        // index stays put because the erase shifts the next entry into this place.
        AsyncLoad load = std::move(asyncLoads_[i]);
        asyncLoads_.erase(asyncLoads_.begin() + static_cast<long>(i));
        DoLoad(load.name);
        load.op->Complete();
    }
}

void SceneManager::DestroySceneObjects(std::vector<std::unique_ptr<GameObject>>& roots) {
    // Callbacks may create or destroy objects; loop until the scene is empty.
    while (!roots.empty()) {
        auto batch = std::move(roots);
        roots.clear();
        // The whole batch is marked dead before the first callback, so no callback finds a doomed
        // neighbour still alive.
        for (auto& r : batch) r->MarkSubtreeDead();
        for (auto& r : batch) r->RunDestroyCallbacks();
        for (auto& r : batch) {
            r->scene_ = nullptr, r->parent_ = nullptr;
            r->transform()->MarkWorldDirty();
        }
        batch.clear();
    }
}

void SceneManager::DoLoad(const std::string& name) {
    Builder builder;
    int index = -1;
    // The builder is copied, because code run below may call Register and change the list.
    for (size_t i = 0; i < scenes_.size(); ++i)
        if (scenes_[i].name == name) builder = scenes_[i].builder, index = static_cast<int>(i);
    if (!builder) {
        LogError("Scene '" + name + "' is not registered");
        return;
    }
    // The new scene exists before the old one's objects die: OnDestroy may create objects (they join
    // the new scene) or look the active scene up.
    std::unique_ptr<Scene> old = std::exchange(active_, std::make_unique<Scene>(name, index));
    active_->loaded_ = true;
    old->loaded_ = false;
    DestroySceneObjects(old->roots_);
    builder(*active_);
}

void SceneManager::UnloadAll() {
    // Both scenes leave loadedScenes() before any callback runs, yet GetActiveScene() still has a
    // scene to answer with.
    active_->loaded_ = false;
    persistent_->loaded_ = false;
    // OnDestroy may create objects even now; they die in the next round.
    while (!active_->roots_.empty() || !persistent_->roots_.empty()) {
        DestroySceneObjects(active_->roots_);
        DestroySceneObjects(persistent_->roots_);
    }
}

}  // namespace eng
