#pragma once
// The transform of UI objects: a rectangle placed relative to its parent's rectangle by anchors,
// a pivot, a size delta and an anchored position.
#include <array>

#include "platform/core/transform.h"

namespace eng {

// Axis-aligned rectangle; x, y is the lower-left corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    Vector2 min() const { return {x, y}; }
    Vector2 max() const { return {x + width, y + height}; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    Vector2 size() const { return {width, height}; }
    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    // Lower and left edges inside, upper and right edges outside, so adjacent rectangles never both hit.
    bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    static Rect MinMax(Vector2 mn, Vector2 mx) { return {mn.x, mn.y, mx.x - mn.x, mx.y - mn.y}; }
    bool operator==(const Rect&) const = default;
};

enum class RectAxis { Horizontal, Vertical };
enum class RectEdge { Left, Right, Top, Bottom };

// The local position is the single source of placement (tweens move it directly);
// anchoredPosition is read from it relative to the parent's rectangle. When a parent's rectangle changes,
// children keep their anchoredPosition, so their local positions are moved to match.
class RectTransform : public Transform {
public:
    RectTransform() { isRect_ = true; }
    const char* TypeName() const override { return "RectTransform"; }
    std::string DescribeJson() const override;

    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    // Position of the pivot relative to the anchor reference point (the anchors' point interpolated by
    // the pivot) in the parent's rectangle.
    Vector2 anchoredPosition() const;
    // Lower-left and upper-right corners relative to the lower-left and upper-right anchors.
    Vector2 offsetMin() const { return anchoredPosition() - sizeDelta_ * pivot_; }
    Vector2 offsetMax() const { return anchoredPosition() + sizeDelta_ * (Vector2(1) - pivot_); }

    // Setters keep anchoredPosition and sizeDelta (changing anchors or pivot moves the rectangle).
    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 v);
    void SetSizeDelta(Vector2 v);
    void SetAnchoredPosition(Vector2 v);
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);

    // The local rectangle, relative to the pivot.
    Rect rect() const { return RectFor(ParentRect()); }
    // Rectangle of the parent, or an empty one at the origin when the parent has no rect transform.
    Rect ParentRect() const;
    RectTransform* parentRectTransform() const;
    // Lower-left, upper-left, upper-right, lower-right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;

    // Makes the size along an axis `size`, whatever the anchors.
    void SetSizeWithCurrentAnchors(RectAxis axis, float size);
    // Anchors to one parent edge, `inset` from it, with the given size along that axis.
    void SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size);
    // Anchors to the parent's corners; the offsets are the margins (positive offsetMin insets the
    // lower-left corner, negative offsetMax insets the upper-right one).
    void StretchToParent(Vector2 offsetMin = {0, 0}, Vector2 offsetMax = {0, 0});
    // Anchors both corners at one point of the parent, with a position and a size.
    void SetAnchoredBox(Vector2 anchor, Vector2 anchoredPosition, Vector2 size);

protected:
    void OnTransformParentChanged() override;

private:
    Rect RectFor(const Rect& parentRect) const;
    Vector2 AnchorReference(const Rect& parentRect) const;
    // Places the pivot at `anchored` relative to the anchor reference in `parentRect`.
    void Place(Vector2 anchored, const Rect& parentRect);
    // Runs `change` keeping anchoredPosition, then moves the children along with the new rectangle.
    template <class Fn>
    void Relayout(Fn&& change);
    void ParentRectChanged(const Rect& oldParent, const Rect& newParent);
    void ChildrenFollow(const Rect& oldRect, const Rect& newRect);
    void NoteSynced(const Rect& parentRect);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100, 100};
    // The parent rectangle and local position as of the last layout step: re-parenting needs the old
    // parent's rectangle to keep anchoredPosition when the local position was kept.
    Rect syncedParentRect_{};
    Vector3 syncedLocal_{0, 0, 0};
};

// The rect transform behind a transform, or null (a checked static cast).
inline RectTransform* AsRectTransform(Transform* t) {
    return t && t->isRectTransform() ? static_cast<RectTransform*>(t) : nullptr;
}
inline const RectTransform* AsRectTransform(const Transform* t) {
    return t && t->isRectTransform() ? static_cast<const RectTransform*>(t) : nullptr;
}

// Screen-space helpers. Screen-space canvases put world space in screen pixels (origin bottom-left).
bool ScreenPointToLocalPointInRectangle(const RectTransform* rt, Vector2 screenPoint, Vector2& localPoint);
bool RectangleContainsScreenPoint(const RectTransform* rt, Vector2 screenPoint);
// Screen position of the centre of the rectangle (where a tool presses to click it).
Vector2 ScreenCenterOf(const RectTransform* rt);

}  // namespace eng
