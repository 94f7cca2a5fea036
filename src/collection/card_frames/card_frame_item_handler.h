#pragma once
// One tile of the card frames: the frame around a sample card on a background coloured by whether it is
// the frame in use, and the mark of how it unlocks (video, coins) or that it is in use.
#include "data/config_records.h"
#include "platform/ui/ui.h"

namespace cr {

class CardFrameItemHandler : public eng::Component {
public:
    const char* TypeName() const override { return "CardFrameItemHandler"; }

    // Shows `info` as it stands now, against the frame in use `inUse`.
    void Init(const CardFrameInfo& info, const std::string& inUse);

    eng::Ref<eng::Button> itemBtn;
    eng::Ref<eng::Image> unLockCap;
    eng::Ref<eng::Image> cardFrameIcon;
    eng::Ref<eng::GameObject> equipmentSign;
    eng::Ref<eng::GameObject> rewardSign;
    eng::Ref<eng::Text> priceTextSign;
    eng::Ref<eng::GameObject> priceSign;  // the coin pill holding priceTextSign
    eng::Ref<eng::Text> titleText;        // the frame's style, under the card
    CardFrameInfo info;
};

// The style a frame of the table is called by, for its tile; the name itself for any other.
std::string CardFrameTitle(const std::string& name);

// The tile template "UI/CardFrameItem".
void BuildCardFrameItem(eng::GameObject* root);

}  // namespace cr
