#pragma once
// A value between min and max set by pressing or dragging along the slider; the fill rectangle
// and the handle follow the value.
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

namespace eng {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    const char* TypeName() const override { return "Slider"; }
    std::string DescribeJson() const override;

    // The fill stretches from the start to the value (a Filled image's fillAmount follows instead);
    // the handle's anchors sit at the value. Presses map along the handle's parent rectangle (the
    // fill's parent when there is no handle).
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    UIEvent<float> onValueChanged;

    SliderDirection direction() const { return direction_; }
    void SetDirection(SliderDirection d);
    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    bool wholeNumbers() const { return whole_; }
    void SetMinValue(float v);
    void SetMaxValue(float v);
    void SetWholeNumbers(bool on);

    float value() const { return value_; }
    // Clamped to min..max and rounded with wholeNumbers; onValueChanged fires only on a change.
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float normalizedValue() const;
    void SetNormalizedValue(float n);
    // Moves the fill and the handle to the value (after fillRect or handleRect were set).
    void UpdateVisuals();

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override { e.useDragThreshold = false; }

protected:
    void OnEnable() override { UpdateVisuals(); }

private:
    float ClampValue(float v) const;
    void Set(float v, bool notify);
    bool MayDrag() const { return isActiveAndEnabled() && IsInteractable(); }
    RectTransform* ClickRect() const;
    void UpdateDrag(Vector2 screenPoint);
    int axis() const {
        return direction_ == SliderDirection::LeftToRight || direction_ == SliderDirection::RightToLeft ? 0
                                                                                                        : 1;
    }
    bool reversed() const {
        return direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom;
    }

    SliderDirection direction_ = SliderDirection::LeftToRight;
    float min_ = 0, max_ = 1, value_ = 0;
    bool whole_ = false;
    // Where on the handle the press landed, so grabbing the handle does not make it jump.
    Vector2 grabOffset_{0, 0};
};

}  // namespace eng
