#pragma once
// Small helpers of the HUD's code: visibility through weak references, the button sound.
#include "platform/ui/ui.h"
#include "shell/audio/audio_manager.h"
#include "shell/widgets/ref_ops.h"

namespace cr::hud {

using cr::SetActive;

inline void Click() {
    PlaySfx("Click");
}

}  // namespace cr::hud
