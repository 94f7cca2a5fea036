#pragma once
// The battle place at the end of a road layout: up to three lanes (left, middle, right) and the boss lane.
// The level build chooses which of them a level uses; the battle itself fills them.
#include "platform/core/core.h"
#include "runner/battle/battle_type.h"

namespace cr {

const char* ToString(BattleType t);

class BattlePlaceHandler : public eng::Component {
public:
    const char* TypeName() const override { return "BattlePlaceHandler"; }
    std::string DescribeJson() const override;

    eng::Ref<eng::GameObject> laneMid, laneLeft, laneRight, laneBoss;
    BattleType battleType = BattleType::ThreeLine;

    // Hides every lane, then shows the layout of the level: the middle lane on the first level, the boss
    // lane on a boss level, otherwise three lanes.
    void InitBattlePlace();
};

}  // namespace cr
