#pragma once
// The connect band, the third production band: it opens for 18 coins once the monster band is bought and
// joins one level-1 and one level-2 prop into one level-3 prop (a colour-backed card worth 30 coins). The
// player places props from the stock through the prop sub-panel, which opens when the avatar walks onto
// one of the band's two input sides; each side keeps its props until a pair is there. At scene end its
// pile, the pair in the making and the waiting pairs are stored as products, single props as placed.
#include <optional>
#include <vector>

#include "arcade/bands/arc_band.h"
#include "platform/routine/routine.h"

namespace cr {

class ArcBandConnectHandler : public ArcBand {
public:
    const char* TypeName() const override { return "ArcBandConnectHandler"; }

    // By the unlock order at scene start when the monster band is bought, and when it is bought.
    void InitConnectBand();
    // Places `count` level-1 props (the level-1 side) or level-2 props (the level-2 side) from the stock.
    void OnPlayerStayMonsterStackCollector(int count);
    void OnPlayerPlaceCardStackCollector(int count);
    void CheckWork();

    eng::Ref<eng::Animator>& bandConnect = model;
    eng::Ref<ColliderEvent>& bandConnectUnLockCollider = unLockCollider;
    eng::Ref<eng::TextMesh>& bandConnectUnLockText = unLockText;
    eng::Ref<ColliderEvent> cardStackCollector, monsterStackCollector;
    eng::Ref<eng::Transform> cardParent, monsterParent;
    eng::Ref<eng::Transform> cardCollectSprite, monsterCollectSprite;
    std::vector<eng::Ref<eng::Transform>> cardMovePath, monsterMovePath;
    // Placed level-2 and level-1 props waiting, top last; the output pile.
    CarryStack cards, monsters;
    CarryStack& connects = output;
    eng::Ref<CarryObject> curCard, curMonster, curProduct;
    eng::Ref<BandEvent>& connectBandEvent = relay;
    std::vector<eng::Vector3> cardPath, monsterPath;

protected:
    Record Fields() const override;
    void OnPaidInFull() override;
    void AfterGrant() override;
    void Awake() override;
    void OnDestroy() override;

private:
    void Restore();
    void Place(int lv, int count);
    eng::Routine WorkCheck();
    void TakePair();
    void MakeProduct();
    void MoveToPile();
    void FinishProduce();

    // Props on their way from the avatar to a side, by level (1, 2).
    std::vector<SCarryObject> placing_[2];
    // The level-1 prop of the pair being joined, from the moment the pair is taken until its product lies
    // on the pile.
    std::optional<SCarryObject> joining_;
};

}  // namespace cr
