#pragma once
// The card band, the arcade's first production band: bought for 3 coins, it turns each collect point
// dropped into its input into one level-1 prop (a white-backed card worth 10 coins) over its "Produce"
// animation; standing on its output pile moves the props into the player's stock. What lies on its piles
// when the scene ends is stored as finished products and lies on the output pile at the next visit.
#include "arcade/bands/arc_cube_band.h"

namespace cr {

class ArcBandCardHandler : public ArcCubeBand {
public:
    const char* TypeName() const override { return "ArcBandCardHandler"; }

    // At scene start, by the unlock order, after the band's own wiring.
    void InitCardBand();

    // The card band's names for the parts of the mechanism.
    eng::Ref<eng::Animator>& bandCard = model;
    eng::Ref<ColliderEvent>& bandCardUnLockCollider = unLockCollider;
    eng::Ref<eng::TextMesh>& bandCardUnLockText = unLockText;
    CarryStack& cards = output;
    eng::Ref<BandEvent>& cardBandEvent = relay;
    bool showGuided = false;

protected:
    Record Fields() const override;
    void OnPaidInFull() override;
    band::PilePlace InputPlace(int n) const override { return band::CardInputPlace(n); }
    void OnPieceLanded() override;
    void CreateProduct() override;
    const char* TaskName() const override;
    void BeforeGrant() override;
    void AfterGrant() override;
    void OnDestroy() override;

private:
    // More products than a pile can usefully show are not built; they stay counted in the record.
    static constexpr int kMaxBuilt = 1000;
};

}  // namespace cr
