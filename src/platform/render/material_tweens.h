#pragma once
// Tween shortcuts for material colours; each tween's target is the material, so it dies with it.
#include <string>

#include "platform/tween/tween.h"

namespace eng {

class Material;

TweenHandle DOColor(Material* m, Color end, float duration);
// A named colour property ("_Color", "_BaseColor", "_EmissionColor", ...).
TweenHandle DOColor(Material* m, Color end, const std::string& property, float duration);
TweenHandle DOFade(Material* m, float endAlpha, float duration);

}  // namespace eng
