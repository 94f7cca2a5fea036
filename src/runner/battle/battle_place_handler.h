#pragma once
// The battle place at the end of a road layout: up to three lanes (left, middle, right) and the boss lane.
// The level build chooses which of them a level uses; the battle itself fills them.
#include <vector>

#include "platform/core/core.h"
#include "runner/battle/battle_type.h"

namespace cr {

class LaneHandler;
class BossLaneHandler;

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
    // Battle revive: the placement camera, fresh enemy cards in the lanes, the player's slots empty.
    void ResetBattle();
    // The refresh step of the rewarded start: the placed cards show their values again.
    void UpdatePlayerCards();
    // The lane display of a lane object (null for the boss lane and missing lanes).
    static LaneHandler* LaneOf(const eng::Ref<eng::GameObject>& lane);
    BossLaneHandler* BossLane() const;
    // The lanes a layout fights in, in the order their duels start (right, middle, left).
    std::vector<LaneHandler*> FightingLanes() const;
};

}  // namespace cr
