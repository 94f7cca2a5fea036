/*
 * Builds a scene and lists its live root objects.
 */
#include "platform/core/scene.h"

#include "platform/core/game_object.h"

namespace eng {

Scene::Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

// Defined here, where GameObject is a complete type, so the unique_ptr roots can be deleted.
Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    out.reserve(roots_.size());
    for (auto& r : roots_)
        if (r->IsAlive()) out.push_back(r.get());
    return out;
}

}  // namespace eng
