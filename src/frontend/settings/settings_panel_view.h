#pragma once
// The settings window over the menu: one switch that turns the music and the effects on or off together,
// and the way back.
#include <array>
#include <string>

#include "platform/ui/ui.h"
#include "shell/panels/view_component.h"

namespace cr {

class SettingsPanelView : public ViewComponent {
public:
    const char* TypeName() const override { return "SettingsPanelView"; }

    eng::Ref<eng::Button> soundBtn;
    eng::Ref<eng::Image> soundIcon;
    eng::Ref<eng::Button> backBtn;
    eng::Ref<eng::Image> mask;
    eng::Ref<eng::Transform> content;
    // The switch's picture by the sound setting: [0] off, [1] on.
    std::array<std::string, 2> soundIcons{"SoundIcon/Off", "SoundIcon/On"};
    // The word on the switch by the sound setting.
    eng::Ref<eng::Text> soundState;

protected:
    void Awake() override { SetCanvasLayer(3); }
};

// Builds the template "UI/SettingsPanel".
void BuildSettingsPanel(eng::GameObject* root);

}  // namespace cr
