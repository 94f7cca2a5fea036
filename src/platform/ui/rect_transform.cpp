/*
 * Computes UI rectangles from anchors, pivot and size delta, and keeps children in place when a
 * rectangle changes. Setters go through Relayout, which applies a change, writes the new local
 * position and passes the old and new rectangles down the tree through ChildrenFollow and
 * ParentRectChanged. Each such step records the parent rectangle and local position it ended with,
 * and OnTransformParentChanged relies on that record. The functions at the end convert between
 * screen points and a rectangle's local space.
 */
#include "platform/ui/rect_transform.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/ui/describe.h"

namespace eng {

// A rect transform not yet attached to an object (a template's root factory makes one) has no parent.
RectTransform* RectTransform::parentRectTransform() const {
    return gameObject() ? AsRectTransform(parent()) : nullptr;
}

Rect RectTransform::ParentRect() const {
    auto* p = parentRectTransform();
    return p ? p->rect() : Rect{};
}

Rect RectTransform::RectFor(const Rect& parentRect) const {
    // The anchors' span takes its share of the parent and sizeDelta_ is added: in a parent 400
    // wide, anchors 0 to 1 with a delta of -20 give 380, and pivot 0.5 puts the left edge at -190.
    Vector2 size = parentRect.size() * (anchorMax_ - anchorMin_) + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference(const Rect& parentRect) const {
    // For a parent spanning -200 to 200, anchors 0 to 1 and pivot 0.25 put the reference at -100.
    Vector2 anchor = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
    return parentRect.min() + parentRect.size() * anchor;
}

Vector2 RectTransform::anchoredPosition() const {
    return Vector2(localPosition()) - AnchorReference(ParentRect());
}

void RectTransform::Place(Vector2 anchored, const Rect& parentRect) {
    Vector2 p = AnchorReference(parentRect) + anchored;
    SetLocalPosition({p.x, p.y, localPosition().z});
}

void RectTransform::NoteSynced(const Rect& parentRect) {
    syncedParentRect_ = parentRect;
    syncedLocal_ = localPosition();
}

template <class Fn>
void RectTransform::Relayout(Fn&& change) {
    Rect parentRect = ParentRect();
    // The anchored position and the old rectangle must be taken before the change, since both
    // depend on the anchors, pivot and size it may alter. The position is read afresh because a
    // tween may have moved it since the last layout step.
    Vector2 anchored = Vector2(localPosition()) - AnchorReference(parentRect);
    Rect oldRect = RectFor(parentRect);
    change(anchored);
    Place(anchored, parentRect);
    NoteSynced(parentRect);
    ChildrenFollow(oldRect, RectFor(parentRect));
}

void RectTransform::ChildrenFollow(const Rect& oldRect, const Rect& newRect) {
    // Child positions are relative to this pivot, so moving the object without changing its
    // rectangle needs no work below. This also ends the recursion at a child with coinciding
    // anchors, whose size does not depend on its parent.
    if (oldRect == newRect || !gameObject()) return;
    for (auto& child : gameObject()->children())
        if (auto* rt = AsRectTransform(child->transform())) rt->ParentRectChanged(oldRect, newRect);
}

void RectTransform::ParentRectChanged(const Rect& oldParent, const Rect& newParent) {
    // Measured against the old parent rectangle, because ParentRect() already returns the new one
    // here.
    Vector2 anchored = Vector2(localPosition()) - AnchorReference(oldParent);
    Place(anchored, newParent);
    NoteSynced(newParent);
    ChildrenFollow(RectFor(oldParent), RectFor(newParent));
}

void RectTransform::OnTransformParentChanged() {
    Rect newParent = ParentRect();
    // An unchanged local position means the re-parent kept local values: keep anchoredPosition then, so
    // a template placed under a layer keeps its layout. Otherwise the world position was kept and stands.
    if (localPosition() == syncedLocal_)
        Place(Vector2(syncedLocal_) - AnchorReference(syncedParentRect_), newParent);
    // The anchors and size did not change with the parent, so the recorded parent rectangle still
    // yields the old rectangle. It must be read before NoteSynced overwrites it.
    Rect oldRect = RectFor(syncedParentRect_);
    NoteSynced(newParent);
    ChildrenFollow(oldRect, RectFor(newParent));
}

void RectTransform::SetAnchorMin(Vector2 v) {
    Relayout([&](Vector2&) { anchorMin_ = v; });
}
void RectTransform::SetAnchorMax(Vector2 v) {
    Relayout([&](Vector2&) { anchorMax_ = v; });
}
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    Relayout([&](Vector2&) { anchorMin_ = min, anchorMax_ = max; });
}
void RectTransform::SetPivot(Vector2 v) {
    Relayout([&](Vector2&) { pivot_ = v; });
}
void RectTransform::SetSizeDelta(Vector2 v) {
    Relayout([&](Vector2&) { sizeDelta_ = v; });
}
void RectTransform::SetAnchoredPosition(Vector2 v) {
    Relayout([&](Vector2& anchored) { anchored = v; });
}

void RectTransform::SetOffsetMin(Vector2 v) {
    Relayout([&](Vector2& anchored) {
        // Moves the lower-left corner and leaves the upper-right one alone. With size 100, pivot
        // 0.5 and position 0, raising the offset from -50 to -30 gives a shift of 20, size 80 and
        // position 10, so the far edge stays at 50.
        Vector2 shift = v - (anchored - sizeDelta_ * pivot_);
        sizeDelta_ -= shift;
        anchored += shift * (Vector2(1) - pivot_);
    });
}

void RectTransform::SetOffsetMax(Vector2 v) {
    Relayout([&](Vector2& anchored) {
        Vector2 shift = v - (anchored + sizeDelta_ * (Vector2(1) - pivot_));
        sizeDelta_ += shift;
        anchored += shift * pivot_;
    });
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
    int i = axis == RectAxis::Horizontal ? 0 : 1;
    Rect parentRect = ParentRect();
    // The part already supplied by the anchors is subtracted: for a size of 300 in a parent 400
    // wide with anchors 0 to 1, the delta becomes -100.
    Relayout(
        [&](Vector2&) { sizeDelta_[i] = size - parentRect.size()[i] * (anchorMax_[i] - anchorMin_[i]); });
}

void RectTransform::SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size) {
    int i = (edge == RectEdge::Left || edge == RectEdge::Right) ? 0 : 1;
    bool fromEnd = edge == RectEdge::Right || edge == RectEdge::Top;
    Relayout([&](Vector2& anchored) {
        float a = fromEnd ? 1.f : 0.f;
        anchorMin_[i] = anchorMax_[i] = a;
        sizeDelta_[i] = size;
        // The position refers to the pivot, not the near edge: for the right edge with inset 10,
        // size 50 and pivot 0.5 it is -35, so the rectangle spans -60 to -10 from that edge.
        anchored[i] = fromEnd ? -inset - size * (1 - pivot_[i]) : inset + size * pivot_[i];
    });
}

void RectTransform::StretchToParent(Vector2 offsetMin, Vector2 offsetMax) {
    Relayout([&](Vector2& anchored) {
        anchorMin_ = {0, 0};
        anchorMax_ = {1, 1};
        sizeDelta_ = offsetMax - offsetMin;
        anchored = offsetMin + sizeDelta_ * pivot_;
    });
}

void RectTransform::SetAnchoredBox(Vector2 anchor, Vector2 anchoredPosition, Vector2 size) {
    Relayout([&](Vector2& anchored) {
        anchorMin_ = anchorMax_ = anchor;
        sizeDelta_ = size;
        anchored = anchoredPosition;
    });
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    Rect r = rect();
    return {Vector3(r.xMin(), r.yMin(), 0), Vector3(r.xMin(), r.yMax(), 0), Vector3(r.xMax(), r.yMax(), 0),
            Vector3(r.xMax(), r.yMin(), 0)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    auto corners = GetLocalCorners();
    Matrix4 m = localToWorldMatrix();
    for (auto& c : corners) c = Vector3(m * Vector4(c, 1));
    return corners;
}

std::string RectTransform::DescribeJson() const {
    nlohmann::json j;
    j["anchorMin"] = describe::Vec(anchorMin_);
    j["anchorMax"] = describe::Vec(anchorMax_);
    j["pivot"] = describe::Vec(pivot_);
    j["sizeDelta"] = describe::Vec(sizeDelta_);
    j["anchoredPosition"] = describe::Vec(anchoredPosition());
    Rect r = rect();
    j["rect"] = {r.x, r.y, r.width, r.height};
    describe::Merge(j, Transform::DescribeJson());
    return describe::Dump(j);
}

bool ScreenPointToLocalPointInRectangle(const RectTransform* rt, Vector2 screenPoint, Vector2& localPoint) {
    if (!rt) return false;
    // Screen space looks straight down z: solve world.xy = col0.xy * x + col1.xy * y + col3.xy for the
    // point on the rectangle's plane (z scale and depth do not matter).
    Matrix4 m = rt->localToWorldMatrix();
    float det = m[0][0] * m[1][1] - m[1][0] * m[0][1];
    // A collapsed or edge-on object (scale 0, as panels start before they pop in) has no local point.
    if (std::abs(det) < 1e-9f) return false;
    // Cramer's rule on the two by two system: with scale 2, no rotation and the origin at x 100,
    // screen x 140 gives 40 * 2 / 4 = 20. On the failing paths above, localPoint is left
    // untouched.
    Vector2 d = screenPoint - Vector2(m[3][0], m[3][1]);
    localPoint = {(d.x * m[1][1] - d.y * m[1][0]) / det, (m[0][0] * d.y - m[0][1] * d.x) / det};
    return true;
}

bool RectangleContainsScreenPoint(const RectTransform* rt, Vector2 screenPoint) {
    Vector2 local;
    return ScreenPointToLocalPointInRectangle(rt, screenPoint, local) && rt->rect().Contains(local);
}

Vector2 ScreenCenterOf(const RectTransform* rt) {
    if (!rt) return {0, 0};
    Vector3 c = rt->TransformPoint(Vector3(rt->rect().center(), 0));
    return {c.x, c.y};
}

}  // namespace eng
