#include "shell/panels/panel_scope.h"

#include <algorithm>

#include "shell/panels/game_facade.h"

namespace cr {

namespace {

PanelScope* ScopeOf(const eng::Scene& scene) {
    for (eng::GameObject* root : scene.GetRootGameObjects())
        if (auto* scope = root->GetComponent<PanelScope>()) return scope;
    return nullptr;
}

}  // namespace

void PanelScope::Adopt(const std::string& panel) {
    eng::Scene& scene = eng::Context::Current().scenes().GetActiveScene();
    // Nothing is built into a scene that is being torn down at the application's end.
    if (!scene.isLoaded()) return;
    PanelScope* scope = ScopeOf(scene);
    if (!scope) scope = eng::GameObject::Create("PanelScope")->AddComponent<PanelScope>();
    auto& panels = scope->panels_;
    if (std::find(panels.begin(), panels.end(), panel) == panels.end()) panels.push_back(panel);
}

void PanelScope::OnDestroy() {
    // A load makes the arriving scene active before the old one's objects die; at the application's
    // end no scene is active and nothing is left to uncover.
    if (!eng::Context::Current().scenes().GetActiveScene().isLoaded()) return;
    for (const std::string& panel : panels_)
        if (GameFacade::IsShown(panel)) GameFacade::HideView(panel);
}

}  // namespace cr
