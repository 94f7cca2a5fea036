#pragma once
// The character upgrades, shown over the character showcase: three permanent upgrades bought with coins
// (or granted by a rewarded video when the coins fall short), the walk-through after the first lost
// level, and the way back to the menu.
#include <functional>

#include "collection/roster/player_upgrade_panel_view.h"
#include "platform/tween/tween.h"
#include "shell/panels/folding_mediator.h"

namespace cr {

class PlayerUpgradePanelMediator : public FoldingMediator {
public:
    static constexpr const char* NAME = "PlayerUpgradePanelMediator";
    PlayerUpgradePanelMediator();
    void Show(PNoticeInfo info) override;
    void BindUIEvent() override;

    // Levels, prices, marks, button limits and the walk-through's pointers, from the player record.
    void UpdateUpgradeInfo();
    void OnClick_Upgrade1() { OnClick_Upgrade(1); }
    void OnClick_Upgrade2() { OnClick_Upgrade(2); }
    void OnClick_Upgrade3() { OnClick_Upgrade(3); }
    void OnClick_CloseBtn();

    PlayerUpgradePanelView* View() const { return ViewAs<PlayerUpgradePanelView>(); }
    // The opening or closing animation is running.
    bool Animating() const { return contentAni.IsActive(); }

protected:
    eng::TweenHandle PlayFold(std::function<void()> folded) override;

private:
    void OnClick_Upgrade(int which);
    // Raises upgrade `which`, paying `price` coins (0: granted by a video).
    void Rise(int which, int price);
    void OnOpened();
    static void ShowOnly(PlayerUpgradePanelView& v, eng::GameObject* pointer);

    eng::TweenHandle contentAni;
};

void BuildPlayerUpgradePanel(eng::GameObject* root);

}  // namespace cr
