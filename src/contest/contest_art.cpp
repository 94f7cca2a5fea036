/*
 * Makes the contest's cards and seated characters look right with primitives, sprites and keyed
 * poses. A card takes two passes: a bare template with a body and two named sprite children, then
 * a dressing step that finds those children by name and gives them their sprites, so the names
 * must match in both. The animator controller joins a seated clip built here with the slap clip
 * taken from the shared character animations.
 */
#include "contest/contest_art.h"

#include <algorithm>

#include "contest/game_card_item.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "services/characters/character_animations.h"
#include "services/characters/character_clip_builder.h"

namespace cr::contest {

namespace {

using eng::Color;
using eng::GameObject;
using eng::Vector3;

eng::SpriteRenderer* Face(const char* name, eng::Transform* parent, float y, Vector3 euler,
                          eng::Vector2 size) {
    GameObject* g = GameObject::Create(name, parent);
    g->transform()->SetLocalPosition({0, y, 0});
    g->transform()->SetLocalEulerAngles(euler);
    auto* s = g->AddComponent<eng::SpriteRenderer>();
    s->size = size;
    return s;
}

// Reads the one character after the first "Lv", so "CardMat/Lv3" gives 3. A name with no "Lv", or
// with nothing after it, gives 1, and the clamp keeps the result in 1 to 5, which the five-colour
// table in CardMaterial relies on.
int LevelOf(const std::string& material) {
    auto at = material.find("Lv");
    if (at == std::string::npos || at + 2 >= material.size()) return 1;
    return std::clamp(material[at + 2] - '0', 1, 5);
}

}  // namespace

std::shared_ptr<eng::Material> CardMaterial(const std::string& material) {
    static constexpr Color edge[] = {{0.72f, 0.74f, 0.78f},
                                     {0.35f, 0.72f, 0.42f},
                                     {0.3f, 0.55f, 0.95f},
                                     {0.68f, 0.4f, 0.92f},
                                     {1.f, 0.62f, 0.18f}};
    return std::make_shared<eng::Material>(edge[LevelOf(material) - 1], material);
}

const char* CardBack(CharacterType side) {
    return side == CharacterType::Player ? "CardBk/Blue" : "CardBk/Red";
}

void BuildGameCard(GameObject* root) {
    auto* item = root->AddComponent<GameCardItem>();
    GameObject* body =
        eng::CreatePrimitive(eng::PrimitiveType::Box, "Body", Color::White(), root->transform());
    // Only the body is scaled. The sprites are children of the root, so the thin body does not
    // squash them.
    body->transform()->SetLocalScale({kCardW, kCardT, kCardL});
    item->renderer = body->GetComponent<eng::MeshRenderer>();
    // 0.41 by 0.57, which leaves a rim of the body's colour around each sprite.
    const eng::Vector2 size{kCardW - 0.03f, kCardL - 0.03f};
    // Half the thickness plus a small gap, 0.01 + 0.002 = 0.012; level with the body's surface the
    // sprites could flicker.
    const float skin = kCardT * 0.5f + 0.002f;
    // The back faces up as dealt; the face lies below, upright for the player once the card turns over.
    Face("Back", root->transform(), skin, {90, 0, 0}, size);
    Face("Face", root->transform(), -skin, {-90, 180, 0}, size);
}

// A missing child is skipped, but one that is found must carry a SpriteRenderer, as BuildGameCard
// gives it.
void DressTableCard(GameObject* root, const CardInfo& card, CharacterType side) {
    if (auto* back = root->transform()->Find("Back"))
        back->gameObject()->GetComponent<eng::SpriteRenderer>()->sprite = CardBack(side);
    if (auto* face = root->transform()->Find("Face"))
        face->gameObject()->GetComponent<eng::SpriteRenderer>()->sprite = card.card;
}

std::shared_ptr<eng::AnimatorController> SeatedController() {
    auto& anims = eng::Context::Current().Service<CharacterAnimations>();
    // The rest pose of the slap clip, breathing, so the slap starts and ends without a jump.
    rig::Pose rest;
    rest.spine = {10, 0, 0}, rest.armR = {-50, 0, 10}, rest.foreArmR = {-40, 0, 0};
    rest.armL = {-50, 0, -10}, rest.foreArmL = {-40, 0, 0};
    // Sitting up between slaps, the face turned up to the other side of the table.
    rest.spine = {2, 0, 0}, rest.head = {-16, 0, 0};
    // Both start as copies of the rest, so the arms stay still through the clip.
    rig::Pose breathe = rest, glance = rest;
    breathe.spine.x += 3, breathe.hipsOffset.y = -0.01f, breathe.head = {-12, 10, 4};
    glance.head = {-18, -12, -3};
    auto sit = CharacterClipBuilder("Sit", 3.4f, true)
                   .Key(0, rest)
                   .Key(0.35f, breathe)
                   .Key(0.7f, glance)
                   .Key(1, rest)
                   .Build();
    auto c = std::make_shared<eng::AnimatorController>("CardGameCharacter");
    c->AddTrigger("Clap");
    c->AddState("Sit", sit);
    // No trigger is needed to leave the slap; its exit time alone leads back to the seat.
    c->AddState("Clap", anims.Clip("Slap")).AddTransition("Sit").ExitTime(0.95f).Duration(0.15f);
    c->AddAnyStateTransition("Clap").OnTrigger("Clap").Duration(0.08f);
    c->SetDefaultState("Sit");
    return c;
}

}  // namespace cr::contest
