#pragma once
// The HUD's view of the tutorial state, linked in by the game installer (the tutorials live above the
// runner). Unset links read as "no tutorial" and complete nothing.
#include <functional>

namespace cr {

struct HudGuide {
    std::function<bool()> guiding;      // the tutorial of the active scene is running
    std::function<bool()> bossPending;  // the first boss battle's tutorial is pending
    std::function<void()> complete;     // completes the current tutorial step

    bool Guiding() const { return guiding && guiding(); }
    bool BossPending() const { return bossPending && bossPending(); }
    void Complete() const {
        if (complete) complete();
    }
};

}  // namespace cr
