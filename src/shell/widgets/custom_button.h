#pragma once
// A button that reports every pointer event to listeners set up by its template: entering, leaving
// and moving over it, pressing, releasing, clicking, and moving while pressed (drag).
#include "platform/ui/button.h"

namespace cr {

class CustomButton : public eng::Button,
                     public eng::IPointerEnterHandler,
                     public eng::IPointerExitHandler,
                     public eng::IPointerMoveHandler {
public:
    using PointerEvent = eng::UIEvent<const eng::PointerEventData&>;
    const char* TypeName() const override { return "CustomButton"; }
    std::string DescribeJson() const override;

    PointerEvent OnEnter, OnExit, OnMove, OnUp, OnClick, onDown, onDrag;
    bool pointerDown = false;

    void OnPointerEnter(eng::PointerEventData& e) override;
    void OnPointerExit(eng::PointerEventData& e) override;
    void OnPointerMove(eng::PointerEventData& e) override;
    void OnPointerDown(eng::PointerEventData& e) override;
    void OnPointerUp(eng::PointerEventData& e) override;
    // Clicks only while interactable, like every button; the base onClick fires first.
    void OnPointerClick(eng::PointerEventData& e) override;
};

}  // namespace cr
