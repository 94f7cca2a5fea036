#pragma once
// The upgrade panel's elements: per upgrade its level and price texts, the coin and video marks on its
// button, and the tutorial's pointer at each button.
#include <array>

#include "platform/ui/ui.h"
#include "shell/panels/view_component.h"

namespace cr {

class PlayerUpgradePanelView : public ViewComponent {
public:
    const char* TypeName() const override { return "PlayerUpgradePanelView"; }

    eng::Ref<eng::Text> buff_1_Lv, buff_2_Lv, buff_3_Lv;
    eng::Ref<eng::Text> buff_1_Price, buff_2_Price, buff_3_Price;
    eng::Ref<eng::GameObject> buff_1_Coins, buff_2_Coins, buff_3_Coins;
    eng::Ref<eng::GameObject> buff_1_Video, buff_2_Video, buff_3_Video;
    eng::Ref<eng::Button> buff_1_Button, buff_2_Button, buff_3_Button;
    eng::Ref<eng::Button> backBtn;
    eng::Ref<eng::Transform> content;
    eng::Ref<eng::GameObject> guided_1, guided_2, guided_3;

    // The elements of upgrade `which` (1 to 3).
    struct Item {
        eng::Text* lv;
        eng::Text* price;
        eng::GameObject* coins;
        eng::GameObject* video;
        eng::Button* button;
        eng::GameObject* guided;
    };
    Item ItemOf(int which) const;
};

}  // namespace cr
