#include "arcade/bands/arc_prob_card.h"

#include <algorithm>

#include "platform/render/mesh_renderer.h"
#include "platform/resources/resources.h"
#include "services/props/prop_kit.h"

namespace cr {

namespace {

using eng::PrimitiveType;
using eng::Vector3;
using props::Rgb;

// The card stands in its XY plane with its back toward -z, so that the arcade's (90, y, z) rotations lay it
// back up; 0.2 thick, so that a pile of them at 0.3 scale and 0.07 apart reads as a stack.
constexpr float kWidth = 1.4f, kHeight = 1.9f, kThick = 0.2f;

eng::Color EdgeOf(int lv) {
    return lv == 1 ? Rgb(226, 228, 236) : lv == 2 ? Rgb(60, 120, 230) : Rgb(250, 190, 60);
}

eng::SpriteRenderer* Face(const char* name, eng::Transform* parent, const std::string& sprite,
                          eng::Vector2 size, Vector3 at) {
    eng::GameObject* g = props::Group(name, parent, {at});
    auto* s = g->AddComponent<eng::SpriteRenderer>();
    s->sprite = sprite;
    s->size = size;
    return s;
}

void BuildProb(eng::GameObject* root) {
    auto* card = root->AddComponent<ArcProbCard>();
    eng::Transform* t = root->transform();
    card->body =
        props::Part(PrimitiveType::Box, "Body", EdgeOf(1), t, {{0, 0, 0}, {kWidth, kHeight, kThick}});
    card->back = Face("Back", t, "CardBk/CardBk_White", {kWidth - 0.1f, kHeight - 0.1f},
                      {0, 0, -kThick * 0.5f - 0.01f});
    card->sign = Face("Sign", t, "CardSign/Lv1", {0.49f, 0.42f}, {0, -0.45f, -kThick * 0.5f - 0.02f});
}

}  // namespace

void ArcProbCard::Awake() {
    // The idle sway of a card, as on the road, until the arcade lays it down.
    wingSeq = eng::Tweens::Sequence(gameObject());
    for (float step : {-5.f, 5.f, 5.f, -5.f})
        wingSeq.Append(
            eng::Tweens::DOLocalRotate(transform(), {0, step, 0}, 0.5f, eng::RotateMode::LocalAxisAdd)
                .SetEase(eng::Ease::Linear));
    wingSeq.SetLoops(-1, eng::LoopType::Restart);
}

void ArcProbCard::SetBack(const std::string& sprite) {
    if (auto* b = back.get()) b->sprite = sprite;
}

void ArcProbCard::SetLevel(int lv) {
    const int stars = std::clamp(lv, 1, 3);
    if (auto* s = sign.get()) {
        // The level sign's picture is 40 px a star and 16 more, 48 px high.
        s->sprite = "CardSign/Lv" + std::to_string(stars);
        s->size = {0.42f * static_cast<float>(40 * stars + 16) / 48, 0.42f};
    }
    if (auto* b = body.get())
        if (auto* r = b->GetComponent<eng::MeshRenderer>()) r->material()->SetColor(EdgeOf(lv));
}

CarryObject* ArcProbCard::Make(const std::string& backSprite, const SCarryObject& item,
                               eng::Transform* parent) {
    eng::GameObject* g = eng::Context::Current().Service<eng::Resources>().Instantiate("Card/Prob", parent);
    if (!g) return nullptr;
    if (auto* card = g->GetComponent<ArcProbCard>()) {
        card->SetBack(backSprite);
        card->SetLevel(item.lv);
        card->StopWing();
    }
    auto* carry = g->AddComponent<CarryObject>();
    carry->Assign(item);
    return carry;
}

void RegisterProbCard(eng::Context& ctx) {
    ctx.Service<eng::Resources>().RegisterTemplate("Card/Prob", BuildProb);
}

}  // namespace cr
