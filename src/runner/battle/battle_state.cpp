/*
 * Writes a snapshot of the battle into a JSON object, reading the scene without changing it.
 * AddBattleState gathers the lanes, the boss lane, the hand and the GameManager's own fields. The
 * lane and boss helpers write their cards into the main object and also append to one shared slots
 * array, which is stored at the end. World positions pass through Point, so slots and hand cards
 * use the same canvas coordinates.
 */
#include "runner/battle/battle_state.h"

#include <cmath>

#include "platform/render/camera.h"
#include "runner/battle/battle_place_handler.h"
#include "runner/battle/boss_lane_handler.h"
#include "runner/camera/g_cam_manager.h"
#include "runner/cards/card_holder.h"
#include "runner/cards/lane_handler.h"
#include "runner/game_manager.h"
#include "runner/level/level_handler.h"

namespace cr {

namespace {

using Json = nlohmann::ordered_json;

Json Card(const CardHolder* c) {
    // An empty slot becomes JSON null, so its key stays present in the report.
    if (!c) return nullptr;
    return Json{
        {"id", c->cardInfo.id}, {"hp", c->cardInfo.hp}, {"atk", c->cardInfo.atk}, {"def", c->cardInfo.def}};
}

std::string Text(const eng::Ref<eng::TextMesh>& t) {
    return t ? t->text : std::string();
}

// Canvas point of a world position through the main camera (null when off screen or without a camera).
void Point(Json& into, const eng::Vector3& world) {
    // The camera manager's main camera is preferred and the engine's is the fallback. With
    // neither, the object gets no x and y keys.
    auto* cams = GCamManager::Instance();
    eng::Camera* cam = cams && cams->mainCamera ? cams->mainCamera.get() : eng::Camera::main();
    if (!cam) return;
    const eng::Vector3 p = cam->WorldToScreenPoint(world, {1080, 1920});
    into["x"] = std::round(p.x);
    into["y"] = std::round(p.y);
}

Json Lane(const LaneHandler* l) {
    if (!l) return nullptr;
    return Json{{"enemy", Card(l->enemyCardHolder.get())},
                {"player", Card(l->playerCardHolder.get())},
                {"battling", l->battling},
                {"vs", Text(l->vs)}};
}

void AddSlot(Json& slots, const char* name, eng::Transform* at, bool filled) {
    // A slot without a position object is left out of the list altogether.
    if (!at) return;
    Json s{{"lane", name}};
    Point(s, at->position());
    s["filled"] = filled;
    slots.push_back(std::move(s));
}

void Lanes(Json& j, Json& slots, const BattlePlaceHandler& place) {
    const std::pair<const char*, const eng::Ref<eng::GameObject>*> lanes[3] = {
        {"left", &place.laneLeft}, {"mid", &place.laneMid}, {"right", &place.laneRight}};
    Json out = Json::object();
    for (auto& [name, ref] : lanes) {
        LaneHandler* l = BattlePlaceHandler::LaneOf(*ref);
        out[name] = Lane(l);
        // A hidden lane still reports its cards under "lanes" but offers no slot, since there is
        // nothing to drop a card on.
        if (l && (*ref)->activeInHierarchy())
            AddSlot(slots, name, l->playerPos.get(), l->playerCardHolder.get() != nullptr);
    }
    // Every lane has a key here, with null for one that has no LaneHandler.
    j["lanes"] = std::move(out);
}

void Boss(Json& j, Json& slots, BossLaneHandler* b) {
    if (!b) return;
    j["boss"] = Json{{"card", Card(b->bossCardHolder.get())},
                     {"battling", b->battling},
                     {"vs", Text(b->vs)},
                     {"bossL", Card(b->leftPlayerCardHolder.get())},
                     {"bossM", Card(b->midPlayerCardHolder.get())},
                     {"bossR", Card(b->rightPlayerCardHolder.get())}};
    // As with the ordinary lanes, the cards are reported even while the lane is hidden, but its
    // slots are not.
    if (!b->gameObject()->activeInHierarchy()) return;
    AddSlot(slots, "bossL", b->leftPos.get(), b->leftPlayerCardHolder.get() != nullptr);
    AddSlot(slots, "bossM", b->midPos.get(), b->midPlayerCardHolder.get() != nullptr);
    AddSlot(slots, "bossR", b->rightPos.get(), b->rightPlayerCardHolder.get() != nullptr);
}

Json Hand(GameManager& gm) {
    Json hand = Json::array();
    auto* level = gm.curLevel.get();
    eng::Transform* h = level ? level->playerCardsHodler.get() : nullptr;
    if (!h) return hand;
    for (auto* card : h->gameObject()->GetComponentsInChildren<CardHolder>(false)) {
        // Hand cards hang at least one level below h, so a direct child is not one of them. The
        // playerCard test drops cards that belong to the enemy.
        if (!card->playerCard || card->transform()->parent() == h) continue;  // boss slot cards hang on h
        Json c{{"id", card->cardInfo.id}};
        Point(c, card->transform()->position());
        // ReturnCard clears inputIn, so a card sent back to the hand reads as not placed.
        c["placed"] = card->inputIn;
        hand.push_back(std::move(c));
    }
    return hand;
}

}  // namespace

void AddBattleState(Json& j, GameManager& gm) {
    BattlePlaceHandler* place = gm.BattlePlace();
    // Without a battle place the type is an empty string, the lanes and boss keys are absent and
    // slots is an empty array.
    j["battleType"] = place ? ToString(place->battleType) : "";
    Json slots = Json::array();
    if (place) {
        Lanes(j, slots, *place);
        Boss(j, slots, place->BossLane());
    }
    // 0 means that no card is being dragged.
    j["curDragCard"] = gm.curDragCard ? gm.curDragCard->cardInfo.id : 0;
    j["disableRays"] = gm.disableRays;
    Json enemies = Json::array();
    for (const auto& c : gm.enemyCards) enemies.push_back(c.id);
    j["enemyCards"] = std::move(enemies);
    j["hand"] = Hand(gm);
    j["slots"] = std::move(slots);
}

}  // namespace cr
