#pragma once
// Everything in the arcade bought with coins outside the bands, and the order in which the arcade opens
// up: the three bands set up in unlock order, the pay-in zones of the left decoration, the fortune wheel
// and the scooter (one coin a tick, the paid coins kept in the arcade record between visits), the wheel
// itself (a rewarded-video spin with eight prizes) with its pile of won collect points, and the spots that
// open the upgrade, card-draw and contest sub-panels.
#include <memory>
#include <string>
#include <vector>

#include "arcade/arc_rules.h"
#include "arcade/unlock/arc_band_slot.h"
#include "arcade/wheel/wheel_prize.h"
#include "data/config_records.h"
#include "platform/render/material.h"
#include "platform/render/particle_effect.h"
#include "platform/render/text_mesh.h"
#include "shell/widgets/collider_event.h"

namespace cr {

class ArcUnLockManager : public eng::Component {
public:
    const char* TypeName() const override { return "ArcUnLockManager"; }
    std::string DescribeJson() const override;
    static ArcUnLockManager* Instance() { return eng::InstanceSlot<ArcUnLockManager>::Get(); }

    // The wheel between purchase and spins: bought and waiting for a spin ("ready"), then per spin
    // "growing", "spinning", "prize" (the second after the prize), "shrinking" and "resting" (the second
    // before the spin zone shows again).
    enum class WheelState { Locked, Ready, Growing, Spinning, Prize, Shrinking, Resting };
    static const char* ToString(WheelState s);

    // One countdown for the decoration, scooter, wheel pay-in and wheel pile zones; the spin zone's own.
    arc::TrigTimer colTrig{0.05f};
    arc::TrigTimer lotteryTrig{2.f};

    ArcBandSlot cardBandHandler, monsterBandHandler, connectBandHandler;

    eng::Ref<eng::GameObject> decorRoot;
    // The left decoration's pieces in build order (an entry reads empty for a row whose piece is missing).
    std::vector<eng::Ref<eng::GameObject>> decorLeftMeshs;
    ArcSellLvAndPrice decorLeftLAP;
    eng::Ref<ColliderEvent> decorLeftUnLockTrigger;
    eng::Ref<eng::TextMesh> decorLeftUnLockCoinNum;

    eng::Ref<eng::GameObject> fortuneWheelRoot;
    std::vector<std::shared_ptr<eng::Material>> fortuneMats;
    eng::Ref<ColliderEvent> fortuneWheelUnLockTrigger;
    eng::Ref<eng::TextMesh> fortuneWheelUnLockCoinNum;
    eng::Ref<ColliderEvent> fortuneWheelLotteryTrigger;
    eng::Ref<eng::Transform> fortuneWheel;
    eng::Ref<eng::Transform> fortunePointer;
    eng::Ref<ColliderEvent> wheelCollectPoint;
    std::vector<eng::Ref<eng::GameObject>> collectpoints;

    eng::Ref<eng::GameObject> scooterRoot;
    eng::Ref<ColliderEvent> scooterUnLockTrigger;
    eng::Ref<eng::TextMesh> scooterUnLockCoinNum;

    eng::Ref<ColliderEvent> upgradeTrigger, cardDrawTrigger, cardGameTrigger;

    WheelState wheelState = WheelState::Locked;
    // Spins of this visit, and the last one's final disc angle and what it won.
    int spins = 0;
    float lastAngle = 0;
    arc::WheelPrize lastPrize;

    // Coins still to pay for the decoration piece under construction, the wheel and the scooter.
    int DecorLeftRemaining() const;
    static int WheelRemaining();
    static int ScooterRemaining();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void WireSpots();
    void SetUpDecorLeft();
    void DecorLeftTick();
    int DecorPrice(int lv) const;
    void SetUpWheel();
    void WheelPayInTick();
    void WheelBought();
    void WireLottery();
    void SpinTick();
    void Spin();
    void TurnDisc();
    void AwardPrize();
    void DropPoints(int n);
    void WheelPileTick();
    void SetUpScooter();
    void ScooterTick();
    void OnUnLockCardBand();
    void OnUnLockMonsterBand();
    void OnUnLockConnectBand();

    bool lotteryWired_ = false;
};

}  // namespace cr
