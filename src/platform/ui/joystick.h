#pragma once
// An on-screen joystick. The object it sits on is the touch area (give it a raycast target, e.g. a
// clear Image); `background` is the ring and `handle` (a child of the ring) the knob. A press in the
// area puts the ring under the finger (Floating) or uses it where it stands (Fixed); dragging moves
// the knob up to the ring's radius; Direction() has length <= 1 and is zero once released.
#include "platform/core/component.h"
#include "platform/ui/event_handlers.h"
#include "platform/ui/rect_transform.h"

namespace eng {

enum class JoystickMode { Fixed, Floating };

class Joystick : public Component,
                 public IPointerDownHandler,
                 public IInitializePotentialDragHandler,
                 public IDragHandler,
                 public IPointerUpHandler {
public:
    Joystick() { NoFrameUpdates(); }
    const char* TypeName() const override { return "Joystick"; }
    std::string DescribeJson() const override;

    Ref<RectTransform> background;
    Ref<RectTransform> handle;
    JoystickMode mode = JoystickMode::Floating;
    // Knob travel as a fraction of the ring's radius (half its smaller side).
    float handleRange = 1;
    // Deflections shorter than this (0..1) read as zero.
    float deadZone = 0;

    Vector2 Direction() const { return externalHeld_ ? external_ : direction_; }
    float Horizontal() const { return Direction().x; }
    float Vertical() const { return Direction().y; }
    bool isPressed() const { return pressed_; }

    // Holds the joystick at a direction (length clamped to 1) until the next call, for the automation
    // driver; a zero vector lets go.
    void SetExternalDirection(Vector2 direction);

    void OnPointerDown(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override { e.useDragThreshold = false; }
    void OnDrag(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;

protected:
    void OnDisable() override;

private:
    void Track(Vector2 screenPoint);
    void ShowKnob(Vector2 deflection);
    void Release();
    float Radius() const;

    Vector2 direction_{0, 0};
    Vector2 external_{0, 0};
    bool externalHeld_ = false;
    bool pressed_ = false;
    // Where the ring rests between presses (Floating mode moves it under the finger).
    Vector2 restPosition_{0, 0};
    bool restKnown_ = false;
};

}  // namespace eng
