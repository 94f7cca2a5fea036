#include "arcade/arc_driver_json.h"

#include <cmath>

namespace cr::arc {

namespace {

nlohmann::ordered_json Point(eng::Vector3 p) {
    return {Rounded(p.x), Rounded(p.y), Rounded(p.z)};
}

}  // namespace

double Rounded(float v) {
    return std::round(static_cast<double>(v) * 1000) / 1000;
}

bool ZonePoints(const eng::Collider* zone, eng::Vector3& at, eng::Vector3& front) {
    if (!zone) return false;
    const eng::Bounds b = zone->bounds();
    at = {b.center.x, 0, b.center.z};
    front = {b.center.x, 0, b.min().z - 0.8f};
    return true;
}

nlohmann::ordered_json ZoneJson(const eng::Collider* zone) {
    eng::Vector3 at, front;
    if (!ZonePoints(zone, at, front)) return nullptr;
    return {{"at", Point(at)}, {"front", Point(front)}};
}

nlohmann::ordered_json ButtonJson(const eng::Button* button) {
    if (!button) return nullptr;
    return {{"path", button->gameObject()->Path()},
            {"shown", button->gameObject()->activeInHierarchy()},
            {"interactable", button->interactable}};
}

std::string ButtonPath(const eng::Button* button) {
    return button ? button->gameObject()->Path() : std::string();
}

}  // namespace cr::arc
