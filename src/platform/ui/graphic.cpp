/*
 * Supplies the mesh building blocks and the default behaviour of a drawable UI component: a plain
 * quad over its rectangle. Colour stays split, with the mesh carrying the graphic's own colour,
 * while EffectiveColor adds tint and canvas group alpha on request.
 */
#include "platform/ui/graphic.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/describe.h"

namespace eng {

uint32_t UIMesh::AddVertex(Vector2 position, Color color, Vector2 uv) {
    vertices.push_back({position, color, uv});
    return static_cast<uint32_t>(vertices.size() - 1);
}

void UIMesh::AddQuad(const Rect& r, Color color, const Rect& uv) {
    // Corners go bottom-left, top-left, top-right, bottom-right, so both triangles wind clockwise
    // with y up and share the diagonal from a to c.
    uint32_t a = AddVertex(r.min(), color, uv.min());
    uint32_t b = AddVertex({r.xMin(), r.yMax()}, color, {uv.xMin(), uv.yMax()});
    uint32_t c = AddVertex(r.max(), color, uv.max());
    uint32_t d = AddVertex({r.xMax(), r.yMin()}, color, {uv.xMax(), uv.yMin()});
    AddTriangle(a, b, c);
    AddTriangle(c, d, a);
}

float UIMesh::Area() const {
    float area = 0;
    // Indices left over after the last full triangle are ignored.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        Vector2 a = vertices[indices[i]].position, b = vertices[indices[i + 1]].position,
                c = vertices[indices[i + 2]].position;
        // The absolute value makes winding irrelevant: (0,0), (0,2), (3,2) gives -6, hence an area
        // of 3. Overlapping triangles count twice.
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

RectTransform* Graphic::rectTransform() const {
    return AsRectTransform(transform());
}

Canvas* Graphic::canvas() const {
    return gameObject() ? gameObject()->GetComponentInParent<Canvas>() : nullptr;
}

Color Graphic::EffectiveColor() const {
    Color c{color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b, color_.a * tint_.a};
    c.a *= CanvasGroup::EffectiveAlpha(gameObject());
    return c;
}

bool Graphic::CanvasPointToLocal(Vector2 canvasPoint, Vector2& local) const {
    Canvas* c = canvas();
    // The rectangle conversion takes screen points, so the canvas scale is undone first.
    Vector2 screen = c ? c->CanvasToScreen(canvasPoint) : canvasPoint;
    return ScreenPointToLocalPointInRectangle(rectTransform(), screen, local);
}

void Graphic::PopulateMesh(UIMesh& mesh) const {
    mesh.Clear();
    if (auto* rt = rectTransform()) mesh.AddQuad(rt->rect(), color_);
}

std::string Graphic::DescribeJson() const {
    nlohmann::json j;
    j["color"] = describe::Hex(color_);
    // This includes tint and groups, unlike the alpha digits in the colour above.
    j["alpha"] = EffectiveAlpha();
    j["raycastTarget"] = raycastTarget;
    if (!enabled()) j["enabled"] = false;
    return describe::Dump(j);
}

}  // namespace eng
