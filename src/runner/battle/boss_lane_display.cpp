// The boss lane's display, built over the lane object's slots, boss pad and roads.
#include "runner/battle/battle_slots.h"
#include "runner/battle/boss_lane_handler.h"

namespace cr {

namespace {

using eng::Color;
using eng::Vector3;

eng::TextMesh* Label(const char* name, eng::Transform* parent, Vector3 at, Color color, float size = 0.42f) {
    auto* g = eng::GameObject::Create(name, parent);
    g->transform()->SetLocalPosition(at);
    auto* t = g->AddComponent<eng::TextMesh>();
    t->characterSize = size;
    t->fontSize = 64;
    t->color = color;
    t->outlineWidth = 3;
    t->billboard = true;
    return t;
}

// An empty object that serves only as an anchor for cards and models.
eng::Transform* Point(const char* name, eng::Transform* parent, Vector3 at) {
    auto* g = eng::GameObject::Create(name, parent);
    g->transform()->SetLocalPosition(at);
    return g->transform();
}

const Color kHp{1, 0.5f, 0.5f}, kAtk{1, 0.82f, 0.3f}, kDef{0.55f, 0.82f, 1}, kShort{1, 0.62f, 0.3f};

}  // namespace

BossLaneHandler* AddBossLaneDisplay(eng::GameObject* lane) {
    auto* t = lane->transform();
    auto* b = lane->AddComponent<BossLaneHandler>();
    // These tables let one loop fill the separate left, middle and right fields. Index 0 is left,
    // 1 middle and 2 right, the same numbering BossLaneHandler uses for its slots.
    eng::Ref<eng::TextMesh>* hp[3] = {&b->playerHp_L, &b->playerHp_M, &b->playerHp_R};
    eng::Ref<eng::TextMesh>* atk[3] = {&b->playerAtk_L, &b->playerAtk_M, &b->playerAtk_R};
    eng::Ref<eng::TextMesh>* def[3] = {&b->playerDef_L, &b->playerDef_M, &b->playerDef_R};
    eng::Ref<eng::TextMesh>* shortOf[3] = {&b->powerShort_L, &b->powerShort_M, &b->powerShort_R};
    eng::Ref<eng::Collider>* colliders[3] = {&b->leftCollider, &b->midCollider, &b->rightCollider};
    eng::Ref<eng::Transform>* pos[3] = {&b->leftPos, &b->midPos, &b->rightPos};
    for (int i = 0; i < 3; ++i) {
        // BossLane names its pads BossSlot0 to BossSlot2. If one is not found, the fallback gives
        // the same x and z: -2.6, 0 or 2.6 across and 7 along.
        eng::Transform* slot = t->Find("BossSlot" + std::to_string(i));
        // Everything for the slot is placed relative to p. With the pad at height 0.06 the pick
        // box spans 0.06 to 0.66, just under the drag plane, whose lower face is at 0.675. Boxes
        // are 2 wide at a spacing of 2.6, so neighbours do not overlap.
        const Vector3 p = slot ? slot->localPosition() : Vector3(-2.6f + 2.6f * static_cast<float>(i), 0, 7);
        *colliders[i] = AddSlotCollider(t, p + Vector3(0, 0.3f, 0), {2, 0.6f, 2.6f});
        *pos[i] = Point("CardPos", t, p + Vector3(0, 0.15f, 0));
        *hp[i] = Label("PlayerHp", t, p + Vector3(0, 2.9f, 0), kHp);
        *atk[i] = Label("PlayerAtk", t, p + Vector3(0, 2.4f, 0), kAtk);
        *def[i] = Label("PlayerDef", t, p + Vector3(0, 1.9f, 0), kDef);
        // Inside the empty slot, two short lines so that it fits the slot's width.
        eng::TextMesh* hint = Label("PowerShort", t, p + Vector3(0, 0.5f, 0), kShort, 0.5f);
        hint->text = "战力\n不足";
        hint->outlineColor = Color(0.35f, 0.08f, 0.05f, 0.95f);
        // Replaces the outline of 3 that Label sets.
        hint->outlineWidth = 5;
        *shortOf[i] = hint;
    }
    eng::Transform* pad = t->Find("BossPad");
    const Vector3 e = pad ? pad->localPosition() : Vector3(0, 0, 15);
    // The boss card starts at EnemySpawnPos, 7 units beyond the pad and 0.65 higher than the end
    // point, and BossCameOut moves it to EnemyEndPos. The boss model is spawned under EnemyEndPos
    // as well.
    b->enemyEndPos = Point("EnemyEndPos", t, e + Vector3(0, 0.15f, 0));
    b->enemySpawnPos = Point("EnemySpawnPos", t, e + Vector3(0, 0.8f, 7));
    b->enemyHp = Label("EnemyHp", t, e + Vector3(-3.6f, 3.4f, 0), kHp, 0.5f);
    b->enemyAtk = Label("EnemyAtk", t, e + Vector3(-3.6f, 2.8f, 0), kAtk, 0.5f);
    b->enemyDef = Label("EnemyDef", t, e + Vector3(-3.6f, 2.2f, 0), kDef, 0.5f);
    // Stands between the slots at z = 7 and the boss pad at z = 15.
    b->vs = Label("VS", t, Vector3(0, 1.4f, 9.8f), Color(1, 0.95f, 0.4f), 0.9f);
    for (int i = 0; i < t->childCount(); ++i) {
        eng::GameObject* child = t->GetChild(i)->gameObject();
        // Keeps direct children whose name begins with "Road", here Road0 to Road2. Renaming them
        // in BossLane would leave battleRoads empty, and the roads would no longer change colour
        // with the duel's result.
        if (child->name().rfind("Road", 0) != 0) continue;
        if (auto* r = child->GetComponent<eng::MeshRenderer>()) b->battleRoads.emplace_back(r);
    }
    b->ResetDisplay();  // built outside a template, the handler woke before its references were set
    return b;
}

}  // namespace cr
