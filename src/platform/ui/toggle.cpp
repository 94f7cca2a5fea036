/*
 * Holds an on/off state that an optional group can constrain. Clicks, code and the group itself
 * all change it through Set, which may refuse a switch-off and has the group switch the others off
 * after a switch-on.
 */
#include "platform/ui/toggle.h"

#include "platform/ui/describe.h"
#include "platform/ui/graphic.h"
#include "platform/ui/toggle_group.h"

namespace eng {

void Toggle::SetGroup(ToggleGroup* g) {
    if (ToggleGroup* old = group_.get()) old->Unregister(this);
    group_ = g;
    if (!g) return;
    g->Register(this);
    // A toggle that joins while on wins over the members already on, without events.
    if (isOn_) g->NotifyToggleOn(this, false);
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = group_.get()) g->Unregister(this);
}

void Toggle::Set(bool on, bool notify) {
    if (on == isOn_) return;
    ToggleGroup* g = group_.get();
    // While switchingAllOff_ is raised the group is doing the switching, so the last toggle on may
    // go off.
    if (!on && g && !g->allowSwitchOff && !g->switchingAllOff_ && isActiveAndEnabled()) {
        bool othersOn = false;
        for (Toggle* t : g->ActiveToggles()) othersOn |= t != this;
        if (!othersOn) return;
    }
    isOn_ = on;
    if (on && g) g->NotifyToggleOn(this, notify);
    UpdateGraphic();
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::UpdateGraphic() {
    if (Graphic* check = graphic.get()) check->SetEnabled(isOn_);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (isActiveAndEnabled() && IsInteractable()) SetIsOn(!isOn_);
}

std::string Toggle::DescribeJson() const {
    nlohmann::json j;
    j["isOn"] = isOn_;
    describe::Merge(j, Selectable::DescribeJson());
    return describe::Dump(j);
}

}  // namespace eng
