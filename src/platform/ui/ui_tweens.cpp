#include "platform/ui/ui_tweens.h"

#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"

namespace eng {

TweenHandle DOColor(Graphic* g, Color end, float duration) {
    return Tweens::To([g] { return g->color(); }, [g](Color c) { g->SetColor(c); }, end, duration)
        .SetTarget(g);
}

TweenHandle DOFade(Graphic* g, float endAlpha, float duration) {
    return Tweens::To([g] { return g->color().a; }, [g](float a) { g->SetAlpha(a); }, endAlpha, duration)
        .SetTarget(g);
}

TweenHandle DOFade(CanvasGroup* group, float endAlpha, float duration) {
    return Tweens::To([group] { return group->alpha(); }, [group](float a) { group->SetAlpha(a); }, endAlpha,
                      duration)
        .SetTarget(group);
}

}  // namespace eng
