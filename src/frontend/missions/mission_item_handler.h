#pragma once
// One row of the missions window: the mission's title and description, its progress bar, and either the
// way to go and do it or the button that claims it; a claimed mission shows that it is done.
#include "data/config_records.h"
#include "platform/ui/ui.h"

namespace cr {

class MissionItemHandler : public eng::Component {
public:
    const char* TypeName() const override { return "MissionItemHandler"; }

    // Shows `mission` as it stands now and keeps a copy of it, so the row goes on showing it when the
    // active missions are drawn anew.
    void Init(const MissionInfo& mission);

    eng::Ref<eng::Text> titleText;
    eng::Ref<eng::Text> descText;
    eng::Ref<eng::Button> claimBtn;
    eng::Ref<eng::Button> goBtn;
    eng::Ref<eng::Slider> prossSlider;
    eng::Ref<eng::Image> bk;
    MissionInfo missionInfo;
    // "3/10" on the bar, and the picture of the mission's kind.
    eng::Ref<eng::Text> progressText;
    eng::Ref<eng::Image> icon;
    eng::Ref<eng::GameObject> doneMark;

protected:
    // The parts are found by their child names, as the row's template names them.
    void Awake() override;
};

// The row template "UI/MissionItem".
void BuildMissionItem(eng::GameObject* root);

}  // namespace cr
