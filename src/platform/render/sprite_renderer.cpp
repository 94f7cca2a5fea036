/*
 * Describes a sprite component as compact JSON: its sprite string and RGBA colour.
 */
#include "platform/render/sprite_renderer.h"

#include <nlohmann/json.hpp>

namespace eng {

std::string SpriteRenderer::DescribeJson() const {
    return nlohmann::json{{"sprite", sprite}, {"color", {color.r, color.g, color.b, color.a}}}.dump();
}

}  // namespace eng
