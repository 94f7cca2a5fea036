/*
 * Passes pointer events on to listener lists and tracks whether a press is in progress, which
 * turns moves into drags. Press and release run the base button's handling before the listeners.
 */
#include "shell/widgets/custom_button.h"

#include <nlohmann/json.hpp>

namespace cr {

void CustomButton::OnPointerEnter(eng::PointerEventData& e) {
    OnEnter.Invoke(e);
}

void CustomButton::OnPointerExit(eng::PointerEventData& e) {
    OnExit.Invoke(e);
    // Cleared after the listeners ran, so they still see the press. Coming back with the pointer
    // held does not resume dragging; that takes a new press.
    pointerDown = false;
}

void CustomButton::OnPointerMove(eng::PointerEventData& e) {
    OnMove.Invoke(e);
    if (pointerDown) onDrag.Invoke(e);
}

void CustomButton::OnPointerDown(eng::PointerEventData& e) {
    Button::OnPointerDown(e);
    onDown.Invoke(e);
    pointerDown = true;
}

void CustomButton::OnPointerUp(eng::PointerEventData& e) {
    Button::OnPointerUp(e);
    OnUp.Invoke(e);
    pointerDown = false;
}

void CustomButton::OnPointerClick(eng::PointerEventData& e) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
    OnClick.Invoke(e);
}

std::string CustomButton::DescribeJson() const {
    auto j = nlohmann::json::parse(Button::DescribeJson(), nullptr, false);
    if (!j.is_object()) j = nlohmann::json::object();
    j["pointerDown"] = pointerDown;
    return j.dump();
}

}  // namespace cr
