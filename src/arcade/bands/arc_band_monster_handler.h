#pragma once
// The monster band, the second production band: it opens for 4 coins once the card band is bought and
// turns each collect point into one level-2 prop (a blue-backed card worth 15 coins). Its products wait
// under the scanner on their way along the belt. What it holds when the scene ends waits in the record's
// queue as products for the next visit.
#include "arcade/bands/arc_cube_band.h"

namespace cr {

class ArcBandMonsterHandler : public ArcCubeBand {
public:
    const char* TypeName() const override { return "ArcBandMonsterHandler"; }

    // By the unlock order at scene start, when the card band is bought, and by the arcade guide; again is
    // harmless (the restore empties the stored queue).
    void InitMonsterBand();

    eng::Ref<eng::Animator>& bandMonster = model;
    eng::Ref<ColliderEvent>& bandMonsterUnLockCollider = unLockCollider;
    eng::Ref<eng::TextMesh>& bandMonsterUnLockText = unLockText;
    CarryStack& monsters = output;
    eng::Ref<BandEvent>& monsterBandEvent = relay;

protected:
    Record Fields() const override;
    void OnPaidInFull() override;
    band::PilePlace InputPlace(int n) const override { return band::MonsterInputPlace(n); }
    void CreateProduct() override;
    const char* TaskName() const override;
    float HoldZ() const override { return 0.25f; }
    void OnDestroy() override;
};

}  // namespace cr
