/*
 * Pops a node in by growing it from nothing; for a null node it returns at once and the callback
 * does not run.
 */
#include "shell/panels/ui_effect_tool.h"

#include "platform/tween/tween.h"

namespace cr::UIEffectTool {

void ScaleIn(eng::Transform* node, std::function<void()> callback, float duration, float endScale,
             float delay) {
    if (!node) return;
    node->SetLocalScale(eng::Vector3(0));
    node->gameObject()->SetActive(true);
    auto t = eng::Tweens::DOScale(node, endScale, duration).SetEase(eng::Ease::OutBack).SetDelay(delay);
    if (callback) t.OnComplete(std::move(callback));
}

}  // namespace cr::UIEffectTool
