/*
 * Keeps references to its toggles and enforces the one-on rule by calling Toggle::Set on them.
 * Toggles enter and leave through Toggle::SetGroup, and switchingAllOff_ makes Toggle::Set accept
 * the switch-offs that come from here.
 */
#include "platform/ui/toggle_group.h"

#include <algorithm>

#include "platform/ui/toggle.h"

namespace eng {

void ToggleGroup::Register(Toggle* t) {
    // Keeps each toggle listed once; registering again moves it to the end.
    Unregister(t);
    toggles_.emplace_back(t);
}

void ToggleGroup::Unregister(Toggle* t) {
    std::erase_if(toggles_, [t](const Ref<Toggle>& r) { return !r || r.get() == t; });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (auto& r : toggles_)
        if (Toggle* t = r.get(); t && t->isOn()) out.push_back(t);
    return out;
}

bool ToggleGroup::AnyTogglesOn() const {
    return !ActiveToggles().empty();
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    auto on = ActiveToggles();
    return on.empty() ? nullptr : on.front();
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    // Works on a copy, since a callback may register or unregister toggles and so invalidate
    // iterators into toggles_.
    auto list = toggles_;
    bool outer = switchingAllOff_;
    switchingAllOff_ = true;
    for (auto& r : list)
        if (Toggle* t = r.get(); t && t != toggle) t->Set(false, sendCallback);
    // Restores the earlier flag instead of clearing it, so a nested call from a callback leaves
    // the outer loop's permission in place.
    switchingAllOff_ = outer;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    auto list = toggles_;
    bool outer = switchingAllOff_;
    switchingAllOff_ = true;
    for (auto& r : list)
        if (Toggle* t = r.get()) t->Set(false, sendCallback);
    switchingAllOff_ = outer;
}

void ToggleGroup::Start() {
    auto on = ActiveToggles();
    if (on.size() > 1) {
        // The first registered of those on stays on.
        NotifyToggleOn(on.front(), false);
    } else if (on.empty() && !allowSwitchOff && !toggles_.empty()) {
        if (Toggle* first = toggles_.front().get()) first->SetIsOnWithoutNotify(true);
    }
}

}  // namespace eng
