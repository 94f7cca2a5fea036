#pragma once
// Base of everything the UI draws: a colour, whether it takes pointer presses, and the triangles it
// produces for the renderer. Subclasses shape both the mesh (PopulateMesh) and where presses count
// (IsRaycastLocationValid), e.g. an overlay with a hole that lets presses through the hole.
#include <cstdint>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/ui/rect_transform.h"

namespace eng {

class Canvas;

struct UIVertex {
    Vector2 position;  // in the graphic's rect transform's local space
    Color color;
    Vector2 uv;
};

struct UIMesh {
    std::vector<UIVertex> vertices;
    std::vector<uint32_t> indices;  // triangles, three per triangle

    void Clear() { vertices.clear(), indices.clear(); }
    uint32_t AddVertex(Vector2 position, Color color, Vector2 uv);
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c) { indices.insert(indices.end(), {a, b, c}); }
    // Two triangles; uv maps the rectangle's corners onto `uvRect`.
    void AddQuad(const Rect& r, Color color, const Rect& uvRect = {0, 0, 1, 1});
    size_t triangleCount() const { return indices.size() / 3; }
    // Total area of the triangles (for checks of fill shapes).
    float Area() const;
};

class Graphic : public Component {
public:
    Graphic() { NoFrameUpdates(); }
    const char* TypeName() const override { return "Graphic"; }
    std::string DescribeJson() const override;

    const Color& color() const { return color_; }
    void SetColor(const Color& c) { color_ = c; }
    void SetAlpha(float a) { color_.a = a; }
    // Multiplier a widget applies for its state (pressed, disabled); kept apart from the colour so
    // game code setting a colour and the widget's state never overwrite each other.
    const Color& tint() const { return tint_; }
    void SetTint(const Color& c) { tint_ = c; }
    // Colour the renderer uses: colour times tint, alpha times every enclosing canvas group.
    Color EffectiveColor() const;
    float EffectiveAlpha() const { return EffectiveColor().a; }

    bool raycastTarget = true;

    RectTransform* rectTransform() const;
    // The nearest canvas above (or on) this object, or null.
    Canvas* canvas() const;
    // Maps a canvas point (reference units, origin bottom-left) into this graphic's local space.
    bool CanvasPointToLocal(Vector2 canvasPoint, Vector2& local) const;

    // Triangles in local space with the graphic's own colour; the renderer applies tint and group alpha.
    virtual void PopulateMesh(UIMesh& mesh) const;
    // Whether a press at this canvas point, already inside the rectangle, hits this graphic.
    virtual bool IsRaycastLocationValid(Vector2 canvasPoint) const {
        (void)canvasPoint;
        return true;
    }

private:
    Color color_ = Color::White();
    Color tint_ = Color::White();
};

}  // namespace eng
