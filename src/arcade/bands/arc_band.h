#pragma once
// What the three production bands share: the pay-in zone that takes one of the player's coins per tick
// until the band is bought, the output pile with the zone that hands its products to the player, the
// tick countdown of the band's zones, and what the band knows of its products for the scene end.
#include <string>
#include <vector>

#include "arcade/arc_player_controller.h"
#include "arcade/arc_rules.h"
#include "arcade/bands/band_event.h"
#include "arcade/bands/carry_stack.h"
#include "platform/anim/anim.h"
#include "platform/render/text_mesh.h"
#include "shell/widgets/collider_event.h"

namespace cr {

class ArcBand : public eng::Component {
public:
    enum class State { Locked, Idle, Working };
    State state() const;
    // Coins still to pay into the pay-in zone.
    int PriceLeft() const;
    // Shows the band locked (the pay-in zone with its label, no model) or bought (the model, no zone).
    void ShowLocked(bool locked);
    // Shows the band's own object as the record has it; true when it is bought.
    bool ShowBand();

    eng::Ref<eng::Animator> model;
    eng::Ref<ColliderEvent> unLockCollider;
    eng::Ref<eng::TextMesh> unLockText;
    eng::Ref<ColliderEvent> moneyStackPoint;
    eng::Ref<eng::Transform> emitPoint, cardIdle, stackPoint;
    // One countdown of 0.3 s for all the band's zones.
    arc::TrigTimer colTrig{0.3f};
    CarryStack output;
    bool onWork = false;
    eng::Ref<BandEvent> relay;

protected:
    // The band's fields of the arcade record and its price.
    struct Record {
        int* paid;
        bool* onLock;
        int price;
    };
    virtual Record Fields() const = 0;
    // The last coin has been paid in.
    virtual void OnPaidInFull() = 0;
    // How far forward on the avatar's holder a collected product flies.
    virtual float HoldZ() const { return 0; }
    // Around the grant of a collected product.
    virtual void BeforeGrant() {}
    virtual void AfterGrant() {}

    void Awake() override;
    void PayInTick();
    void OutputTick();
    void SetLabel();
    static ArcPlayerController* Player();

    // Products collected from the pile and not yet granted: they are the player's if the scene ends first.
    std::vector<SCarryObject> onTheirWay_;
};

}  // namespace cr
