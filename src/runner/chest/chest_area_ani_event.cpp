/*
 * Binds four named markers of the animator on the same object and turns each into a call. Two are
 * forwarded to the chest area manager, which ignores them unless a ceremony is running. The other
 * two are handled here: one exchanges the visible chest model and raises the animator's bool, the
 * other lowers that bool again.
 */
#include "runner/chest/chest_area_ani_event.h"

#include "platform/render/particle_effect.h"
#include "runner/chest/chest_animations.h"
#include "runner/chest/chest_area_manager.h"

namespace cr {

void ChestAreaAniEvent::Awake() {
    auto* animator = Animator();
    if (!animator) {
        eng::LogWarning("ChestAreaAniEvent on " + gameObject()->name() + ": no animator to listen to");
        return;
    }
    animator->BindEvent(this, "StopBox", [this] { StopBox(); });
    animator->BindEvent(this, "ShowGifts", [this] { ShowGifts(); });
    animator->BindEvent(this, "SwapChest", [this] { SwapChest(); });
    animator->BindEvent(this, "ChestReset", [this] { ChestReset(); });
}

ChestAreaManager* ChestAreaAniEvent::Manager() const {
    if (auto* m = manager.get()) return m;
    return ChestAreaManager::Instance();
}

void ChestAreaAniEvent::StopBox() {
    if (auto* m = Manager()) m->StopBox();
}

void ChestAreaAniEvent::ShowGifts() {
    if (auto* m = Manager()) m->ShowGifts();
}

void ChestAreaAniEvent::SwapChest() {
    auto* m = Manager();
    // Both models are required before either is touched, since hiding one without the other at
    // hand would leave no chest in view.
    if (!m || !m->chest || !m->chest_update) return;
    m->chest->SetActive(false);
    m->chest_update->SetActive(true);
    if (auto* burst = gameObject()->GetComponent<eng::ParticleEffect>()) burst->Restart();
    if (auto* animator = Animator()) animator->SetBool(chest_anim::kUpgraded, true);
}

void ChestAreaAniEvent::ChestReset() {
    if (auto* animator = Animator()) animator->SetBool(chest_anim::kUpgraded, false);
}

}  // namespace cr
