// The boss lane's display, built over the lane object's slots, boss pad and roads.
#include "runner/battle/battle_slots.h"
#include "runner/battle/boss_lane_handler.h"
#include "runner/battle/placement_labels.h"

namespace cr {

namespace {

using eng::Color;
using eng::Vector3;

eng::TextMesh* Label(const char* name, eng::Transform* parent, Vector3 at, Color color, float size = 0.45f) {
    auto* g = eng::GameObject::Create(name, parent);
    g->transform()->SetLocalPosition(at);
    auto* t = g->AddComponent<eng::TextMesh>();
    t->characterSize = size;
    t->fontSize = 64;
    t->color = color;
    t->outlineWidth = 4;
    t->billboard = true;
    return t;
}

// A stat line painted on the deck, like the lanes' (their lines never cover one another from above).
eng::TextMesh* DeckLabel(const char* name, eng::Transform* parent, Vector3 at, Color color,
                         float size = 0.45f) {
    eng::TextMesh* t = Label(name, parent, at, color, size);
    t->billboard = false;
    t->transform()->SetLocalEulerAngles({90, 0, 0});
    return t;
}

// An empty object that serves only as an anchor for cards and models.
eng::Transform* Point(const char* name, eng::Transform* parent, Vector3 at) {
    auto* g = eng::GameObject::Create(name, parent);
    g->transform()->SetLocalPosition(at);
    return g->transform();
}

const Color kHp{1, 0.5f, 0.5f}, kAtk{1, 0.82f, 0.3f}, kDef{0.55f, 0.82f, 1}, kShort{1, 0.62f, 0.3f};
constexpr float kSlotZ = 4;

}  // namespace

BossLaneHandler* AddBossLaneDisplay(eng::GameObject* lane) {
    auto* t = lane->transform();
    auto* b = lane->AddComponent<BossLaneHandler>();
    eng::Ref<eng::TextMesh>* hp[3] = {&b->playerHp_L, &b->playerHp_M, &b->playerHp_R};
    eng::Ref<eng::TextMesh>* atk[3] = {&b->playerAtk_L, &b->playerAtk_M, &b->playerAtk_R};
    eng::Ref<eng::TextMesh>* def[3] = {&b->playerDef_L, &b->playerDef_M, &b->playerDef_R};
    eng::Ref<eng::TextMesh>* shortOf[3] = {&b->powerShort_L, &b->powerShort_M, &b->powerShort_R};
    eng::Ref<eng::Collider>* colliders[3] = {&b->leftCollider, &b->midCollider, &b->rightCollider};
    eng::Ref<eng::Transform>* pos[3] = {&b->leftPos, &b->midPos, &b->rightPos};
    for (int i = 0; i < 3; ++i) {
        eng::Transform* slot = t->Find("BossSlot" + std::to_string(i));
        const Vector3 p =
            slot ? slot->localPosition() : Vector3(-2.6f + 2.6f * static_cast<float>(i), 0, kSlotZ);
        *colliders[i] = AddSlotCollider(t, p + Vector3(0, 0.3f, 0), {2, 0.6f, 2.6f});
        *pos[i] = Point("CardPos", t, p + Vector3(0, 0.15f, 0));
        *hp[i] = DeckLabel("PlayerHp", t, p + Vector3(0, 0.07f, 2.35f), kHp);
        *atk[i] = DeckLabel("PlayerAtk", t, p + Vector3(0, 0.07f, 1.8f), kAtk);
        *def[i] = DeckLabel("PlayerDef", t, p + Vector3(0, 0.07f, 1.25f), kDef);
        // Low over the empty slot, one line across its road, under the tutorial's bubble above it.
        eng::TextMesh* hint = Label("PowerShort", t, p + Vector3(0, 0.4f, 0), kShort, 0.4f);
        hint->text = "战力不足";
        hint->outlineColor = Color(0.35f, 0.08f, 0.05f, 0.95f);
        hint->outlineWidth = 5;
        *shortOf[i] = hint;
    }
    eng::Transform* pad = t->Find("BossPad");
    const Vector3 e = pad ? pad->localPosition() : Vector3(0, 0, 8.6f);
    b->enemyEndPos = Point("EnemyEndPos", t, e + Vector3(0, 0.15f, 0));
    // The boss card lies on its pad as large as a lane's enemy card.
    b->enemySpawnPos = Point("EnemySpawnPos", t, e + Vector3(0, 0.8f, 7));
    b->enemySpawnPos->SetLocalScale(Vector3(1.8f));
    // The boss's lines on the deck left of its pad, "VS" right of it, the slots' lines in front of it.
    b->enemyHp = DeckLabel("EnemyHp", t, e + Vector3(-3.7f, 0.07f, 0.6f), kHp, 0.5f);
    b->enemyAtk = DeckLabel("EnemyAtk", t, e + Vector3(-3.7f, 0.07f, 0), kAtk, 0.5f);
    b->enemyDef = DeckLabel("EnemyDef", t, e + Vector3(-3.7f, 0.07f, -0.6f), kDef, 0.5f);
    b->vs = Label("VS", t, e + Vector3(3.6f, 0.6f, 0), Color(1, 0.95f, 0.4f), 0.9f);
    for (int i = 0; i < t->childCount(); ++i) {
        eng::GameObject* child = t->GetChild(i)->gameObject();
        if (child->name().rfind("Road", 0) != 0) continue;
        if (auto* r = child->GetComponent<eng::MeshRenderer>()) b->battleRoads.emplace_back(r);
    }
    auto* fade = lane->AddComponent<PlacementLabels>();
    for (auto* label : {b->enemyHp.get(), b->enemyAtk.get(), b->enemyDef.get()}) fade->Add(label);
    for (int i = 0; i < 3; ++i)
        for (auto* line : {hp[i], atk[i], def[i]}) fade->Add(line->get());
    b->ResetDisplay();  // built outside a template, the handler woke before its references were set
    return b;
}

}  // namespace cr
