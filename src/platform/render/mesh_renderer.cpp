/*
 * Gives a renderer its own material when one is first asked for, reports the mesh and material as
 * JSON, and builds objects that show a primitive shape.
 */
#include "platform/render/mesh_renderer.h"

#include <nlohmann/json.hpp>

#include "platform/core/game_object.h"

namespace eng {

Material* MeshRenderer::material() {
    if (!ownsMaterial_) {
        // The copy is made on the first call alone, so changes made through the returned pointer
        // do not reach other renderers sharing the original.
        sharedMaterial = sharedMaterial ? sharedMaterial->Clone() : std::make_shared<Material>();
        ownsMaterial_ = true;
    }
    return sharedMaterial.get();
}

std::string MeshRenderer::DescribeJson() const {
    nlohmann::json j;
    j["vertices"] = mesh ? mesh->vertices.size() : 0;
    if (sharedMaterial) {
        const Color& c = sharedMaterial->color();
        j["color"] = {c.r, c.g, c.b, c.a};
        if (!sharedMaterial->texture.empty()) j["texture"] = sharedMaterial->texture;
    }
    return j.dump();
}

GameObject* CreatePrimitive(PrimitiveType type, const std::string& name, Color color, Transform* parent) {
    GameObject* g = GameObject::Create(name, parent);
    auto* r = g->AddComponent<MeshRenderer>();
    r->mesh = Mesh::Primitive(type);
    r->sharedMaterial = std::make_shared<Material>(color);
    return g;
}

}  // namespace eng
