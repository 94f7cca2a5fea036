/*
 * Opens and closes the contest overlays and wraps the small host and sound calls its panels share.
 * Open and Close both stop the tweens on the two objects first, so the latest call decides how the
 * overlay ends up.
 */
#include "contest/panel/panel_fx.h"

#include "shell/audio/audio_manager.h"
#include "shell/host/constant.h"

namespace cr::contest_fx {

void Open(eng::Image* backdrop, eng::Transform* content, float alpha, eng::Vector3 fromScale, float seconds,
          eng::Ease ease, std::function<void()> then) {
    if (!backdrop || !content) return;
    // A close still running would hide the overlay after this open.
    eng::Tweens::Kill(backdrop->gameObject());
    eng::Tweens::Kill(content->gameObject());
    // The start values are set before the object is activated, so the overlay never appears in its
    // previous state.
    backdrop->SetAlpha(0);
    content->SetLocalScale(fromScale);
    backdrop->gameObject()->SetActive(true);
    eng::DOFade(backdrop, alpha, seconds);
    auto scale = eng::Tweens::DOScale(content, 1, seconds).SetEase(ease);
    if (then) scale.OnComplete(std::move(then));
}

void Close(eng::Image* backdrop, eng::Transform* content, eng::Vector3 toScale, float seconds, eng::Ease ease,
           std::function<void()> then) {
    if (!backdrop || !content) return;
    eng::Tweens::Kill(backdrop->gameObject());
    eng::Tweens::Kill(content->gameObject());
    eng::DOFade(backdrop, 0, seconds);
    eng::GameObject* g = backdrop->gameObject();
    // Hiding waits for the scaling, which lasts as long as the fade, and comes before `then`.
    eng::Tweens::DOScale(content, toScale, seconds).SetEase(ease).OnComplete([g, then = std::move(then)] {
        g->SetActive(false);
        if (then) then();
    });
}

void SetActive(eng::GameObject* g, bool on) {
    if (g) g->SetActive(on);
}

void OpenVideo(eng::Object* owner, std::function<void()> reward) {
    auto* host = Constant::Instance();
    if (!host || !owner) return;
    host->openVideo([ref = eng::Ref<eng::Object>(owner), reward = std::move(reward)] {
        // The owner may be gone by the time the host reports, so it is checked here again.
        if (ref) reward();
    });
}

void Click() {
    PlaySfx("Click");
}

}  // namespace cr::contest_fx
