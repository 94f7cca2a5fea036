/*
 * Sums sideways drag while the pointer is held, left and right alike, and deactivates its own
 * object at kSteered.
 */
#include "runner/hud/steer_hint.h"

#include <cmath>

#include "platform/input/input.h"

namespace cr {

void SteerHint::Update() {
    auto& input = eng::Context::Current().Service<eng::Input>();
    if (!input.GetMouseButton(0)) return;
    travelled_ += std::abs(input.GetAxis("Mouse X"));
    if (travelled_ >= kSteered) gameObject()->SetActive(false);
}

}  // namespace cr
