/*
 * Holds a scene's name, build index and owned root objects. Other code reads them through the
 * accessors, while friends such as Transform and SceneManager change the roots and the loaded
 * state.
 */
#pragma once
// A scene: a named set of root objects built by a registered builder.
#include <memory>
#include <string>
#include <vector>

namespace eng {

class GameObject;

class Scene {
public:
    explicit Scene(std::string name, int buildIndex = -1);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    bool isLoaded() const { return loaded_; }
    std::vector<GameObject*> GetRootGameObjects() const;
    // Also counts destroyed roots still in the list, which GetRootGameObjects leaves out.
    size_t rootCount() const { return roots_.size(); }

private:
    friend class GameObject;
    friend class Transform;
    friend class SceneManager;
    friend class Engine;
    friend void DontDestroyOnLoad(GameObject*);

    std::string name_;
    int buildIndex_;
    bool loaded_ = false;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace eng
