/*
 * Assembles cards from sprites and labels in code and registers the builders as resource
 * templates, one for each card frame and one for the card pair. BuildCard creates the CardHolder
 * first and hands it to the helpers, which fill in its refs to the parts they make; the texts and
 * pictures set here are only starting values until CardHolder::Init shows a record. What belongs
 * to the card's body hangs under Model, while the price tag and the trigger volume belong to the
 * root.
 */
#include "runner/cards/card_templates.h"

#include <string>

#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/resources/resources.h"
#include "runner/cards/card_group.h"
#include "runner/cards/card_holder.h"

namespace cr {

namespace {

using eng::Color;
using eng::GameObject;
using eng::Vector2;
using eng::Vector3;

// Layers are stacked toward the viewer, who looks at the card's face from -z.
constexpr float kLayer = -0.012f;

eng::SpriteRenderer* Sprite(const char* name, eng::Transform* parent, const std::string& sprite, Vector2 size,
                            Vector3 at, Color color = Color::White()) {
    // Positions are local to the parent, so the layers of nested sprites add up: the coin, one
    // layer above a tag at four, lies at five layers, z -0.06.
    GameObject* g = GameObject::Create(name, parent);
    g->transform()->SetLocalPosition(at);
    auto* s = g->AddComponent<eng::SpriteRenderer>();
    s->sprite = sprite;
    s->size = size;
    s->color = color;
    return s;
}

eng::TextMesh* Label(const char* name, eng::Transform* parent, Vector3 at, float size, Color color) {
    GameObject* g = GameObject::Create(name, parent);
    g->transform()->SetLocalPosition(at);
    auto* t = g->AddComponent<eng::TextMesh>();
    t->characterSize = size;
    t->color = color;
    // Without billboarding the text turns with its card and stays flat on it during the sway.
    t->billboard = false;
    t->fontSize = 64;
    t->outlineColor = Color(0.08f, 0.06f, 0.12f, 0.9f);
    t->outlineWidth = 3;
    return t;
}

// A thick bar under the card, read from across the battle place: a dark trough and its fill.
void BuildHpBar(CardHolder* card, eng::Transform* parent) {
    GameObject* root = GameObject::Create("HpRoot", parent);
    root->transform()->SetLocalPosition({0, -kCardHeight * 0.5f - 0.38f, 3 * kLayer});
    auto* back =
        Sprite("Hp", root->transform(), "UI/RoundRect", {1.95f, 0.56f}, Vector3(0), Color(0.1f, 0.1f, 0.14f));
    // The fill is smaller than its trough by 0.14 across and 0.16 in height, which leaves a dark
    // rim of 0.07 to 0.08 around a full bar.
    auto* fill =
        Sprite("Fill", back->transform(), "UI/RoundRect", {1.81f, 0.4f}, {0, 0, kLayer}, CardHpBar::kFull);
    // The component sits on the trough, directly under HpRoot, because CardHolder shows and hides
    // the bar through the parent of the bar's object. Another level in between would leave HpRoot
    // hidden for good.
    auto* bar = back->gameObject()->AddComponent<CardHpBar>();
    bar->fill = fill->transform();
    // Must equal the fill sprite's width above; otherwise the bar's left end drifts as it shrinks.
    bar->width = 1.81f;
    card->cardHp = bar;
    root->SetActive(false);
}

void BuildStats(CardHolder* card, eng::Transform* parent) {
    GameObject* stats = GameObject::Create("Stats", parent);
    stats->transform()->SetLocalPosition({0, -kCardHeight * 0.5f - 0.25f, 2 * kLayer});
    stats->SetActive(false);  // the face shows the stats; these labels serve the battle views
    card->hpValue = Label("Hp", stats->transform(), {-0.6f, 0, 0}, 0.18f, Color(1, 0.45f, 0.45f));
    card->AtkValue = Label("Atk", stats->transform(), {0, 0, 0}, 0.18f, Color(1, 0.8f, 0.3f));
    card->DefValue = Label("Def", stats->transform(), {0.6f, 0, 0}, 0.18f, Color(0.5f, 0.8f, 1));
}

void BuildPriceTag(CardHolder* card, eng::Transform* root) {
    // Above the card, where the road never hides it.
    auto* tag = Sprite("CostLabel", root, "UI/RoundRect", {1.3f, 0.6f},
                       {0, kCardHeight * 0.5f + 0.45f, 4 * kLayer}, CardHolder::kTagGreen);
    // Coin and price are children of the tag, so hiding the tag's object hides them too, while
    // recolouring the tag's sprite leaves their colours alone.
    Sprite("Coin", tag->transform(), "Icons/Coin", {0.42f, 0.42f}, {-0.38f, 0, kLayer});
    auto* cost = Label("Cost", tag->transform(), {0.16f, 0, kLayer}, 0.42f, Color::White());
    cost->text = "0";
    card->costLabelRoot = tag;
    card->costText = cost;
}

void BuildCard(GameObject* root, const std::string& frame) {
    auto* card = root->AddComponent<CardHolder>();
    eng::Transform* model = GameObject::Create("Model", root->transform())->transform();
    Sprite("Frame", model, "CardFrame/" + frame, {kCardWidth, kCardHeight}, Vector3(0));
    card->cardFront =
        Sprite("Front", model, "CardFace/101", {kCardWidth - 0.2f, kCardHeight - 0.22f}, {0, 0, kLayer});
    card->cardSign = Sprite("Sign", model, "CardSign/Lv1", {0.5f, 0.5f},
                            {-kCardWidth * 0.5f + 0.2f, kCardHeight * 0.5f - 0.2f, 2 * kLayer});
    card->nameText = Label("Name", model, {0, kCardHeight * 0.5f + 0.25f, 2 * kLayer}, 0.3f, Color::White());
    card->nameText->gameObject()->SetActive(false);  // the face carries the name
    // Starts at alpha 0 and is seen only while DamageFlash fades it in and out. Three layers up,
    // it tints both the face and the sign.
    card->cardDamage = Sprite("Damage", model, "UI/RoundRect", {kCardWidth, kCardHeight}, {0, 0, 3 * kLayer},
                              Color(1, 0.15f, 0.1f, 0));
    BuildStats(card, model);
    BuildHpBar(card, model);
    // kLayer is negative, so -kLayer puts this plate behind the frame. Being 0.2 larger each way,
    // it shows as a rim of 0.1 around the card once it is switched on.
    auto* prob = Sprite("Prob", model, "UI/RoundRect", {kCardWidth + 0.2f, kCardHeight + 0.2f},
                        {0, 0, -kLayer}, Color(0.95f, 0.9f, 0.75f));
    prob->gameObject()->SetActive(false);
    card->probRenderer = prob;
    BuildPriceTag(card, root->transform());
    // The volume goes on the root, the same object as the CardHolder that handles its contacts.
    // Being a trigger, it lets the player run through instead of stopping at the card.
    auto* collider = root->AddComponent<eng::BoxCollider>();
    collider->isTrigger = true;
    collider->size = {kCardWidth, kCardHeight, 0.8f};
    card->boxCollider = collider;
}

void BuildCardGroup(GameObject* root) {
    // The template holds the component alone; the two cards come from CardGroup::Build.
    root->AddComponent<CardGroup>();
}

}  // namespace

void RegisterCardTemplates(eng::Context& ctx) {
    auto& resources = ctx.Service<eng::Resources>();
    for (int i = 0; i <= 5; ++i) {
        std::string frame = "Level" + std::to_string(i);
        // The frame name is captured by value, since the builder runs after this loop's string is
        // gone. The names run from Card/Level0 to Card/Level5, each using the CardFrame sprite of
        // the same level.
        resources.RegisterTemplate("Card/" + frame, [frame](GameObject* root) { BuildCard(root, frame); });
    }
    resources.RegisterTemplate("Road/Item/CardGroup", BuildCardGroup);
}

}  // namespace cr
