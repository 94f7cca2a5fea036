#pragma once
// Sits on an animated model and tells the bus whenever one of its animator's states is entered or left
// ("AniStateEnter" / "AniStateExit" with the animator, a copy of the state info and the layer), so that
// scene components react to animation without holding the animator's callbacks themselves.
#include "platform/anim/anim.h"

namespace cr {

class AnimatorStateEvent : public eng::Component {
public:
    AnimatorStateEvent() { NoFrameUpdates(); }
    const char* TypeName() const override { return "AnimatorStateEvent"; }

protected:
    void Start() override;
};

}  // namespace cr
