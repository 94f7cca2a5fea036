#pragma once
// A production band as the unlock manager sees it: the band's own scene object, which the unlock order
// shows and hides, and the band's set-up (InitCardBand, InitMonsterBand or InitConnectBand), which the
// band fills in when it is built into the yard. An empty slot (no band built) does nothing.
#include <functional>

#include "platform/core/core.h"

namespace cr {

struct ArcBandSlot {
    eng::Ref<eng::GameObject> band;
    std::function<void()> init;

    void SetShown(bool shown) const {
        if (auto* g = band.get()) g->SetActive(shown);
    }
    void Init() const {
        if (band && init) init();
    }
};

}  // namespace cr
