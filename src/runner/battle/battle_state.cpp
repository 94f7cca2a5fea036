/*
 * Reports the current battle in two forms, as JSON through AddBattleState and as the typed view
 * through FillBattleView. Both take the hand from HandCards and the slots from Slots, and turn
 * world positions into canvas points with Point, so the two reports agree on which entries exist
 * and in what order. They differ when there is no camera: the JSON entries lack "x" and "y", while
 * the typed view holds 0, 0. The game objects are only read, and the raw pointers gathered on the
 * way are used within the same call.
 */
#include "runner/battle/battle_state.h"

#include <array>
#include <cmath>
#include <optional>
#include <vector>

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

// A missing card becomes a JSON null, so its key stays in the report and a reader can tell an
// empty place from an absent lane.
Json Card(const CardHolder* c) {
    if (!c) return nullptr;
    return Json{
        {"id", c->cardInfo.id}, {"hp", c->cardInfo.hp}, {"atk", c->cardInfo.atk}, {"def", c->cardInfo.def}};
}

std::string Text(const eng::Ref<eng::TextMesh>& t) {
    return t ? t->text : std::string();
}

// Canvas point of a world position through the main camera (none without a camera).
std::optional<eng::Vector2> Point(const eng::Vector3& world) {
    // The camera manager's camera comes first; the engine's main camera stands in when the manager
    // or its camera is missing.
    auto* cams = GCamManager::Instance();
    eng::Camera* cam = cams && cams->mainCamera ? cams->mainCamera.get() : eng::Camera::main();
    if (!cam) return std::nullopt;
    // The canvas size is fixed here, so the points do not depend on the size of the actual window.
    const eng::Vector3 p = cam->WorldToScreenPoint(world, {1080, 1920});
    return eng::Vector2(std::round(p.x), std::round(p.y));
}

void Point(Json& into, const eng::Vector3& world) {
    // Without a camera neither key is written, so a reader must not expect "x" and "y" to be
    // present.
    if (auto p = Point(world)) into["x"] = p->x, into["y"] = p->y;
}

Json Lane(const LaneHandler* l) {
    if (!l) return nullptr;
    return Json{{"enemy", Card(l->enemyCardHolder.get())},
                {"player", Card(l->playerCardHolder.get())},
                {"battling", l->battling},
                {"vs", Text(l->vs)}};
}

// A slot a hand card may be dragged to: its lane (or boss slot), where it is, whether a card fills it.
struct Slot {
    // Points at a string literal, so copying or dropping a Slot frees nothing.
    const char* lane;
    eng::Transform* at;
    bool filled;
};

constexpr const char* kLaneNames[3] = {"left", "mid", "right"};

// Left, mid, right: the order must match kLaneNames and the `refs` array in Slots, which are
// indexed alongside this result.
std::array<LaneHandler*, 3> LanesOf(const BattlePlaceHandler& place) {
    return {BattlePlaceHandler::LaneOf(place.laneLeft), BattlePlaceHandler::LaneOf(place.laneMid),
            BattlePlaceHandler::LaneOf(place.laneRight)};
}

// The slots in the order the state lists them: the lanes shown, then the boss slots while shown.
std::vector<Slot> Slots(const BattlePlaceHandler& place) {
    std::vector<Slot> out;
    auto add = [&out](const char* lane, eng::Transform* at, bool filled) {
        // A slot without a position object is left out, as there would be no point to drag a card
        // to.
        if (at) out.push_back({lane, at, filled});
    };
    // Runs parallel to `lanes`. A reference is dereferenced only after its lane handler was found,
    // which keeps an empty one from being followed.
    const eng::Ref<eng::GameObject>* refs[3] = {&place.laneLeft, &place.laneMid, &place.laneRight};
    const auto lanes = LanesOf(place);
    for (int i = 0; i < 3; ++i)
        if (lanes[i] && (*refs[i])->activeInHierarchy())
            add(kLaneNames[i], lanes[i]->playerPos.get(), lanes[i]->playerCardHolder.get() != nullptr);
    BossLaneHandler* b = place.BossLane();
    if (b && b->gameObject()->activeInHierarchy()) {
        add("bossL", b->leftPos.get(), b->leftPlayerCardHolder.get() != nullptr);
        add("bossM", b->midPos.get(), b->midPlayerCardHolder.get() != nullptr);
        add("bossR", b->rightPos.get(), b->rightPlayerCardHolder.get() != nullptr);
    }
    return out;
}

void Lanes(Json& j, const BattlePlaceHandler& place) {
    Json out = Json::object();
    const auto lanes = LanesOf(place);
    // Hidden lanes are reported here as well, unlike in Slots, which lists only those active in
    // the scene. A lane without a handler is null.
    for (int i = 0; i < 3; ++i) out[kLaneNames[i]] = Lane(lanes[i]);
    j["lanes"] = std::move(out);
}

void Boss(Json& j, BossLaneHandler* b) {
    // Without a boss lane the "boss" key is missing altogether rather than null.
    if (!b) return;
    j["boss"] = Json{{"card", Card(b->bossCardHolder.get())},
                     {"battling", b->battling},
                     {"vs", Text(b->vs)},
                     {"bossL", Card(b->leftPlayerCardHolder.get())},
                     {"bossM", Card(b->midPlayerCardHolder.get())},
                     {"bossR", Card(b->rightPlayerCardHolder.get())}};
}

// The cards of the battle hand (boss slot cards hang on the hand's root and are not in it).
std::vector<CardHolder*> HandCards(GameManager& gm) {
    std::vector<CardHolder*> out;
    auto* level = gm.curLevel.get();
    eng::Transform* h = level ? level->playerCardsHodler.get() : nullptr;
    if (!h) return out;
    // A card counts as in the hand only if it sits deeper than directly under the root `h`. Moving
    // hand cards straight onto the root would drop them from both reports.
    for (auto* card : h->gameObject()->GetComponentsInChildren<CardHolder>(false))
        if (card->playerCard && card->transform()->parent() != h) out.push_back(card);
    return out;
}

Json Hand(GameManager& gm) {
    Json hand = Json::array();
    for (CardHolder* card : HandCards(gm)) {
        Json c{{"id", card->cardInfo.id}};
        Point(c, card->transform()->position());
        c["placed"] = card->inputIn;
        hand.push_back(std::move(c));
    }
    return hand;
}

}  // namespace

void AddBattleState(Json& j, GameManager& gm) {
    BattlePlaceHandler* place = gm.BattlePlace();
    // With no battle place the type is an empty string, "slots" is an empty array, and "lanes" and
    // "boss" are not written; the remaining keys still are.
    j["battleType"] = place ? ToString(place->battleType) : "";
    Json slots = Json::array();
    if (place) {
        Lanes(j, *place);
        Boss(j, place->BossLane());
        for (const Slot& s : Slots(*place)) {
            Json slot{{"lane", s.lane}};
            Point(slot, s.at->position());
            slot["filled"] = s.filled;
            slots.push_back(std::move(slot));
        }
    }
    // 0 stands for no held card.
    j["curDragCard"] = gm.curDragCard ? gm.curDragCard->cardInfo.id : 0;
    j["disableRays"] = gm.disableRays;
    Json enemies = Json::array();
    for (const auto& c : gm.enemyCards) enemies.push_back(c.id);
    j["enemyCards"] = std::move(enemies);
    j["hand"] = Hand(gm);
    // Slots were gathered earlier but are stored last; ordered_json keeps the order in which keys
    // are inserted.
    j["slots"] = std::move(slots);
}

// Hand and slot entries are appended without clearing `v`, so filling the same view twice would
// list them twice.
void FillBattleView(eng::view::State& v, GameManager& gm) {
    v.showsHand = v.showsSlots = true;
    for (CardHolder* card : HandCards(gm)) {
        const auto at = Point(card->transform()->position()).value_or(eng::Vector2(0));
        v.hand.push_back({card->cardInfo.id, at.x, at.y, card->inputIn});
    }
    BattlePlaceHandler* place = gm.BattlePlace();
    if (!place) return;
    // Only lanes that hold an enemy card get an entry, hidden lanes included. The boss card is not
    // among them; it appears only in the JSON report.
    const auto lanes = LanesOf(*place);
    for (int i = 0; i < 3; ++i)
        if (const CardHolder* e = lanes[i] ? lanes[i]->enemyCardHolder.get() : nullptr)
            v.enemies[kLaneNames[i]] = {e->cardInfo.id, e->cardInfo.hp, e->cardInfo.atk, e->cardInfo.def};
    for (const Slot& s : Slots(*place)) {
        const auto at = Point(s.at->position()).value_or(eng::Vector2(0));
        v.slots.push_back({s.lane, at.x, at.y, s.filled});
    }
}

}  // namespace cr
