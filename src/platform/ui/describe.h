#pragma once
// Formatting of component values for tools (the driver's tree dump). Internal to platform_ui.
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/core/math.h"

namespace eng::describe {

inline std::string Hex(const Color& c) {
    auto byte = [](float v) { return static_cast<int>(math::Clamp01(v) * 255.f + 0.5f); };
    char buf[10];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
    return buf;
}

inline nlohmann::json Vec(Vector2 v) {
    return nlohmann::json::array({v.x, v.y});
}

// Invalid UTF-8 in a text becomes U+FFFD instead of failing the tool's answer.
inline std::string Dump(const nlohmann::json& j) {
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Merges the members of a base class's description into `into`.
inline void Merge(nlohmann::json& into, const std::string& baseJson) {
    if (baseJson.empty()) return;
    auto base = nlohmann::json::parse(baseJson, nullptr, false);
    if (!base.is_object()) return;
    for (auto& [k, v] : base.items())
        if (!into.contains(k)) into[k] = v;
}

}  // namespace eng::describe
