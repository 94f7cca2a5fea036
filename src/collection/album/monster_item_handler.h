#pragma once
// One tile of the monster album: the monster's card picture on a background coloured by whether it has
// been collected, with a lock or a tick. Both pictures come through the asset loader, so the tile shows
// its colours at once and its pictures as they arrive.
#include "data/config_records.h"
#include "platform/ui/ui.h"

namespace cr {

class MonSterItemHandler : public eng::Component {
public:
    const char* TypeName() const override { return "MonSterItemHandler"; }

    // Shows `info` as it stands now; the pictures follow when loaded.
    void Init(const MonsterInfo& info);

    eng::Ref<eng::Image> bk;
    eng::Ref<eng::Image> frame;
    eng::Ref<eng::Image> icon;
    eng::Ref<eng::Image> isgn;
    eng::Ref<eng::Text> nameText;  // the monster's Chinese name under its picture
    MonsterInfo monsterInfo;
};

// The tile template "UI/MonsterItem".
void BuildMonsterItem(eng::GameObject* root);

}  // namespace cr
