/*
 * Tweens a dolly's path position through a getter and setter; a null dolly gets a default handle
 * and no tween.
 */
#include "platform/camera/camera_tweens.h"

#include "platform/camera/tracked_dolly.h"

namespace eng {

TweenHandle DOPathPosition(TrackedDolly* dolly, float end, float duration) {
    if (!dolly) return {};
    return Tweens::To(
        dolly, [dolly] { return dolly->pathPosition; }, [dolly](float v) { dolly->pathPosition = v; }, end,
        duration);
}

}  // namespace eng
