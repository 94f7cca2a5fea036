#pragma once
// A button: onClick fires when a press and its release both land on this button, while it is
// interactable and every enclosing canvas group is interactable.
#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

namespace eng {

class Button : public Selectable, public IPointerClickHandler {
public:
    const char* TypeName() const override { return "Button"; }

    UIEvent<> onClick;

    void OnPointerClick(PointerEventData& e) override;
};

}  // namespace eng
