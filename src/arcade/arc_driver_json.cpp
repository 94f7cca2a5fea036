/*
 * Turns live zones and buttons into JSON values, giving null for a missing one.
 */
#include "arcade/arc_driver_json.h"

#include <cmath>

namespace cr::arc {

namespace {

nlohmann::ordered_json Point(eng::Vector3 p) {
    // Widens to double before rounding to three decimals, so 1.23456f is written as 1.235 without
    // a float's stray digits.
    auto r = [](float v) { return std::round(static_cast<double>(v) * 1000) / 1000; };
    return {r(p.x), r(p.y), r(p.z)};
}

}  // namespace

nlohmann::ordered_json ZoneJson(const eng::Collider* zone) {
    if (!zone) return nullptr;
    const eng::Bounds b = zone->bounds();
    return {{"at", Point({b.center.x, 0, b.center.z})}, {"front", Point({b.center.x, 0, b.min().z - 0.8f})}};
}

nlohmann::ordered_json ButtonJson(const eng::Button* button) {
    if (!button) return nullptr;
    return {{"path", button->gameObject()->Path()},
            {"shown", button->gameObject()->activeInHierarchy()},
            {"interactable", button->interactable}};
}

}  // namespace cr::arc
