/*
 * Draws a rectangle with a gap in it and lets presses through that gap. Drawing and hit testing
 * both ask HoleRectLocal, which recomputes the hole on each call, so they agree and follow a
 * moving target.
 */
#include "platform/ui/hole_overlay.h"

#include <algorithm>

#include "platform/ui/describe.h"

namespace eng {

Rect HoleOverlay::HoleRectLocal() const {
    auto* rt = rectTransform();
    if (!rt) return {};
    Rect h = hole;
    if (RectTransform* t = target.get()) {
        // Inverted extremes, so the first corner sets both bounds.
        Vector2 mn(1e30f), mx(-1e30f);
        for (const Vector3& corner : t->GetWorldCorners()) {
            Vector2 local;
            // If a corner cannot be mapped there is no hole, and the overlay covers everything.
            if (!ScreenPointToLocalPointInRectangle(rt, Vector2(corner), local)) return {};
            mn = glm::min(mn, local);
            mx = glm::max(mx, local);
        }
        h = Rect::MinMax(mn, mx);
    }
    // Checked before padding is added, or padding would open a hole out of an empty rectangle.
    if (h.width <= 0 || h.height <= 0) return {};
    Rect r = rt->rect();
    // A hole from 10 to 30 with padding 5, in an overlay from 0 to 32, becomes 5 to 32.
    Vector2 mn = glm::max(h.min() - Vector2(padding), r.min());
    Vector2 mx = glm::min(h.max() + Vector2(padding), r.max());
    if (mx.x <= mn.x || mx.y <= mn.y) return {};
    return Rect::MinMax(mn, mx);
}

void HoleOverlay::PopulateMesh(UIMesh& mesh) const {
    mesh.Clear();
    auto* rt = rectTransform();
    if (!rt) return;
    Rect r = rt->rect();
    Rect h = HoleRectLocal();
    if (h.width <= 0 || h.height <= 0) {
        mesh.AddQuad(r, color());
        return;
    }
    auto uvOf = [&](const Rect& piece) {
        // The lower bound avoids dividing by zero when the overlay has no width or height.
        auto f = [&](Vector2 p) { return (p - r.min()) / glm::max(r.size(), Vector2(1e-6f)); };
        return Rect::MinMax(f(piece.min()), f(piece.max()));
    };
    // Four bands around the hole: below, above, then left and right of it between those two.
    Rect pieces[4] = {Rect::MinMax(r.min(), {r.xMax(), h.yMin()}),
                      Rect::MinMax({r.xMin(), h.yMax()}, r.max()),
                      Rect::MinMax({r.xMin(), h.yMin()}, {h.xMin(), h.yMax()}),
                      Rect::MinMax({h.xMax(), h.yMin()}, {r.xMax(), h.yMax()})};
    // A hole touching the overlay's edge leaves an empty band there, which is skipped.
    for (const Rect& p : pieces)
        if (p.width > 0 && p.height > 0) mesh.AddQuad(p, color(), uvOf(p));
}

bool HoleOverlay::IsRaycastLocationValid(Vector2 canvasPoint) const {
    Vector2 local;
    if (!CanvasPointToLocal(canvasPoint, local)) return false;
    return !HoleRectLocal().Contains(local);
}

std::string HoleOverlay::DescribeJson() const {
    nlohmann::json j;
    Rect h = HoleRectLocal();
    j["hole"] = {h.x, h.y, h.width, h.height};
    // Merge keeps keys already present, so the overlay's own fields win.
    describe::Merge(j, Graphic::DescribeJson());
    return describe::Dump(j);
}

}  // namespace eng
