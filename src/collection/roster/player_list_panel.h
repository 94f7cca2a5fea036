#pragma once
// The character roster: one tile per character; an unlocked one is worn at a tap.
#include <vector>

#include "platform/ui/ui.h"
#include "shell/panels/view_component.h"
#include "shell/panels/view_mediator.h"

namespace cr {

class PlayerListPanelView : public ViewComponent {
public:
    const char* TypeName() const override { return "PlayerListPanelView"; }
    eng::Ref<eng::Button> turnOffBtn;
    eng::Ref<eng::Transform> gridParent;
};

class PlayerListPanelMediator : public ViewMediator {
public:
    static constexpr const char* NAME = "PlayerListPanelMediator";
    PlayerListPanelMediator();
    void Show(PNoticeInfo info) override;
    void BindUIEvent() override;

private:
    PlayerListPanelView* View() const { return ViewAs<PlayerListPanelView>(); }
    void UpdateCarList();
    void Select(int index);
};

void BuildPlayerListPanel(eng::GameObject* root);

}  // namespace cr
