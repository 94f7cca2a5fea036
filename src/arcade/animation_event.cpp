/*
 * Handles clip markers; a missing or unsuitable card draw, or an unset round callback, is skipped.
 */
#include "arcade/animation_event.h"

namespace cr {

void AnimationEvent::TreasureAniEnd() {
    if (auto* host = dynamic_cast<CardRewardsHost*>(cardDraw.get())) host->ShowCardRewards();
}

void AnimationEvent::RoundTipAniEnd() {
    gameObject()->SetActive(false);
    if (gameRound) gameRound();
}

}  // namespace cr
