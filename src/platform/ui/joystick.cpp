/*
 * Turns pointer presses and drags into a direction of length at most 1 and moves the knob to
 * match. A press in Floating mode first shifts the ring, then goes through Track, which drags
 * repeat until Release zeroes the direction and puts the ring back. A held external direction
 * takes precedence in Direction() and on the knob, while pointer input is still recorded beneath
 * it.
 */
#include "platform/ui/joystick.h"

#include <algorithm>

#include "platform/ui/describe.h"

namespace eng {

namespace {
Vector2 ClampLength(Vector2 v, float maxLength) {
    float len = glm::length(v);
    return len > maxLength && len > 0 ? v * (maxLength / len) : v;
}
}  // namespace

float Joystick::Radius() const {
    RectTransform* bg = background.get();
    if (!bg) return 0;
    Rect r = bg->rect();
    return std::min(r.width, r.height) * 0.5f;
}

void Joystick::SetExternalDirection(Vector2 d) {
    externalHeld_ = d != Vector2(0);
    external_ = ClampLength(d, 1);
    ShowKnob(Direction());
}

void Joystick::OnPointerDown(PointerEventData& e) {
    RectTransform* bg = background.get();
    if (!bg || !isActiveAndEnabled()) return;
    pressed_ = true;
    if (mode == JoystickMode::Floating) {
        // Saved once, so a second press before the release cannot record the shifted ring as its
        // resting place.
        if (!restKnown_) restPosition_ = bg->anchoredPosition(), restKnown_ = true;
        // World space under a screen canvas is screen pixels: put the ring's centre under the finger.
        Vector3 world = bg->position();
        Vector2 centre = ScreenCenterOf(bg);
        bg->SetPosition({world.x + e.position.x - centre.x, world.y + e.position.y - centre.y, world.z});
    }
    Track(e.position);
}

void Joystick::OnDrag(PointerEventData& e) {
    if (pressed_) Track(e.position);
}

void Joystick::OnPointerUp(PointerEventData&) {
    Release();
}

void Joystick::OnDisable() {
    Release();
}

void Joystick::Release() {
    pressed_ = false;
    direction_ = {0, 0};
    if (RectTransform* bg = background.get(); bg && mode == JoystickMode::Floating && restKnown_)
        bg->SetAnchoredPosition(restPosition_);
    ShowKnob(Direction());
}

void Joystick::Track(Vector2 screenPoint) {
    RectTransform* bg = background.get();
    Vector2 local;
    float radius = Radius();
    if (!bg || radius <= 0 || !ScreenPointToLocalPointInRectangle(bg, screenPoint, local)) return;
    Vector2 deflection = ClampLength((local - bg->rect().center()) / radius, 1);
    // The dead zone changes the value but not the knob: with deadZone 0.2, a deflection of 0.1
    // reads as zero while the knob still moves a tenth of its travel.
    direction_ = glm::length(deflection) < deadZone ? Vector2(0) : deflection;
    ShowKnob(externalHeld_ ? external_ : deflection);
}

void Joystick::ShowKnob(Vector2 deflection) {
    if (RectTransform* h = handle.get()) h->SetAnchoredPosition(deflection * Radius() * handleRange);
}

std::string Joystick::DescribeJson() const {
    nlohmann::json j;
    j["direction"] = describe::Vec(Direction());
    j["pressed"] = pressed_;
    if (externalHeld_) j["external"] = true;
    return describe::Dump(j);
}

}  // namespace eng
