#pragma once
// An on / off switch: a click flips it; in a ToggleGroup, switching one on switches the others off.
#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

namespace eng {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    const char* TypeName() const override { return "Toggle"; }
    std::string DescribeJson() const override;

    UIEvent<bool> onValueChanged;
    // Shown while on (the check mark).
    Ref<Graphic> graphic;

    bool isOn() const { return isOn_; }
    // Switching off the only toggle that is on in a group that does not allow all off is refused.
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    ToggleGroup* group() const { return group_.get(); }
    void SetGroup(ToggleGroup* g);

    void OnPointerClick(PointerEventData& e) override;

protected:
    void OnEnable() override { UpdateGraphic(); }
    void OnDestroy() override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void UpdateGraphic();

    bool isOn_ = true;
    Ref<ToggleGroup> group_;
};

}  // namespace eng
