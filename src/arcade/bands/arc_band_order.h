#pragma once
// The order in which the arcade's bands open: the card band first; the monster band once the card band is
// bought (outside a tutorial, which reveals it itself); the connect band once the monster band is bought.
// At scene start it initialises each band in that order, hiding those not yet open, and opens the next one
// when a band is bought. These are the band steps of the arcade's unlock order; the unlock manager that
// runs the arcade's other pay-in zones carries them once it stands in the scene.
#include "arcade/bands/arc_band_card_handler.h"
#include "arcade/bands/arc_band_connect_handler.h"
#include "arcade/bands/arc_band_monster_handler.h"

namespace cr {

class ArcBandOrder : public eng::Component {
public:
    ArcBandOrder() { NoFrameUpdates(); }
    const char* TypeName() const override { return "ArcBandOrder"; }

    eng::Ref<ArcBandCardHandler> cardBandHandler;
    eng::Ref<ArcBandMonsterHandler> monsterBandHandler;
    eng::Ref<ArcBandConnectHandler> connectBandHandler;

protected:
    // Created after the bands, so that their own wiring is done.
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnUnLockCardBand();
    void OnUnLockMonsterBand();
};

}  // namespace cr
