#pragma once
// A window body that unfolds over its dimming mask as its panel opens and folds away as it closes: the
// mask's alpha and the body's height animate side by side. The fold is the one a FoldingMediator plays.
#include "platform/tween/tween.h"
#include "platform/ui/ui.h"

namespace cr {

// The mask from alpha 0 to `alpha` and the body from (1, 0, 1) to full size with out-back easing, over
// `seconds`, owned by `owner`; append to it what waits for the body to be full size.
eng::SequenceHandle UnfoldPanel(eng::Object* owner, eng::Image* mask, eng::Transform* content, float alpha,
                                float seconds);
// The mask to alpha 0 and the body to (1, 0, 1) with in-back easing over `seconds`, owned by `owner`.
eng::SequenceHandle FoldPanel(eng::Object* owner, eng::Image* mask, eng::Transform* content, float seconds);

}  // namespace cr
