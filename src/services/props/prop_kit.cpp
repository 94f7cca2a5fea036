/*
 * Creates primitives and empty group objects and gives them a local position, scale and rotation
 * in one call, with a helper for colours from 0-255 channels.
 */
#include "services/props/prop_kit.h"

namespace cr::props {

eng::GameObject* Part(eng::PrimitiveType type, const std::string& name, eng::Color color,
                      eng::Transform* parent, const Place& place, bool shadow) {
    eng::GameObject* g = eng::CreatePrimitive(type, name, color, parent);
    auto* t = g->transform();
    t->SetLocalPosition(place.pos);
    t->SetLocalScale(place.scale);
    t->SetLocalEulerAngles(place.euler);
    // Relies on CreatePrimitive having attached a MeshRenderer, as the result is not checked.
    if (shadow) g->GetComponent<eng::MeshRenderer>()->contactShadow = true;
    return g;
}

eng::GameObject* Group(const std::string& name, eng::Transform* parent, const Place& place) {
    eng::GameObject* g = eng::GameObject::Create(name, parent);
    g->transform()->SetLocalPosition(place.pos);
    g->transform()->SetLocalScale(place.scale);
    g->transform()->SetLocalEulerAngles(place.euler);
    return g;
}

eng::Color Rgb(int r, int g, int b) {
    // The float divisor avoids integer division: 51 becomes 0.2, not 0. Values are not clamped,
    // and alpha is 1.
    return {r / 255.f, g / 255.f, b / 255.f, 1};
}

}  // namespace cr::props
