#pragma once
// Keeps at most one of its toggles on (exactly one unless allowSwitchOff).
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace eng {

class Toggle;

class ToggleGroup : public Component {
public:
    ToggleGroup() { NoFrameUpdates(); }
    const char* TypeName() const override { return "ToggleGroup"; }

    bool allowSwitchOff = false;

    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* GetFirstActiveToggle() const;
    // Switches every toggle off, even without allowSwitchOff (code may clear a choice; players may not).
    void SetAllTogglesOff(bool sendCallback = true);
    // Switches the others off because `toggle` came on.
    void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
    const std::vector<Ref<Toggle>>& toggles() const { return toggles_; }

protected:
    // Starts valid: without allowSwitchOff exactly one toggle is on.
    void Start() override;

private:
    friend class Toggle;
    void Register(Toggle* t);
    void Unregister(Toggle* t);

    std::vector<Ref<Toggle>> toggles_;
    bool switchingAllOff_ = false;
};

}  // namespace eng
