#pragma once
// The main menu between levels: level title, coins, the start button, the video coin bonus and the
// buttons that open the other front-end panels.
#include "platform/ui/ui.h"
#include "shell/panels/view_component.h"

namespace cr {

class UIParticleBurst;

class MenuPanelView : public ViewComponent {
public:
    const char* TypeName() const override { return "MenuPanelView"; }

    eng::Ref<eng::Text> levelText;
    eng::Ref<eng::Button> startBtn, setBtn, badgeBtn, kakuBtn, missionBtn, cardFrameBtn;
    eng::Ref<eng::GameObject> missionIndicator;
    eng::Ref<eng::Button> arcadeIdleBtn, playerUpgrageBtn, playerListBtn;
    eng::Ref<eng::Button> monsterListBtn;  // opens the monster album
    eng::Ref<eng::Text> text_Coins;
    eng::Ref<eng::Text> text_CoinReward;
    eng::Ref<UIParticleBurst> coinFlash;
    eng::Ref<eng::Button> rewardBtn;
    eng::Ref<eng::GameObject> guided_1, guided_2;

protected:
    void Awake() override { SetCanvasLayer(0); }
};

// Builds the template "UI/MenuPanel".
void BuildMenuPanel(eng::GameObject* root);

}  // namespace cr
