#pragma once
// Called by marked frames of animation clips and turns them into game calls: the card draw's chest that
// has opened shows its rewards; the contest's round tip that has played hides itself and starts the round.
#include <functional>

#include "platform/core/core.h"

namespace cr {

// What the opening chest's marker asks of the card draw.
class CardRewardsHost {
public:
    virtual ~CardRewardsHost() = default;
    virtual void ShowCardRewards() = 0;
};

class AnimationEvent : public eng::Component {
public:
    AnimationEvent() { NoFrameUpdates(); }
    const char* TypeName() const override { return "AnimationEvent"; }

    void TreasureAniEnd();
    void RoundTipAniEnd();

    // The card draw whose chest this is (a component that is a CardRewardsHost), if any.
    eng::Ref<eng::Component> cardDraw;
    // The contest controller's next round; the contest sets it (the arcade does not know the contest).
    std::function<void()> gameRound;
};

}  // namespace cr
