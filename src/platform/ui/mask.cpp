/*
 * Tests screen points against mask rectangles and reports the mask settings as JSON. Both tests
 * return false when the object has no rect transform or is collapsed to zero scale.
 */
#include "platform/ui/mask.h"

#include "platform/ui/describe.h"

namespace eng {

bool Mask::ContainsScreenPoint(Vector2 screenPoint) const {
    return RectangleContainsScreenPoint(AsRectTransform(transform()), screenPoint);
}

std::string Mask::DescribeJson() const {
    nlohmann::json j;
    j["showMaskGraphic"] = showMaskGraphic;
    return describe::Dump(j);
}

Rect RectMask2D::ClipRectLocal() const {
    auto* rt = AsRectTransform(transform());
    if (!rt) return {};
    Rect r = rt->rect();
    // With a padding of 10 on every edge, a 100 by 50 rectangle clips to 80 by 30.
    return Rect::MinMax(r.min() + Vector2(padding.x, padding.y), r.max() - Vector2(padding.z, padding.w));
}

bool RectMask2D::ContainsScreenPoint(Vector2 screenPoint) const {
    Vector2 local;
    return ScreenPointToLocalPointInRectangle(AsRectTransform(transform()), screenPoint, local) &&
           ClipRectLocal().Contains(local);
}

std::string RectMask2D::DescribeJson() const {
    nlohmann::json j;
    j["padding"] = {padding.x, padding.y, padding.z, padding.w};
    return describe::Dump(j);
}

}  // namespace eng
