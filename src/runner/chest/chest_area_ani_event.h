#pragma once
// Sits on the animated chest and relays the animation's markers to the chest area: "StopBox" and
// "ShowGifts" go to the manager; "SwapChest" (the upgrade turning the chest into the richer one) and
// "ChestReset" (the start of a ceremony) are the animation's own business.
#include "platform/anim/anim.h"
#include "platform/core/core.h"

namespace cr {

class ChestAreaManager;

class ChestAreaAniEvent : public eng::Component {
public:
    ChestAreaAniEvent() { NoFrameUpdates(); }
    const char* TypeName() const override { return "ChestAreaAniEvent"; }

    void StopBox();
    void ShowGifts();
    void SwapChest();
    void ChestReset();

    // The manager relayed to; the scene's chest area when unset.
    eng::Ref<ChestAreaManager> manager;

protected:
    void Awake() override;

private:
    ChestAreaManager* Manager() const;
    eng::Animator* Animator() const { return gameObject()->GetComponent<eng::Animator>(); }
};

}  // namespace cr
