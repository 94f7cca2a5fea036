#pragma once
// The missions window: the five reward tiers over a track that fills as missions are claimed (the last
// tier shows the reward card and the character it wins), and the five mission rows.
#include <array>

#include "frontend/missions/mission_item_handler.h"
#include "platform/ui/ui.h"
#include "shell/panels/view_component.h"

namespace cr {

class MissionsPanelView : public ViewComponent {
public:
    static constexpr int kTiers = 5;
    static constexpr int kRows = 5;
    const char* TypeName() const override { return "MissionsPanelView"; }

    eng::Ref<eng::Button> turnOffBtn;
    std::array<eng::Ref<eng::GameObject>, kTiers> claimedSign;
    std::array<eng::Ref<eng::Button>, kTiers> claimBtns;
    eng::Ref<eng::Image> rewardCharacterIcon;
    std::array<eng::Ref<MissionItemHandler>, kRows> missions;
    eng::Ref<eng::Image> mask;
    eng::Ref<eng::Transform> content;
    // How many tiers the claimed missions open, and the character the last tier wins (hidden when none is
    // left to win).
    eng::Ref<eng::Image> tierTrack;
    eng::Ref<eng::Image> rewardCharacter;
    eng::Ref<eng::ScrollRect> scrollList;
    // Under a tier the claimed missions do not open yet: how many missions open it.
    std::array<eng::Ref<eng::GameObject>, kTiers> tierHints;

    // The track's fill reaching the stop of the last open tier.
    static float TrackFill(int claimed);

protected:
    void Awake() override { SetCanvasLayer(3); }
};

// Builds the template "UI/MissionsPanel" (its rows from "UI/MissionItem").
void BuildMissionsPanel(eng::GameObject* root);
// The template's reward tiers, in a well at the top of the window body.
void BuildMissionTiers(MissionsPanelView* v, eng::Transform* body);

}  // namespace cr
