#pragma once
// Small helpers for scenery and props made of primitives: a coloured primitive placed in one call.
#include <string>

#include "platform/core/core.h"
#include "platform/render/mesh_renderer.h"

namespace cr::props {

struct Place {
    eng::Vector3 pos{0};
    eng::Vector3 scale{1};
    eng::Vector3 euler{0};
};

// A primitive under `parent` at a local placement; a soft contact shadow when `shadow`.
eng::GameObject* Part(eng::PrimitiveType type, const std::string& name, eng::Color color,
                      eng::Transform* parent, const Place& place, bool shadow = false);
// An empty object at a local placement.
eng::GameObject* Group(const std::string& name, eng::Transform* parent, const Place& place = {});

eng::Color Rgb(int r, int g, int b);

}  // namespace cr::props
