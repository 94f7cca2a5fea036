/*
 * Chooses which lanes a level fights in and passes battle-wide steps on to them. InitBattlePlace
 * sets battleType along with the visible lanes, and the other methods branch on that field, so it
 * has to run before they can follow the level's layout. ResetBattle takes its cards from the
 * GameManager and deals them to the lane handlers, while a boss layout goes through BossLane
 * instead of FightingLanes.
 */
#include "runner/battle/battle_place_handler.h"

#include "data/data_manager.h"
#include "runner/battle/boss_lane_handler.h"
#include "runner/camera/g_cam_manager.h"
#include "runner/cards/lane_handler.h"
#include "runner/game_manager.h"
#include "runner/level/level_handler.h"
#include "runner/level/player_parent.h"

namespace cr {

const char* ToString(BattleType t) {
    switch (t) {
        case BattleType::OneLine:
            return "OneLine";
        case BattleType::TwoLine:
            return "TwoLine";
        case BattleType::ThreeLine:
            return "ThreeLine";
        case BattleType::CrossLine:
            return "CrossLine";
    }
    // Reached only by a value outside the enum, which then reads as the default layout.
    return "ThreeLine";
}

void BattlePlaceHandler::InitBattlePlace() {
    for (auto* lane : {laneMid.get(), laneLeft.get(), laneRight.get(), laneBoss.get()})
        if (lane) lane->SetActive(false);
    // The level index counts from 0 and the boss test uses lv + 1: index 9 is a boss level when
    // the next boss level is 10. Index 0 is tested first, so it gets the middle lane whatever the
    // boss schedule says.
    const int lv = DataManager::GetLv();
    auto show = [](const eng::Ref<eng::GameObject>& lane) {
        if (lane) lane->SetActive(true);
    };
    if (lv == 0) {
        show(laneMid);
        battleType = BattleType::OneLine;
    } else if (lv + 1 == DataManager::GetNextBossLv(DataManager::GetNextBossSortIdx())) {
        show(laneBoss);
        battleType = BattleType::CrossLine;
    } else {
        show(laneRight);
        show(laneLeft);
        show(laneMid);
        battleType = BattleType::ThreeLine;
    }
}

std::string BattlePlaceHandler::DescribeJson() const {
    return std::string("{\"battleType\":\"") + ToString(battleType) + "\"}";
}

LaneHandler* BattlePlaceHandler::LaneOf(const eng::Ref<eng::GameObject>& lane) {
    return lane ? lane->GetComponent<LaneHandler>() : nullptr;
}

void BattlePlaceHandler::ResetBattle() {
    auto* gm = GameManager::Instance();
    if (!gm) return;
    if (auto* cams = GCamManager::Instance()) {
        auto* level = gm->curLevel.get();
        auto* player = level ? level->playerParent.get() : nullptr;
        cams->ChangeCamera(cams->CMPlacement.get(), player ? player->transform() : nullptr);
    }
    // Has to precede the deal below, which reads gm->enemyCards.
    gm->ResetEnemyCards();
    if (battleType == BattleType::CrossLine) {
        // The boss lane takes only the first card; with an empty list it is left as it is.
        if (auto* boss = BossLane(); boss && !gm->enemyCards.empty()) boss->ResetLane(gm->enemyCards[0]);
        return;
    }
    // Hidden lanes are reset too: after a revive the one-lane battle faces card 1.
    LaneHandler* lanes[] = {LaneOf(laneLeft), LaneOf(laneMid), LaneOf(laneRight)};
    // Cards are dealt left, middle, right, so the middle lane gets index 1. A shorter list leaves
    // the remaining lanes untouched.
    for (size_t i = 0; i < 3 && i < gm->enemyCards.size(); ++i)
        if (lanes[i]) lanes[i]->ResetLane(gm->enemyCards[i]);
}

BossLaneHandler* BattlePlaceHandler::BossLane() const {
    return laneBoss ? laneBoss->GetComponent<BossLaneHandler>() : nullptr;
}

std::vector<LaneHandler*> BattlePlaceHandler::FightingLanes() const {
    std::vector<LaneHandler*> out;
    // Lanes without a LaneHandler are dropped, so callers get no null entries.
    auto add = [&out](const eng::Ref<eng::GameObject>& lane) {
        if (auto* l = LaneOf(lane)) out.push_back(l);
    };
    switch (battleType) {
        case BattleType::OneLine:
            add(laneMid);
            break;
        case BattleType::TwoLine:
            add(laneRight), add(laneLeft);
            break;
        case BattleType::ThreeLine:
            add(laneRight), add(laneMid), add(laneLeft);
            break;
        // The result is empty for a boss layout, whose duel is run by BossLaneHandler.
        case BattleType::CrossLine:
            break;
    }
    return out;
}

void BattlePlaceHandler::UpdatePlayerCards() {
    if (battleType == BattleType::CrossLine) {
        if (auto* boss = BossLane()) boss->UpdateCard();
        return;
    }
    if (battleType == BattleType::OneLine) return;
    for (auto* lane : FightingLanes()) lane->RefreshPlayerCard();
}

}  // namespace cr
