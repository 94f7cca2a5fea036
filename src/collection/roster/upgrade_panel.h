#pragma once
// The arcade's upgrade corner: shown while the avatar stands in the upgrade area. Each item finds its
// two buttons on creation; the layout binds them to the avatar's upgrades (speed, capacity, sell price),
// bought with coins or, when the coins fall short, granted by a rewarded video.
#include <vector>

#include "data/arc_data_model.h"
#include "platform/ui/ui.h"
#include "shell/panels/view_component.h"
#include "shell/panels/view_mediator.h"

namespace cr {

class UpgradeItemHandler : public eng::Component {
public:
    const char* TypeName() const override { return "UpgradeItemHandler"; }
    // Finds the children "BuyButton" and "Reward".
    void Init();
    // Level and price from the arcade record; the coin button when the coins pay, else the video one.
    void Refresh();
    void OnClick_Buy();
    void OnClick_Reward();

    eng::Ref<eng::Button> buyBtn, reWardBtn;
    eng::Ref<eng::Text> levelText, priceText;
    int type = 1;  // 1 speed, 2 capacity, 3 sell price

private:
    void LevelUp();
};

class UpgradePanelView : public ViewComponent {
public:
    const char* TypeName() const override { return "UpgradePanelView"; }
    eng::Ref<eng::Button> turnOffBtn;
    std::vector<eng::Ref<UpgradeItemHandler>> upgradeItems;
};

class UpgradePanelMediator : public ViewMediator {
public:
    static constexpr const char* NAME = "UpgradePanelMediator";
    UpgradePanelMediator();
    void Show(PNoticeInfo info) override;
    void BindUIEvent() override;
    UpgradePanelView* View() const { return ViewAs<UpgradePanelView>(); }
};

void BuildUpgradePanel(eng::GameObject* root);

}  // namespace cr
