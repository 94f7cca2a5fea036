#pragma once
// Tween shortcuts for UI colours and alpha; each tween is owned by the component, so it dies with it
// (and Tweens::Kill of the component's GameObject kills it too).
#include "platform/tween/tween.h"

namespace eng {

class Graphic;
class CanvasGroup;

TweenHandle DOColor(Graphic* g, Color end, float duration);
TweenHandle DOFade(Graphic* g, float endAlpha, float duration);
TweenHandle DOFade(CanvasGroup* group, float endAlpha, float duration);

}  // namespace eng
