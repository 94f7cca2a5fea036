#pragma once
// The lost-level panel's elements: revive, upgrade, arcade and home buttons and the tutorial pointer.
#include "platform/ui/ui.h"
#include "shell/panels/view_component.h"

namespace cr {

class FinishFailPanelView : public ViewComponent {
public:
    const char* TypeName() const override { return "FinishFailPanelView"; }
    eng::Ref<eng::Button> reviveBtn, upgradeBtn, arcadeBtn, homeBtn;
    eng::Ref<eng::GameObject> guided;
};

void BuildFinishFailPanel(eng::GameObject* root);

}  // namespace cr
