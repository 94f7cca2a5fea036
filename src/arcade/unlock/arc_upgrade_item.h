#pragma once
// One of the avatar's three upgrades in the arcade panel's upgrade sub-panel (1 walking speed, 2 carry
// capacity, 3 sell price): its level, and a price display while the coins pay for the next level or a
// video display while they do not; a press buys the level with coins or, by video, for free.
#include "platform/ui/ui.h"

namespace cr {

class ArcUpgradeItem : public eng::Component {
public:
    const char* TypeName() const override { return "ArcUpgradeItem"; }
    std::string DescribeJson() const override;

    // Level, price and display from the records (when the item is shown and after an upgrade).
    void Refresh();
    void OnClick();

    int type = 1;
    eng::Ref<eng::Text> text_BuffLv;
    eng::Ref<eng::GameObject> obj_Price;
    eng::Ref<eng::Text> text_Price;
    eng::Ref<eng::GameObject> obj_Video;
    eng::Ref<eng::Button> button;
    bool enough = true;
    int buffLv = 0;
    int price = 0;

protected:
    void Awake() override;

private:
    void LevelUp();
};

}  // namespace cr
