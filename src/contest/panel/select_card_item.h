#pragma once
// One card of the stake chooser's grid: the card with its name and the copies still free for the stake.
// A card the player does not own is shown under a mask; a card with no free copy cannot be picked.
#include "data/config_records.h"
#include "platform/core/core.h"
#include "platform/ui/ui.h"

namespace cr {

class SelectCardItem : public eng::Component {
public:
    const char* TypeName() const override { return "SelectCardItem"; }

    // With `updateInfo` the card record is read again by `id`.
    void UpdataInfo(bool updateInfo);
    void OnClick();
    // Shown in the grid: restricted cards only while the data singleton's kgState is on.
    bool Listed() const;

    int id = 0;
    eng::Ref<eng::Image> card;
    eng::Ref<eng::Text> name;
    eng::Ref<eng::Text> count;
    eng::Ref<eng::GameObject> mask;
    eng::Ref<eng::Button> button;
    int cardCount = 0;
    int tempCount = 0;
    CardInfo info;

protected:
    void Awake() override;
};

}  // namespace cr
