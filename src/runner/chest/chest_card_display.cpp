/*
 * Builds the reward card as a stack of flat sprites and labels, and stores in the manager the ones
 * that change with each reward. The pictures set here are only initial values: the manager's
 * FillCard replaces them and writes the label texts before RevealCard shows the display. Small
 * steps in depth decide what covers what, so a new part needs a layer of its own wherever it
 * overlaps another.
 */
#include "runner/chest/chest_card_display.h"

#include "platform/render/particle_effect.h"
#include "platform/tween/tween.h"
#include "runner/cards/card_templates.h"
#include "runner/chest/chest_area_manager.h"
#include "services/props/prop_kit.h"

namespace cr {

namespace {

using eng::Color;
using eng::Transform;
using eng::Vector2;
using eng::Vector3;

// Layers stack toward the viewer, who looks along +z.
constexpr float kLayer = -0.012f;

eng::SpriteRenderer* Sprite(const char* name, Transform* parent, const std::string& sprite, Vector2 size,
                            Vector3 at, Color color = Color::White()) {
    auto* s = props::Group(name, parent, {at})->AddComponent<eng::SpriteRenderer>();
    s->sprite = sprite;
    s->size = size;
    s->color = color;
    return s;
}

eng::TextMesh* Label(const char* name, Transform* parent, Vector3 at, float size, Color color) {
    auto* t = props::Group(name, parent, {at})->AddComponent<eng::TextMesh>();
    t->characterSize = size;
    t->color = color;
    t->billboard = false;
    t->fontSize = 72;
    t->outlineColor = Color(0.2f, 0.08f, 0.3f, 0.95f);
    t->outlineWidth = 4;
    return t;
}

void Stats(ChestAreaManager* m, Transform* card) {
    // Works out to -1.665, which puts the 0.5 high strip between -1.915 and -1.415, clear of the
    // card's lower edge at -1.225.
    const float y = -kCardHeight / 2 - 0.44f;
    Sprite("StatsBack", card, "UI/RoundRect", {2.9f, 0.5f}, {0, y, kLayer}, Color(0.22f, 0.1f, 0.36f, 0.88f));
    m->cardHp = Label("Hp", card, {-0.92f, y, 2 * kLayer}, 0.22f, Color(1, 0.5f, 0.5f));
    m->cardAtk = Label("Atk", card, {0.12f, y, 2 * kLayer}, 0.22f, Color(1, 0.82f, 0.35f));
    m->cardDef = Label("Def", card, {1.02f, y, 2 * kLayer}, 0.22f, Color(0.55f, 0.85f, 1));
}

}  // namespace

void BuildChestCard(ChestAreaManager* m, Transform* parent) {
    eng::GameObject* display = props::Group("ChestCard", parent, {{0, 3.0f, -0.7f}, eng::Vector3(0.72f)});
    Transform* card = display->transform();
    // Minus two layers is a positive z, away from the viewer, so the halo stays behind the frame
    // at 0.
    auto* rays =
        Sprite("Rays", card, "ChestFx/Rays", {6.4f, 6.4f}, {0, 0, -2 * kLayer}, Color(1, 1, 1, 0.95f));
    // FastBeyond360 makes the full turn count; a shortest-path rotation would see 360 as 0 and
    // stand still. Linear easing keeps the speed at 30 degrees a second across each restart.
    eng::Tweens::DOLocalRotate(rays->transform(), {0, 0, 360}, 12, eng::RotateMode::FastBeyond360)
        .SetEase(eng::Ease::Linear)
        .SetLoops(-1, eng::LoopType::Restart);
    m->cardFrame = Sprite("Frame", card, "CardFrame/Level3", {kCardWidth, kCardHeight}, Vector3(0));
    // The picture is 1.6 by 2.23, which leaves 0.1 of the frame showing at the sides and 0.11 at
    // the top and bottom.
    m->cardImage =
        Sprite("Image", card, "CardFace/301", {kCardWidth - 0.2f, kCardHeight - 0.22f}, {0, 0, kLayer});
    // The badge straddles the card's lower edge and reaches slightly into the stats strip, so it
    // takes a layer in front of both.
    m->cardSign =
        Sprite("Sign", card, "CardSign/Lv3", {0.9f, 0.45f}, {0, -kCardHeight / 2 - 0.02f, 3 * kLayer});
    m->cardName =
        Label("Name", card, {0, kCardHeight / 2 + 0.34f, 2 * kLayer}, 0.46f, Color(1, 0.93f, 0.55f));
    Stats(m, card);
    auto* fx = display->AddComponent<eng::ParticleEffect>();
    fx->kind = eng::ParticleKind::Sparkle;
    fx->sprite = "Fx/Sparkle";
    fx->startColor = Color(1, 0.95f, 0.6f);
    fx->radius = 1.6f;
    fx->emissionRate = 16;
    fx->gravity = -0.3f;
    display->SetActive(false);
    m->chestCard = display;
}

}  // namespace cr
