#pragma once
// The character upgrades, shown over the character showcase; closing it returns to the menu.
#include "platform/ui/ui.h"
#include "shell/panels/view_component.h"
#include "shell/panels/view_mediator.h"

namespace cr {

class PlayerUpgradePanelView : public ViewComponent {
public:
    const char* TypeName() const override { return "PlayerUpgradePanelView"; }
    eng::Ref<eng::Button> backBtn;
    eng::Ref<eng::Text> attackText;
};

class PlayerUpgradePanelMediator : public ViewMediator {
public:
    static constexpr const char* NAME = "PlayerUpgradePanelMediator";
    PlayerUpgradePanelMediator();
    void Show(PNoticeInfo info) override;
    void BindUIEvent() override;

private:
    PlayerUpgradePanelView* View() const { return ViewAs<PlayerUpgradePanelView>(); }
};

void BuildPlayerUpgradePanel(eng::GameObject* root);

}  // namespace cr
