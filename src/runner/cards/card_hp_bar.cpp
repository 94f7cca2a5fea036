/*
 * Turns a fill amount into the length, position and colour of a bar's fill sprite.
 */
#include "runner/cards/card_hp_bar.h"

#include <algorithm>

#include "platform/render/sprite_renderer.h"

namespace cr {

std::string CardHpBar::DescribeJson() const {
    return "{\"fillAmount\":" + std::to_string(fillAmount_) + "}";
}

void CardHpBar::SetFillAmount(float f) {
    fillAmount_ = std::clamp(f, 0.f, 1.f);
    auto* t = fill.get();
    if (!t) return;
    eng::Vector3 s = t->localScale();
    t->SetLocalScale({fillAmount_, s.y, s.z});
    eng::Vector3 p = t->localPosition();
    // Scaling works about the centre, so the fill shifts left by half the lost length. With width
    // 1.81 and fill 0.5 the centre moves to -0.4525 and the left end stays at -0.905.
    t->SetLocalPosition({-(1 - fillAmount_) * width * 0.5f, p.y, p.z});
    if (auto* s = t->gameObject()->GetComponent<eng::SpriteRenderer>())
        s->color = fillAmount_ > 0.5f ? kFull : fillAmount_ > 0.25f ? kHalf : kLow;
}

}  // namespace cr
