/*
 * Spins an obstacle and, if it is a moving one, sweeps it across the road in an endless loop;
 * touches go to the shared penalty.
 */
#include "runner/pickups/obstacle_turn_holder.h"

#include "platform/tween/tween.h"
#include "runner/pickups/pickup_rules.h"

namespace cr {

void ObstacleTurnHolder::Awake() {
    pickups::SpinForever(transform(), {0, 1, 0}, 2);
    if (!isMove) return;
    auto& random = eng::Context::Current().random();
    const float r = random.Range(-1.f, 1.f);
    // The sign of r picks the side: 0.4 gives 3, so the sweep starts at x -3 and heads for 3.
    side_ = r > 0 ? 3.f : -3.f;
    // Each leg lasts 1.5 to 2.5 seconds, drawn once and kept for every loop.
    legOut_ = 2 + random.Range(-0.5f, 0.5f);
    legBack_ = 2 + random.Range(-0.5f, 0.5f);
    transform()->SetLocalPosition({-side_, 1.34f, 0});
    auto seq = eng::Tweens::Sequence(gameObject());
    // The second leg ends where the first began, so the restart shows no jump.
    seq.Append(eng::Tweens::DOLocalMoveX(transform(), side_, legOut_).SetEase(eng::Ease::Linear))
        .Append(eng::Tweens::DOLocalMoveX(transform(), -side_, legBack_).SetEase(eng::Ease::Linear))
        .SetLoops(-1, eng::LoopType::Restart);
}

void ObstacleTurnHolder::Touch(eng::GameObject* other) {
    if (pickups::IsRunnerTouch(other)) pickups::TakeObstaclePenalty();
}

std::string ObstacleTurnHolder::DescribeJson() const {
    return std::string("{\"isMove\":") + (isMove ? "true" : "false") + "}";
}

}  // namespace cr
