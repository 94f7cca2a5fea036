#pragma once
// The overlay of the chest ceremony (bottom canvas layer, over the chest room): the collected keys, the
// tap-to-unlock hint, the reward caption, the claim button, the one-more-chest offer and the close button.
#include <array>

#include "platform/tween/tween.h"
#include "platform/ui/ui.h"
#include "shell/panels/view_component.h"

namespace cr {

class ChestPanelView : public ViewComponent {
public:
    const char* TypeName() const override { return "ChestPanelView"; }

    eng::Ref<eng::Button> claim;
    eng::Ref<eng::GameObject> unlocked;
    eng::Ref<eng::Transform> itemTitle;
    eng::Ref<eng::GameObject> oneMoreBtns;
    eng::Ref<eng::Button> oneMoreChest;
    eng::Ref<eng::Button> noThanks;
    eng::Ref<eng::Button> tapToUnLock;
    eng::Ref<eng::Button> turnOffBtn;
    // The breathing hint over the tap-to-unlock area.
    eng::Ref<eng::Transform> tapHint;
    // The four keys on the banner: gold while held, dimmed once the chest has taken them.
    std::array<eng::Ref<eng::Image>, 4> keyIcons;
    static constexpr eng::Color kKeyHeld{1, 0.84f, 0.3f, 1}, kKeySpent{0.42f, 0.4f, 0.5f, 1};
    // The banner's caption beside the keys: they are all there, then the chest has taken them.
    eng::Ref<eng::Text> keysText;
    static constexpr const char* kKeysHeldText = "钥匙集齐!";
    static constexpr const char* kKeysSpentText = "宝箱已开启";

protected:
    void Awake() override { SetCanvasLayer(0); }
};

void BuildChestPanel(eng::GameObject* root);

}  // namespace cr
