/*
 * Keeps the main colour in a field of its own and other properties in maps by name, so both names
 * of the main colour reach one value. Lookups use find, so reading an unset property does not
 * create it.
 */
#include "platform/render/material.h"

namespace eng {

Material::Material(Color color, std::string name) : Object(std::move(name)), color_(color) {}

bool Material::IsMainColor(const std::string& property) {
    return property == "_Color" || property == "_BaseColor";
}

void Material::SetColor(const std::string& property, const Color& c) {
    if (IsMainColor(property))
        color_ = c;
    else
        colors_[property] = c;
}

Color Material::GetColor(const std::string& property) const {
    if (IsMainColor(property)) return color_;
    auto it = colors_.find(property);
    return it == colors_.end() ? Color::Black() : it->second;
}

bool Material::HasProperty(const std::string& property) const {
    return IsMainColor(property) || colors_.count(property) || floats_.count(property);
}

float Material::GetFloat(const std::string& property, float def) const {
    auto it = floats_.find(property);
    return it == floats_.end() ? def : it->second;
}

// The copy has its own maps, so setting a property on one material leaves the other alone. A new
// member has to be copied here too.
std::shared_ptr<Material> Material::Clone() const {
    auto m = std::make_shared<Material>(color_, name());
    m->texture = texture;
    m->lit = lit;
    m->transparent = transparent;
    m->colors_ = colors_;
    m->floats_ = floats_;
    return m;
}

}  // namespace eng
