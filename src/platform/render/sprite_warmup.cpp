/*
 * Fills the queue of sprite paths waiting to be painted: explicit requests join at the back, while
 * a walk over the components of the loaded scenes puts its finds at the front. Duplicates are not
 * filtered here.
 */
#include "platform/render/sprite_warmup.h"

#include "platform/core/core.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_effect.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/image.h"

namespace eng {

void SpriteWarmup::Request(const std::vector<std::string>& paths) {
    queue_.insert(queue_.end(), paths.begin(), paths.end());
}

void SpriteWarmup::RequestSceneSprites(Context& ctx) {
    std::vector<std::string> found;
    // Components with no sprite set have an empty path, which must not reach the queue.
    auto add = [&found](const std::string& path) {
        if (!path.empty()) found.push_back(path);
    };
    for (Scene* scene : ctx.scenes().loadedScenes())
        for (GameObject* root : scene->GetRootGameObjects())
            root->VisitDepthFirst(true, [&](GameObject* g) {
                for (Component* c : g->componentsView()) {
                    if (auto* image = dynamic_cast<Image*>(c)) add(image->sprite);
                    if (auto* sprite = dynamic_cast<SpriteRenderer*>(c)) add(sprite->sprite);
                    if (auto* particles = dynamic_cast<ParticleEffect*>(c)) add(particles->sprite);
                    if (auto* mesh = dynamic_cast<MeshRenderer*>(c))
                        if (const Material* m = mesh->sharedMaterial.get()) add(m->texture);
                }
                return true;
            });
    // Inserted as one block, which keeps the walk's order: finding a and b with c already queued
    // gives a, b, c.
    queue_.insert(queue_.begin(), found.begin(), found.end());
}

}  // namespace eng
