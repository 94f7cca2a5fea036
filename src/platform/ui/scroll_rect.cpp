/*
 * Scrolls a content rectangle inside a view by dragging, gliding and springing back at the edges.
 * Drag handlers place the content relative to where the drag started, and LateUpdate measures its
 * velocity meanwhile, then uses that velocity to move it after release. Both rely on
 * ComputeBounds, which expresses view and content in the view's local space, and on
 * CalculateOffset, which gives the correction that closes a gap at an edge. LateUpdate ends by
 * comparing the state with the previous frame's record and raising onValueChanged if it differs.
 */
#include "platform/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "platform/core/context.h"
#include "platform/ui/describe.h"

namespace eng {

namespace {

// Critically damped spring toward `target` (the classic smooth-damp step); never overshoots.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.f / smoothTime;
    float x = omega * dt;
    float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    // True when the step reached or passed the target from either side, so the result is pinned
    // there and the spring stops.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = 0;
    }
    return out;
}

// How far content pulled `overStretch` beyond the edge shows: less and less the further it is pulled.
float RubberDelta(float overStretch, float viewSize) {
    if (viewSize <= 0) return 0;
    // The result approaches viewSize but never reaches it: in a view of 100, a pull of 100 shows
    // as about 35 and a pull of 200 as about 52.
    return (1 - 1 / (std::abs(overStretch) * 0.55f / viewSize + 1)) * viewSize *
           (overStretch < 0 ? -1.f : 1.f);
}

}  // namespace

RectTransform* ScrollRect::ViewRect() const {
    if (RectTransform* v = viewport.get()) return v;
    return AsRectTransform(transform());
}

void ScrollRect::ComputeBounds(Bounds& view, Bounds& bounds) const {
    view = bounds = {};
    RectTransform* v = ViewRect();
    RectTransform* c = content.get();
    if (!v) return;
    Rect vr = v->rect();
    view = {vr.min(), vr.max()};
    if (!c) {
        bounds = view;
        return;
    }
    bounds.min = Vector2(1e30f), bounds.max = Vector2(-1e30f);
    for (const Vector3& corner : c->GetWorldCorners()) {
        Vector2 local;
        if (!ScreenPointToLocalPointInRectangle(v, Vector2(corner), local)) {
            // Without a usable view transform the content counts as filling the view exactly,
            // which yields no correction and nothing hidden.
            bounds = view;
            return;
        }
        bounds.min = glm::min(bounds.min, local);
        bounds.max = glm::max(bounds.max, local);
    }
    Vector2 pivot = c->pivot();
    for (int a = 0; a < 2; ++a) {
        // Content smaller than the view is padded to the view's size, split by its pivot. With a
        // view 500 high, content 300 high and pivot y 1, all 200 go below, so the content rests
        // against the top edge.
        float excess = view.size()[a] - bounds.size()[a];
        if (excess > 0) {
            bounds.min[a] -= excess * pivot[a];
            bounds.max[a] += excess * (1 - pivot[a]);
        }
    }
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset(0, 0);
    if (movementType == MovementType::Unrestricted) return offset;
    Bounds view, bounds;
    ComputeBounds(view, bounds);
    // Tests the content as if already moved by delta, so callers can check a position before
    // applying it. A left edge 10 inside the view gives an x offset of -10.
    Vector2 mn = bounds.min + delta, mx = bounds.max + delta;
    if (horizontal) {
        if (mn.x > view.min.x)
            offset.x = view.min.x - mn.x;
        else if (mx.x < view.max.x)
            offset.x = view.max.x - mx.x;
    }
    // Lists read from the top, so the top edge wins when both are loose.
    if (vertical) {
        if (mx.y < view.max.y)
            offset.y = view.max.y - mx.y;
        else if (mn.y > view.min.y)
            offset.y = view.min.y - mn.y;
    }
    return offset;
}

float ScrollRect::NormalizedPosition(int a) const {
    Bounds view, bounds;
    ComputeBounds(view, bounds);
    float hidden = bounds.size()[a] - view.size()[a];
    // With nothing hidden there is no range to divide by, so the answer is one end or the other.
    if (hidden <= 0) return view.min[a] > bounds.min[a] ? 1.f : 0.f;
    return (view.min[a] - bounds.min[a]) / hidden;
}

void ScrollRect::SetNormalized(float value, int a) {
    RectTransform* c = content.get();
    if (!c) return;
    Bounds view, bounds;
    ComputeBounds(view, bounds);
    float hidden = bounds.size()[a] - view.size()[a];
    // The content's lower edge belongs value * hidden below the view's: with 300 hidden, 0 aligns
    // the lower edges, 0.5 puts the content's edge 150 lower and 1 aligns the upper edges.
    float shift = (view.min[a] - value * hidden) - bounds.min[a];
    if (std::abs(shift) > 0.01f) {
        Vector2 p = c->anchoredPosition();
        p[a] += shift;
        c->SetAnchoredPosition(p);
    }
    // Cleared even when no move was needed, or a running glide would carry the content off the
    // requested position.
    velocity_[a] = 0;
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
    SetNormalized(p.x, 0);
    SetNormalized(p.y, 1);
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content.get();
    if (!c) return;
    Vector2 current = c->anchoredPosition();
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (position != current) c->SetAnchoredPosition(position);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    velocity_ = {0, 0};
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    RectTransform* c = content.get();
    if (!c || !isActiveAndEnabled()) return;
    // From where the finger landed, so the content tracks the finger exactly once the drag begins.
    if (!ScreenPointToLocalPointInRectangle(ViewRect(), e.pressPosition, pointerStartLocal_)) return;
    contentStartPosition_ = c->anchoredPosition();
    // LateUpdate measures drag velocity from the previous position, so one must exist before the
    // first measurement.
    if (!hasPrevious_) NotePrevious();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    RectTransform* c = content.get();
    Vector2 local;
    if (!dragging_ || !c || !isActiveAndEnabled() ||
        !ScreenPointToLocalPointInRectangle(ViewRect(), e.position, local))
        return;
    Vector2 position = contentStartPosition_ + (local - pointerStartLocal_);
    Vector2 offset = CalculateOffset(position - c->anchoredPosition());
    position += offset;
    if (movementType == MovementType::Elastic) {
        Bounds view, bounds;
        ComputeBounds(view, bounds);
        // The position now sits at the edge, and the damped part of the pull is put back. Pulled
        // 100 past the edge of a 100 wide view, the content shows about 35 beyond it.
        for (int a = 0; a < 2; ++a)
            if (offset[a] != 0) position[a] -= RubberDelta(offset[a], view.size()[a]);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    // The velocity is kept, so LateUpdate can carry on with a glide.
    dragging_ = false;
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = {0, 0};
}

void ScrollRect::NotePrevious() {
    if (RectTransform* c = content.get()) prevPosition_ = c->anchoredPosition();
    ComputeBounds(prevView_, prevContent_);
    hasPrevious_ = true;
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.get();
    if (!c) return;
    float dt = Context::Current().time().unscaledDeltaTime();
    Vector2 offset = CalculateOffset({0, 0});
    if (dt > 0) {
        if (!dragging_ && (offset != Vector2(0) || velocity_ != Vector2(0))) {
            Vector2 position = c->anchoredPosition();
            for (int a = 0; a < 2; ++a) {
                if (!(a == 0 ? horizontal : vertical)) {
                    velocity_[a] = 0;
                } else if (movementType == MovementType::Elastic && offset[a] != 0) {
                    float speed = velocity_[a];
                    position[a] = SmoothDamp(position[a], position[a] + offset[a], speed, elasticity, dt);
                    velocity_[a] = std::abs(speed) < 1 ? 0 : speed;
                } else if (inertia) {
                    // The rate is the fraction of speed kept per second, so raising it to dt gives
                    // the same slowdown at any frame rate: at 0.1, a speed of 1000 falls to 100
                    // after one second.
                    velocity_[a] *= std::pow(decelerationRate, dt);
                    if (std::abs(velocity_[a]) < 1) velocity_[a] = 0;
                    position[a] += velocity_[a] * dt;
                } else {
                    velocity_[a] = 0;
                }
            }
            if (movementType == MovementType::Clamped) {
                Vector2 back = CalculateOffset(position - c->anchoredPosition());
                position += back;
                // Stopping at an edge ends the glide there.
                for (int a = 0; a < 2; ++a)
                    if (back[a] != 0) velocity_[a] = 0;
            }
            SetContentAnchoredPosition(position);
        }
        if (dragging_ && inertia) {
            Vector2 measured = (c->anchoredPosition() - prevPosition_) / dt;
            // Blends towards the measured speed to smooth out uneven frames: a dt of 0.02 closes a
            // fifth of the gap, and 0.1 or more takes the measurement whole.
            velocity_ += (measured - velocity_) * std::min(1.f, dt * 10);
        }
    }
    Bounds view, bounds;
    ComputeBounds(view, bounds);
    bool changed = !hasPrevious_ || view != prevView_ || bounds != prevContent_ ||
                   c->anchoredPosition() != prevPosition_;
    bool notify = hasPrevious_ && changed;
    // Recorded before listeners run, so if one moves the content, the next update sees that as a
    // change. The very first update only records and notifies nobody.
    NotePrevious();
    if (notify) onValueChanged.Invoke(normalizedPosition());
}

std::string ScrollRect::DescribeJson() const {
    nlohmann::json j;
    j["normalizedPosition"] = describe::Vec(normalizedPosition());
    j["velocity"] = describe::Vec(velocity_);
    j["horizontal"] = horizontal;
    j["vertical"] = vertical;
    return describe::Dump(j);
}

}  // namespace eng
