/*
 * Keeps a number within its limits and converts between that number, a pointer position and the
 * anchors of the fill and handle. A press or drag runs from screen point to local point to a 0..1
 * fraction and ends in Set, which clamps, stores, redraws and then notifies. The direction only
 * selects the axis and whether the fraction is mirrored.
 */
#include "platform/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/ui/describe.h"
#include "platform/ui/image.h"

namespace eng {

float Slider::ClampValue(float v) const {
    // std::clamp needs its lower bound first, so the limits are ordered here and min may be
    // greater than max.
    v = std::clamp(v, std::min(min_, max_), std::max(min_, max_));
    return whole_ ? std::round(v) : v;
}

void Slider::Set(float v, bool notify) {
    float clamped = ClampValue(v);
    // Compared after clamping, so dragging on past an end raises no further events.
    if (clamped == value_) return;
    value_ = clamped;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

void Slider::SetMinValue(float v) {
    min_ = v;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
    max_ = v;
    Set(value_, true);
    // Set returns early when the value still fits, yet its fraction has changed: value 5 moves
    // from 0.5 to 0.25 when max goes from 10 to 20.
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool on) {
    whole_ = on;
    Set(value_, true);
}

void Slider::SetDirection(SliderDirection d) {
    direction_ = d;
    UpdateVisuals();
}

float Slider::normalizedValue() const {
    // Equal limits would divide by zero.
    if (std::abs(max_ - min_) < 1e-12f) return 0;
    return math::Clamp01((value_ - min_) / (max_ - min_));
}

void Slider::SetNormalizedValue(float n) {
    SetValue(min_ + (max_ - min_) * math::Clamp01(n));
}

void Slider::UpdateVisuals() {
    float n = normalizedValue();
    int a = axis();
    if (RectTransform* fill = fillRect.get()) {
        auto* image = fill->gameObject()->GetComponent<Image>();
        Vector2 mn = fill->anchorMin(), mx = fill->anchorMax();
        // A Filled image shows the fraction itself, so its rectangle spans the whole axis; other
        // fills are stretched by their anchors.
        if (image && image->type == ImageType::Filled) {
            image->SetFillAmount(n);
            mn[a] = 0, mx[a] = 1;
        } else if (reversed()) {
            // Mirrored: n = 0.3 gives anchors 0.7 to 1, so the fill grows from the far end.
            mn[a] = 1 - n, mx[a] = 1;
        } else {
            mn[a] = 0, mx[a] = n;
        }
        if (mn != fill->anchorMin() || mx != fill->anchorMax()) fill->SetAnchors(mn, mx);
    }
    if (RectTransform* handle = handleRect.get()) {
        Vector2 mn = handle->anchorMin(), mx = handle->anchorMax();
        mn[a] = mx[a] = reversed() ? 1 - n : n;
        if (mn != handle->anchorMin() || mx != handle->anchorMax()) handle->SetAnchors(mn, mx);
    }
}

RectTransform* Slider::ClickRect() const {
    // The parent is the fixed track; the handle's own rectangle moves with the value and could not
    // serve as a scale.
    if (RectTransform* h = handleRect.get()) return h->parentRectTransform();
    if (RectTransform* f = fillRect.get()) return f->parentRectTransform();
    return nullptr;
}

void Slider::UpdateDrag(Vector2 screenPoint) {
    RectTransform* area = ClickRect();
    Vector2 local;
    if (!area || !ScreenPointToLocalPointInRectangle(area, screenPoint, local)) return;
    Rect r = area->rect();
    int a = axis();
    if (r.size()[a] <= 0) return;
    // On a track from -100 to 100, a pointer at 60 with a grab offset of 10 gives (60 - 10 + 100)
    // / 200 = 0.75.
    float n = math::Clamp01((local[a] - grabOffset_[a] - r.min()[a]) / r.size()[a]);
    SetNormalizedValue(reversed() ? 1 - n : n);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (!MayDrag()) return;
    grabOffset_ = {0, 0};
    RectTransform* handle = handleRect.get();
    RectTransform* area = ClickRect();
    Vector2 press, centre;
    // A press on the handle only records its distance from the centre and leaves the value alone;
    // elsewhere the value jumps to the pointer with a zero offset.
    if (handle && area && RectangleContainsScreenPoint(handle, e.position) &&
        ScreenPointToLocalPointInRectangle(area, e.position, press) &&
        ScreenPointToLocalPointInRectangle(area, ScreenCenterOf(handle), centre)) {
        grabOffset_ = press - centre;
        return;
    }
    UpdateDrag(e.position);
}

void Slider::OnDrag(PointerEventData& e) {
    if (MayDrag()) UpdateDrag(e.position);
}

std::string Slider::DescribeJson() const {
    nlohmann::json j;
    j["value"] = value_;
    j["minValue"] = min_;
    j["maxValue"] = max_;
    if (whole_) j["wholeNumbers"] = true;
    describe::Merge(j, Selectable::DescribeJson());
    return describe::Dump(j);
}

}  // namespace eng
