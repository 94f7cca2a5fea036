/*
 * Passes a click on to onClick only while the button is active, enabled and interactable.
 */
#include "platform/ui/button.h"

namespace eng {

void Button::OnPointerClick(PointerEventData&) {
    if (isActiveAndEnabled() && IsInteractable()) onClick.Invoke();
}

}  // namespace eng
