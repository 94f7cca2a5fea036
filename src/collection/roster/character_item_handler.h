#pragma once
// One roster tile: the character's picture and power on a background coloured by whether it is worn,
// and the mark of how it unlocks (video, coins, mission) or that it is the one in use.
#include "data/config_records.h"
#include "platform/ui/ui.h"

namespace cr {

class CharacterItemHandler : public eng::Component {
public:
    const char* TypeName() const override { return "CharacterItemHandler"; }

    // Shows `info` as it stands now: power, colours, picture and the one mark that applies.
    void Init(const CharacterInfo& info);

    eng::Ref<eng::Button> itemBtn;
    eng::Ref<eng::Image> unLockCap;
    eng::Ref<eng::Image> characterIcon;
    eng::Ref<eng::Text> powerText;
    eng::Ref<eng::GameObject> equipmentSign;
    eng::Ref<eng::GameObject> rewardSign;
    eng::Ref<eng::Text> priceTextSign;
    eng::Ref<eng::GameObject> priceSign;  // the coin pill holding priceTextSign
    eng::Ref<eng::GameObject> missionSign;
    CharacterInfo info;
};

// Tile colours: the worn character's, and any other's.
struct TileColors {
    eng::Color background, frame;
};
TileColors TileColorsFor(bool worn);

// The tile template "UI/CharacterItem".
void BuildCharacterItem(eng::GameObject* root);

}  // namespace cr
