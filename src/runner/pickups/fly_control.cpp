/*
 * Animates a coin in two steps: FlyCoinOne scatters it and fades it in, then FlyCoinTwo sends it
 * to the target and hides it.
 */
#include "runner/pickups/fly_control.h"

#include "platform/tween/tween.h"
#include "platform/ui/ui_tweens.h"

namespace cr {

void FlyControl::FlyCoinOne() {
    gameObject()->SetActive(false);
    gameObject()->SetActive(true);
    startpos = transform()->position();
    auto& random = eng::Context::Current().random();
    const float x = static_cast<float>(random.Range(-300, 300));
    const float y = static_cast<float>(random.Range(-300, 300));
    vec1 = startpos + eng::Vector3(x, y, 0);
    eng::Tweens::DOMove(transform(), vec1, 0.3f);
    if (image) eng::DOFade(image.get(), 1, 0.3f);
}

void FlyControl::FlyCoinTwo(eng::Transform* target, float delay) {
    if (!target) return;
    endpos = target->position();
    eng::Tweens::DOMove(transform(), endpos, 0.6f).SetDelay(delay);
    // With a delay of 0.5 the fade starts at 0.8 and ends with the flight at 1.1; the coin is
    // hidden at 1.11, once both are over.
    if (image) eng::DOFade(image.get(), 0, 0.3f).SetDelay(delay + 0.3f);
    eng::GameObject* self = gameObject();
    eng::Tweens::DelayedCall(self, delay + 0.61f, [self] { self->SetActive(false); });
}

}  // namespace cr
