/*
 * Builds tweens from a getter and a setter on a UI component. The lambdas capture the raw pointer
 * and dereference it, so it must not be null; the same component is passed as the tween's owner.
 */
#include "platform/ui/ui_tweens.h"

#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"

namespace eng {

TweenHandle DOColor(Graphic* g, Color end, float duration) {
    return Tweens::To(
        g, [g] { return g->color(); }, [g](Color c) { g->SetColor(c); }, end, duration);
}

TweenHandle DOFade(Graphic* g, float endAlpha, float duration) {
    return Tweens::To(
        g, [g] { return g->color().a; }, [g](float a) { g->SetAlpha(a); }, endAlpha, duration);
}

TweenHandle DOFade(CanvasGroup* group, float endAlpha, float duration) {
    return Tweens::To(
        group, [group] { return group->alpha(); }, [group](float a) { group->SetAlpha(a); }, endAlpha,
        duration);
}

}  // namespace eng
