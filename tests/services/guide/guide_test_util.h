#pragma once
// A context with the four game scenes registered and a started GuideManager that survives scene loads.
#include "platform/core/core.h"
#include "services/guide/guide_manager.h"

namespace cr::test {

inline GuideManager* StartGuide(eng::Context& ctx, const std::string& scene) {
    for (const char* name : {"Game", "ArcadeIdle", "CardGame", "health"})
        ctx.scenes().Register(name, [](eng::Scene&) {});
    ctx.scenes().BeginApplication(scene);
    eng::GameObject* go = eng::GameObject::Create("Main");
    eng::DontDestroyOnLoad(go);
    auto* guide = go->AddComponent<GuideManager>();
    ctx.engine().Tick(1.f / 60);  // Start reads the store
    return guide;
}

}  // namespace cr::test
