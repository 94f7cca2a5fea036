#pragma once
// Scenes registered by name with a builder, loaded synchronously (at the end of the frame) or
// asynchronously (done on a later frame), and the scene that keeps objects across loads.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/creator_link.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"

namespace eng {

class GameObject;

// Progress of an asynchronous scene load.
class AsyncOperation {
public:
    bool isDone() const { return done_; }
    float progress() const { return done_ ? 1.f : 0.9f * started_; }
    // Runs when the load completes (at once if it already has), unless `owner` died first, or the
    // component whose code asked for it (creator_scope.h).
    void OnCompleted(Object* owner, std::function<void()> fn);

private:
    friend class SceneManager;
    struct Pending : OwnedLink {
        CreatorLink creator{*this};
        std::function<void()> fn;
        void OnOwnerGone() override { fn = nullptr; }
    };
    void Complete();
    bool done_ = false;
    bool started_ = false;
    int readyFrame_ = 0;
    std::vector<std::unique_ptr<Pending>> completed_;
};

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;
    SceneManager();
    ~SceneManager();

    // Registers a scene; build indices follow registration order.
    void Register(const std::string& name, Builder builder);
    bool Has(std::string_view name) const;
    // Runs once when the application starts, before the first scene is built; it may call LoadScene
    // to start somewhere else.
    void AddStartupHook(std::function<void()> hook);

    // Starts the application: the first scene is `firstScene` unless a start-up hook loads another.
    void BeginApplication(const std::string& firstScene);
    // Replaces the active scene at the end of the current frame. Unknown names are logged and ignored.
    void LoadScene(const std::string& name);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);

    Scene& GetActiveScene();
    Scene& persistentScene() { return *persistent_; }
    // Every loaded scene, the persistent one last.
    std::vector<Scene*> loadedScenes();
    // True while a load is waiting for the end of the frame.
    bool loadPending() const { return !pendingName_.empty(); }

    // Called by the engine at the end of each frame.
    void ProcessPendingLoads(int frameCount);
    // Destroys every object of every scene (application end).
    void UnloadAll();

private:
    void DoLoad(const std::string& name);
    static void DestroySceneObjects(std::vector<std::unique_ptr<GameObject>>& roots);
    struct Entry {
        std::string name;
        Builder builder;
    };
    std::vector<Entry> scenes_;
    std::vector<std::function<void()>> startupHooks_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::string pendingName_;
    std::shared_ptr<AsyncOperation> pendingAsync_;
    struct AsyncLoad {
        std::string name;
        std::shared_ptr<AsyncOperation> op;
    };
    std::vector<AsyncLoad> asyncLoads_;
};

}  // namespace eng
