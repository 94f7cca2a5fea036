#pragma once
// Tween shortcuts for UI colours and alpha; each tween's target is the component, so it dies with it.
#include "platform/tween/tween.h"

namespace eng {

class Graphic;
class CanvasGroup;

TweenHandle DOColor(Graphic* g, Color end, float duration);
TweenHandle DOFade(Graphic* g, float endAlpha, float duration);
TweenHandle DOFade(CanvasGroup* group, float endAlpha, float duration);

}  // namespace eng
