/*
 * Turns a path position into a world point, with an offset that rotates with the path object but
 * not with the bends of the curve.
 */
#include "platform/camera/tracked_dolly.h"

#include <nlohmann/json.hpp>

#include "platform/core/transform.h"

namespace eng {

Vector3 TrackedDolly::EvaluatePosition() const {
    SmoothPath* p = path.get();
    if (!p) return transform()->position();
    return p->EvaluatePosition(pathPosition) + p->transform()->rotation() * pathOffset;
}

std::string TrackedDolly::DescribeJson() const {
    return nlohmann::json{{"pathPosition", pathPosition}, {"hasPath", static_cast<bool>(path)}}.dump();
}

}  // namespace eng
