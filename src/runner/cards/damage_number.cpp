#include "runner/cards/damage_number.h"

#include <algorithm>
#include <string>

#include "platform/render/text_mesh.h"
#include "platform/tween/tween.h"

namespace cr {

namespace {

constexpr float kWorldHeight = 0.75f;            // line height in the world, whatever the card's scale
constexpr float kRise = 0.35f, kSeconds = 0.6f;  // a short rise: the stat lines are near

}  // namespace

void ShowDamageNumber(eng::GameObject* card, int damage) {
    if (!card || damage <= 0) return;
    // One number at a time: the next blow's takes the place of the one still fading.
    if (eng::Transform* last = card->transform()->Find("DamageNumber")) eng::Destroy(last->gameObject());
    eng::GameObject* g = eng::GameObject::Create("DamageNumber", card->transform());
    auto* t = g->AddComponent<eng::TextMesh>();
    const float scale = std::max(card->transform()->lossyScale().x, 1e-3f);
    t->text = "-" + std::to_string(damage);
    t->characterSize = kWorldHeight / scale;
    t->fontSize = 64;
    t->color = eng::Color(1, 0.27f, 0.2f);
    t->outlineColor = eng::Color(0.25f, 0.02f, 0.02f, 0.95f);
    t->outlineWidth = 5;
    t->billboard = true;
    // Rises in the world's up, pops larger, then fades; the object goes when it has faded.
    eng::Transform* tr = g->transform();
    tr->SetPosition(card->transform()->position() + eng::Vector3(0, 0.1f, 0));
    tr->SetLocalScale(eng::Vector3(0.6f));
    eng::Tweens::DOMove(tr, tr->position() + eng::Vector3(0, kRise, 0), kSeconds).SetEase(eng::Ease::OutQuad);
    eng::Tweens::DOScale(tr, 1, 0.15f).SetEase(eng::Ease::OutBack);
    eng::Ref<eng::TextMesh> text = t;
    eng::Tweens::To(
        g, [text] { return text ? text->color.a : 0.f; },
        [text](float a) {
            if (!text) return;
            text->color.a = a;
            text->outlineColor.a = a * 0.95f;
        },
        0.f, kSeconds * 0.5f)
        .SetDelay(kSeconds * 0.5f)
        .OnComplete([go = eng::Ref<eng::GameObject>(g)] {
            if (go) eng::Destroy(go.get());
        });
}

}  // namespace cr
