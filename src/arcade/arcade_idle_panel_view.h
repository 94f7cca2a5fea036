#pragma once
// The arcade's screen overlay: the coin count and the three prop stocks with their video bonuses, the
// zoom and leave buttons, the joystick, the guide's hint card and hand, the four spare overlays, and the
// five sub-panels that open when the avatar walks onto their spots.
#include <array>

#include "platform/ui/ui.h"
#include "shell/panels/view_component.h"
#include "shell/widgets/ui_particle_burst.h"

namespace cr {

// One sub-panel: its dimming image, the content that scales, and its close button.
struct ArcSubPanel {
    eng::Ref<eng::Image> panel;
    eng::Ref<eng::Transform> content;
    eng::Ref<eng::Button> closeBtn;
    bool IsOpen() const { return panel && panel->gameObject()->activeSelf(); }
};

class ArcadeIdlePanelView : public ViewComponent {
public:
    const char* TypeName() const override { return "ArcadeIdlePanelView"; }

    // The hint card's confirm (wired by the template).
    void OnClick_GuideBtn();

    // HUD.
    eng::Ref<eng::Button> zoomBtn;
    eng::Ref<eng::Text> coinText;
    eng::Ref<UIParticleBurst> coinFlash;
    eng::Ref<eng::Button> coinReward;
    eng::Ref<eng::Text> coinRewardText;
    std::array<eng::Ref<eng::Text>, 3> propText;  // propLv1_Text .. propLv3_Text
    std::array<eng::Ref<UIParticleBurst>, 3> propFlash;
    std::array<eng::Ref<eng::Button>, 3> propReward;
    eng::Ref<eng::Button> passLevelBtn;
    eng::Ref<eng::Joystick> joystick;

    // Spare overlays: hidden at show, their buttons only click.
    std::array<eng::Ref<eng::GameObject>, 4> spareOverlays;  // collect reward, gold card, free coins, few coins
    std::array<eng::Ref<eng::Button>, 4> spareButtons;

    // Guide.
    eng::Ref<eng::GameObject> totPanel;
    eng::Ref<eng::Button> totConfirmBtn;
    eng::Ref<eng::Transform> totHand;
    eng::Ref<eng::GameObject> guided_1, guided_2, guided_3;
    eng::Ref<eng::GameObject> guided;

    // Sub-panels. The sell, upgrade, card-draw and contest contents are filled by the parts that own
    // those items; the prop sub-panel's two item groups are here.
    ArcSubPanel sellPanel, propPanel, upgradePanel, cardDrawPanel, cardGamePanel;
    eng::Ref<eng::GameObject> propLv1, propLv2;
};

// Builds the template "UI/ArcadeIdlePanel" (canvas layer 1).
void BuildArcadeIdlePanel(eng::GameObject* root);

}  // namespace cr
