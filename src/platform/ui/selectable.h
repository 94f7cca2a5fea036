#pragma once
// Base of the interactive widgets: the interactable switch (together with every enclosing canvas
// group), the pressed state, and a colour tint of the target graphic for the current state.
#include "platform/core/component.h"
#include "platform/ui/event_handlers.h"

namespace eng {

class Graphic;

enum class SelectionState { Normal, Pressed, Disabled };
enum class SelectableTransition { None, ColorTint };

struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
};

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    const char* TypeName() const override { return "Selectable"; }
    std::string DescribeJson() const override;

    bool interactable = true;
    SelectableTransition transition = SelectableTransition::ColorTint;
    ColorBlock colors;
    // Tinted for the state; defaults to the graphic on the same object.
    Ref<Graphic> targetGraphic;

    // Interactable, and every enclosing canvas group allows interaction.
    bool IsInteractable() const;
    bool IsPressed() const { return pressed_; }
    SelectionState currentSelectionState() const;

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;

protected:
    void Awake() override;
    void OnDisable() override;
    // The tint follows the state every frame, since interactable and the groups may change any time.
    void LateUpdate() override { ApplyTint(); }
    void ApplyTint();

private:
    bool pressed_ = false;
};

}  // namespace eng
