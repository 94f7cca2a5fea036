#pragma once
// One slot of the stake: the picked card; pressing it takes the card back.
#include "data/config_records.h"
#include "platform/core/core.h"
#include "platform/ui/ui.h"

namespace cr {

class SelectedCardItem : public eng::Component {
public:
    const char* TypeName() const override { return "SelectedCardItem"; }

    void Show(const CardInfo& card);
    void Hide();
    void OnClick();

    eng::Ref<eng::Image> card;
    eng::Ref<eng::Image> sign;
    eng::Ref<eng::Text> name;
    eng::Ref<eng::Button> button;
    CardInfo info;

protected:
    void Awake() override;
};

}  // namespace cr
