#pragma once
// Small helpers of the HUD's code: visibility through weak references, the button sound.
#include "platform/ui/ui.h"
#include "shell/audio/audio_manager.h"

namespace cr::hud {

inline void SetActive(const eng::Ref<eng::GameObject>& g, bool active) {
    if (auto* o = g.get()) o->SetActive(active);
}

inline void SetActive(const eng::Ref<eng::Button>& b, bool active) {
    if (auto* o = b.get()) o->gameObject()->SetActive(active);
}

inline void Click() {
    if (auto* audio = AudioManager::Instance()) audio->PlaySound("Click");
}

}  // namespace cr::hud
