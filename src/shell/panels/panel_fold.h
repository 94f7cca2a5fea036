#pragma once
// A panel body that unfolds over its dimming mask as the panel opens and folds away as it closes: the
// mask's alpha and the body's height animate side by side. Closes asked for while one folds join it, so
// every caller's completion runs once the body is folded; an opening takes the panel back and drops them.
#include <functional>
#include <vector>

#include "platform/tween/tween.h"
#include "platform/ui/ui.h"

namespace cr {

class PanelFold {
public:
    // The mask from alpha 0 to `alpha` and the body from (1, 0, 1) to full size with out-back easing, over
    // `seconds`; `grown` runs when the body is full size.
    void Open(eng::Object* owner, eng::Image* mask, eng::Transform* content, float alpha, float seconds,
              std::function<void()> grown = {});
    // The mask to alpha 0 and the body to (1, 0, 1) with in-back easing over `seconds`; `folded` runs at
    // the end (after those of closes that were already folding).
    void Close(eng::Object* owner, eng::Image* mask, eng::Transform* content, float seconds,
               std::function<void()> folded);
    // A closing of the panel's own: `motion` makes it unless a closing runs, `folded` runs at its end.
    void CloseWith(const std::function<eng::SequenceHandle()>& motion, std::function<void()> folded);
    bool closing() const { return !folded_.empty(); }
    bool animating() const { return motion_.IsActive(); }
    // Stops the motion where it is and forgets the waiting completions.
    void Kill();

private:
    eng::SequenceHandle motion_;
    std::vector<std::function<void()>> folded_;
};

}  // namespace cr
