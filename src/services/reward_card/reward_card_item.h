#pragma once
// A card won at the card draw: it grows out of the draw's centre to its place, with a purple mark on
// level-4 cards and a golden one on level-5 cards.
#include <string>

#include "data/config_records.h"
#include "platform/core/core.h"
#include "platform/ui/ui.h"

namespace cr {

struct RewardedParam {
    eng::Vector3 pos;    // target local position
    eng::Vector3 scale;  // target scale
    CardInfo info;
};

class RewardCardItem : public eng::Component {
public:
    const char* TypeName() const override { return "RewardCardItem"; }

    void Show(const RewardedParam& param);
    void Hide();

    eng::Ref<eng::Image> card;
    eng::Ref<eng::Text> name;
    eng::Ref<eng::GameObject> purple;
    eng::Ref<eng::GameObject> golden;
};

// A reward card under `parent` (hidden): the card `size` with its name plate below and the two marks.
RewardCardItem* BuildRewardCardItem(const std::string& objectName, eng::Transform* parent, eng::Vector2 size);

}  // namespace cr
