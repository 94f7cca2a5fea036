/*
 * Reduces the pressed flag and the interactable test to one of three states and gives the target
 * graphic that state's colour. Awake and the pointer handlers apply the tint at once, and the
 * header's LateUpdate repeats it, so a change of `interactable` or of a canvas group needs no
 * notification. Disabling clears the press and sets the tint to white.
 */
#include "platform/ui/selectable.h"

#include "platform/core/game_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/describe.h"
#include "platform/ui/graphic.h"

namespace eng {

void Selectable::Awake() {
    ApplyTint();
}

bool Selectable::IsInteractable() const {
    return interactable && CanvasGroup::AllowsInteraction(gameObject());
}

SelectionState Selectable::currentSelectionState() const {
    // Tested before the press: a widget that is blocked while held shows Disabled, though pressed_
    // stays set until release or disable.
    if (!IsInteractable()) return SelectionState::Disabled;
    return pressed_ ? SelectionState::Pressed : SelectionState::Normal;
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (IsInteractable()) pressed_ = true;
    ApplyTint();
}

void Selectable::OnPointerUp(PointerEventData&) {
    pressed_ = false;
    ApplyTint();
}

void Selectable::OnDisable() {
    pressed_ = false;
    if (Graphic* g = targetGraphic.get(); g && transition == SelectableTransition::ColorTint)
        g->SetTint(Color::White());
}

// An expired reference is not looked up again, so a graphic that was set and then destroyed is not
// replaced by another.
void Selectable::ApplyTint() {
    // Looked up late: the graphic is often added after the widget.
    if (!targetGraphic && !targetGraphic.expired()) targetGraphic = gameObject()->GetComponent<Graphic>();
    Graphic* g = targetGraphic.get();
    if (!g || transition != SelectableTransition::ColorTint) return;
    switch (currentSelectionState()) {
        case SelectionState::Normal:
            g->SetTint(colors.normalColor);
            break;
        case SelectionState::Pressed:
            g->SetTint(colors.pressedColor);
            break;
        case SelectionState::Disabled:
            g->SetTint(colors.disabledColor);
            break;
    }
}

std::string Selectable::DescribeJson() const {
    nlohmann::json j;
    j["interactable"] = IsInteractable();
    if (pressed_) j["pressed"] = true;
    return describe::Dump(j);
}

}  // namespace eng
