#pragma once
// The in-run HUD: the level number between the two combatants' portraits, the key counter with the key
// that flies into it, the battle-preparation overlay with the fight button and the upgrade-and-fight
// control, and the two tutorial hints of the first battle and the first boss battle.
#include "platform/ui/ui.h"
#include "shell/panels/view_component.h"

namespace cr {

class GameplayPanelView : public ViewComponent {
public:
    const char* TypeName() const override { return "GameplayPanelView"; }

    eng::Ref<eng::GameObject> levelRoot;
    eng::Ref<eng::Text> levelText;
    eng::Ref<eng::GameObject> keyRoot;
    eng::Ref<eng::Transform> keyIcon;
    eng::Ref<eng::Text> keyText;
    eng::Ref<eng::Transform> flyKey;
    eng::Ref<eng::GameObject> tutorialTip;
    eng::Ref<eng::GameObject> hand;
    eng::Ref<eng::GameObject> swipe;
    eng::Ref<eng::GameObject> finishScenePanel;
    eng::Ref<eng::Button> fightButton;
    eng::Ref<eng::Image> playerIcon, enemyIcon;
    eng::Ref<eng::GameObject> guided_1;
    eng::Ref<eng::GameObject> guided_2;
    // The upgrade-and-fight control of the battle-preparation overlay; the template binds it to the
    // mediator's OnClick_UpdateAndFightBtn.
    eng::Ref<eng::Button> updateAndFightBtn;
};

// Builds the template "UI/GameplayPanel" (canvas layer 1, under the currency bar's money).
void BuildGameplayPanel(eng::GameObject* root);

}  // namespace cr
