/*
 * Builds material tweens from a getter and a setter handed to Tweens::To. The lambdas hold the
 * material by raw pointer and the property name by value, so the caller's string may go first.
 */
#include "platform/render/material_tweens.h"

#include "platform/render/material.h"

namespace eng {

TweenHandle DOColor(Material* m, Color end, float duration) {
    return DOColor(m, end, "_Color", duration);
}

TweenHandle DOColor(Material* m, Color end, const std::string& property, float duration) {
    return Tweens::To(
        m, [m, property] { return m->GetColor(property); },
        [m, property](Color c) { m->SetColor(property, c); }, end, duration);
}

TweenHandle DOFade(Material* m, float endAlpha, float duration) {
    return Tweens::To(
        m, [m] { return m->color().a; },
        [m](float a) {
            // Rereads the colour on each call, so only alpha is overwritten.
            Color c = m->color();
            c.a = a;
            m->SetColor(c);
        },
        endAlpha, duration);
}

}  // namespace eng
