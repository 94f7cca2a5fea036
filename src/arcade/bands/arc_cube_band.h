#pragma once
// The bands fed with collect points (the card band and the monster band): the input zone that takes the
// avatar's top-most collect point per tick onto the input pile, the work check that one second after each
// change starts a cycle when the band is idle and input waits, the feed of one piece into the machine's
// mouth, and the products' way along the belt onto the output pile.
#include <vector>

#include "arcade/bands/arc_band.h"
#include "arcade/bands/band_rules.h"
#include "platform/routine/routine.h"

namespace cr {

class ArcCubeBand : public ArcBand {
public:
    eng::Ref<ColliderEvent> stackCollector;
    eng::Ref<eng::Transform> cubeParent;
    eng::Ref<eng::Transform> collectSprite;
    // The input pile, top last.
    CarryStack cubes;
    // Where a product appears at the machine's mouth and the points of the belt it then follows.
    eng::Ref<eng::Transform> producePoint;
    std::vector<eng::Ref<eng::Transform>> beltPoints;

protected:
    // Scale and target of the n-th piece in the flattened space of `cubeParent`.
    virtual band::PilePlace InputPlace(int n) const = 0;
    virtual void OnPieceLanded() {}
    // The relay's "CreateProduceItem": the band's product at the mouth, on its way to the pile.
    virtual void CreateProduct() = 0;
    // The mission task counted after each cycle.
    virtual const char* TaskName() const = 0;

    void Awake() override;
    // The last coin paid: the band says so with `unLockEvent`, shows its machine springing up and is bought.
    void OpenWithUpgrade(const char* unLockEvent);
    // A product made at the mouth, with the band's values, scale 0.3 and rotation (90, 0, 30), or null.
    CarryObject* MakeProduct(const char* back, const SCarryObject& item, eng::Vector3 at);
    // The product reached the end of the belt: it joins the pile and jumps onto it.
    void PushToPile(const eng::Ref<CarryObject>& product);
    // Everything the band holds now, for the scene end.
    band::BandContents Contents() const;

private:
    void InputTick();
    void StartWorkCheck();
    eng::Routine WorkCheck();
    void FinishProduce();

    int incoming_ = 0;  // pieces on their way to the input pile
    int making_ = 0;    // cycles started whose product is not on the pile yet
};

}  // namespace cr
