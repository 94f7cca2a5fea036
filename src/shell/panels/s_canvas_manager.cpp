/*
 * Builds and finds the panel canvas, hands out its layer containers and converts world points into
 * canvas positions.
 */
#include "shell/panels/s_canvas_manager.h"

#include "platform/ui/ui.h"

namespace cr {

SCanvasManager* SCanvasManager::Instance() {
    if (auto* s = eng::InstanceSlot<SCanvasManager>::Get()) return s;
    auto* g = eng::GameObject::Find("Canvas");
    return g ? g->GetComponent<SCanvasManager>() : nullptr;
}

SCanvasManager* SCanvasManager::Create() {
    eng::GameObject* root = eng::CreateCanvas("Canvas", kLayerCount);
    return root->AddComponent<SCanvasManager>();
}

void SCanvasManager::Awake() {
    eng::InstanceSlot<SCanvasManager>::Set(this);
    canvas = gameObject()->GetComponent<eng::Canvas>();
}

eng::Transform* SCanvasManager::GetViewParent(int layerIdx) const {
    // The index counts the root's children, so nothing may be placed ahead of the layer
    // containers.
    return transform()->GetChild(layerIdx);
}

eng::Vector3 SCanvasManager::GetScreenPosition(const eng::Vector3& worldPos) const {
    eng::Vector2 vp = worldToViewport ? worldToViewport(worldPos) : eng::Vector2(0.5f, 0.5f);
    auto* rt = dynamic_cast<eng::RectTransform*>(transform());
    eng::Vector2 size = rt ? eng::Vector2(rt->rect().width, rt->rect().height) : eng::Vector2(1080, 1920);
    // Moves the origin from the viewport corner to the centre: on a 1080 x 1920 canvas, (0.75,
    // 0.5) becomes (270, 0).
    return {(vp.x - 0.5f) * size.x, (vp.y - 0.5f) * size.y, 0};
}

}  // namespace cr
