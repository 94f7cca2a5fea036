#pragma once
// The truck: walking into its sell zone, or onto the coin pile beside it, opens the arcade panel's sell
// sub-panel; standing on the pile hands its coins to the avatar one tick at a time. Coins left on the
// pile at the end of a visit are stored as a count and burst out of the truck again at the next visit.
#include <vector>

#include "arcade/arc_rules.h"
#include "platform/render/particle_effect.h"
#include "shell/widgets/collider_event.h"

namespace cr {

class ArcTruckDrive;

class ArcTruckSellHolder : public eng::Component {
public:
    const char* TypeName() const override { return "ArcTruckSellHolder"; }
    std::string DescribeJson() const override;
    static ArcTruckSellHolder* Instance() { return eng::InstanceSlot<ArcTruckSellHolder>::Get(); }

    // Bursts `num` coins out of the truck onto the pile, in layers of 5 x 5.
    void ExplosiveGoldCoins(int num);
    // Sold props go into the load bed (shown as crates; the truck drives them away once the player is
    // done at the sub-panel).
    void LoadBed(int propLv, int count);
    int CoinsOnPile() const { return static_cast<int>(coins.size()); }

    eng::Ref<ColliderEvent> sellCollider;
    arc::TrigTimer colTrig{0.01f};
    eng::Ref<eng::Transform> sellCardPoint, sellMonsterPoint;
    eng::Ref<ColliderEvent> moneyStackPoint;
    eng::Ref<eng::ParticleEffect> truckCollectParticle;
    eng::Ref<eng::Transform> truck;
    std::vector<eng::Ref<eng::GameObject>> coins;
    eng::Ref<ArcTruckDrive> drive;

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void WireZones();
    void PickUpTick();

    // Coins handed to the avatar that have not landed yet: a visit that ends under them keeps them.
    std::vector<eng::Ref<eng::GameObject>> flying_;
    // Stored coins beyond what one pile shows, kept for the next visit.
    int unbuilt_ = 0;
};

}  // namespace cr
