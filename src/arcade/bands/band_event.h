#pragma once
// The relay on a band's animated model: the marked frames of its "Produce" animation call the operations
// below, and each runs the band's callback for it when one is set. The card and connect bands use four of
// them; the monster band's relay also has ChangeMonsterMat.
#include <functional>

#include "platform/core/core.h"

namespace cr {

class BandEvent : public eng::Component {
public:
    BandEvent() { NoFrameUpdates(); }
    const char* TypeName() const override { return "BandEvent"; }

    void StartProduce() { Run(startProduce); }
    void CreateProduceItem() { Run(createProduceItem); }
    void ChangeMonsterMat() { Run(changeMonsterMat); }
    void ReplaceWithRealItem() { Run(replaceWithRealItem); }
    void FinishProduce() { Run(finishProduce); }

    std::function<void()> startProduce, createProduceItem, changeMonsterMat, replaceWithRealItem,
        finishProduce;

protected:
    // Binds the markers of the animator on this object (its model is built before the relay wakes).
    void Awake() override;

private:
    static void Run(const std::function<void()>& fn) {
        if (fn) fn();
    }
};

// The names the three bands know their relays by.
using CardBandEvent = BandEvent;
using MonsterBandEvent = BandEvent;
using ConnectBandEvent = BandEvent;

}  // namespace cr
