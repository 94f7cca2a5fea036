#include "runner/battle/battle_place.h"

#include <cmath>

#include "data/config.h"
#include "runner/battle/battle_place_handler.h"
#include "runner/battle/battle_slots.h"
#include "runner/battle/boss_lane_handler.h"
#include "runner/cards/lane_handler.h"
#include "runner/level/road_scenery.h"
#include "services/props/prop_kit.h"

namespace cr {

namespace {

using eng::GameObject;
using eng::PrimitiveType;
using props::Part;
using props::Rgb;

const eng::Color kDeck = Rgb(206, 168, 118), kRim = Rgb(160, 112, 72), kPad = Rgb(250, 250, 250);
const eng::Color kEnemyPad = Rgb(240, 90, 90);
constexpr float kLanePlayerZ = 6, kLaneEnemyZ = 13.4f, kBossSlotZ = 4, kBossPadZ = 8.6f;
const eng::Vector3 kHandAt{0, 5.2f, 0.6f};
constexpr float kHandScale = 1.2f;

// The inner box is smaller and 0.02 higher than the outer one, so the pad's colour stays visible
// as a border: for w = 1.3 the outer box is 1.3 by 1.69 and the inner one 1.04 by 1.43.
void Pad(eng::Transform* parent, const char* name, float x, float z, float w, eng::Color colour) {
    Part(PrimitiveType::Box, name, colour, parent, {{x, 0.06f, z}, {w, 0.04f, w * 1.3f}});
    Part(PrimitiveType::Box, "Inner", Config::battleRoadBlue, parent,
         {{x, 0.08f, z}, {w * 0.8f, 0.04f, w * 1.1f}});
}

// A lane is short, so that its far end, where the enemy card stands, is near enough to be read: the
// player's pad, the stat lines and "VS" on the road between them, then the enemy's pad.
GameObject* Lane(eng::Transform* parent, const char* name, float x) {
    GameObject* lane = props::Group(name, parent, {{x, 0, 0}});
    Part(PrimitiveType::Box, "Strip", Config::battleRoadBlue, lane->transform(),
         {{0, 0.04f, 9.9f}, {2.5f, 0.03f, 10.6f}});
    Pad(lane->transform(), "PlayerSlot", 0, kLanePlayerZ, 1.3f, kPad);
    Pad(lane->transform(), "EnemySlot", 0, kLaneEnemyZ, 1.9f, kEnemyPad);
    AddLaneDisplay(lane);
    return lane;
}

// The boss lane is nearer than the lanes, so that the boss stands below the HUD's level bar: the three
// slots low on the screen, one road from each running into the boss's pad.
GameObject* BossLane(eng::Transform* parent) {
    GameObject* lane = props::Group("LaneBoss", parent);
    for (int i = 0; i < 3; ++i) {
        const float x = -2.6f + 2.6f * static_cast<float>(i), run = kBossPadZ - kBossSlotZ;
        Part(PrimitiveType::Box, "Road" + std::to_string(i), Config::battleRoadBlue, lane->transform(),
             {{x * 0.5f, 0.04f, (kBossPadZ + kBossSlotZ) * 0.5f},
              {1.6f, 0.03f, std::hypot(x, run)},
              {0, std::atan2(-x, run) * 57.29578f, 0}});
        Pad(lane->transform(), ("BossSlot" + std::to_string(i)).c_str(), x, kBossSlotZ, 1.3f, kPad);
    }
    Pad(lane->transform(), "BossPad", 0, kBossPadZ, 3.2f, kEnemyPad);
    AddBossLaneDisplay(lane);
    return lane;
}

}  // namespace

BattlePlace BuildBattlePlace(GameObject* place) {
    eng::Transform* t = place->transform();
    Part(PrimitiveType::Box, "Deck", kDeck, t, {{0, -0.28f, 9}, {15, 0.6f, 26}});
    Part(PrimitiveType::Box, "Rim", kRim, t, {{0, -0.45f, 9}, {15.6f, 0.5f, 26.6f}});
    for (float x : {-7.2f, 7.2f})
        Part(PrimitiveType::Box, "Edge", Rgb(250, 236, 200), t, {{x, 0.05f, 9}, {0.5f, 0.1f, 26}});
    Part(PrimitiveType::Box, "StartLine", Rgb(250, 236, 200), t, {{0, 0.05f, 4.6f}, {14, 0.05f, 0.25f}});
    BattlePlace out;
    GameObject* lanes = props::Group("Lanes", t);
    out.handler = lanes->AddComponent<BattlePlaceHandler>();
    out.handler->laneLeft = Lane(lanes->transform(), "LaneLeft", -3.2f);
    out.handler->laneMid = Lane(lanes->transform(), "LaneMid", 0);
    out.handler->laneRight = Lane(lanes->transform(), "LaneRight", 3.2f);
    out.handler->laneBoss = BossLane(lanes->transform());
    // The hand is held up close to the placement camera, at the bottom of the screen, its cards large
    // enough to read; its slots lie 10 ahead of it.
    out.playerCards =
        props::Group("PlayerCards", t, {kHandAt - eng::Vector3(0, 0, 10), eng::Vector3(kHandScale)})
            ->transform();
    AddDragPlane(t);
    GameObject* boss = props::Group("BossPlace", t);
    for (int theme = 0; theme < 9; ++theme) {
        GameObject* decor = props::Group("Decor" + std::to_string(theme), boss->transform());
        scenery::BossPlaceDecor(decor->transform(), theme);
    }
    out.bossPlaceRoot = boss->transform();
    return out;
}

}  // namespace cr
