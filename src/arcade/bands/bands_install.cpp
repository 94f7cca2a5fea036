/*
 * Registers what the bands need and stands the machines on their plots. InstallArcadeBands has to
 * run before BuildBands, because BuildSkeleton loads its animator controller from the registry.
 * BuildBands only fills the unlock manager's slots: each holds the band's object and a call to its
 * init, which the manager makes later.
 */
#include "arcade/bands/bands_install.h"

#include "arcade/bands/arc_band_card_handler.h"
#include "arcade/bands/arc_band_connect_handler.h"
#include "arcade/bands/arc_band_monster_handler.h"
#include "arcade/bands/arc_prob_card.h"
#include "arcade/bands/arc_prop_panel.h"
#include "arcade/bands/band_animations.h"
#include "arcade/bands/band_machines.h"
#include "arcade/unlock/arc_un_lock_manager.h"
#include "arcade/unlock/unlock_yard.h"

namespace cr {

void InstallArcadeBands(eng::Context& ctx) {
    RegisterProbCard(ctx);
    band_anim::Register(ctx);
    InstallPropPanel(ctx);
    InstallBandsDriver(ctx);
}

namespace {

// The band in its slot of the unlock manager, which sets it up in unlock order.
template <class Handler>
ArcBandSlot Slot(Handler* band, void (Handler::*init)()) {
    // The closure may outlive the band, so it holds a Ref and does nothing once the band is gone.
    eng::Ref<Handler> ref = band;
    return {band->gameObject(), [ref, init] {
                if (auto* b = ref.get()) (b->*init)();
            }};
}

}  // namespace

void arc::BuildBands(eng::GameObject* yardRoot) {
    eng::Transform* spots = yardRoot->transform()->Find("Spots");
    // A missing plot gives a warning and null, so its band is skipped and the others are still
    // built.
    auto pad = [spots](const char* name) {
        eng::Transform* t = spots ? spots->Find(name) : nullptr;
        if (!t) eng::LogWarning(std::string("Arc/Yard: no plot ") + name + " for its band");
        return t;
    };
    ArcUnLockManager* unlocks = UnlockManagerOf(yardRoot);
    if (auto* t = pad("CardBand"))
        unlocks->cardBandHandler = Slot(band::BuildCardBand(t), &ArcBandCardHandler::InitCardBand);
    if (auto* t = pad("MonsterBand"))
        unlocks->monsterBandHandler =
            Slot(band::BuildMonsterBand(t), &ArcBandMonsterHandler::InitMonsterBand);
    if (auto* t = pad("ConnectBand"))
        unlocks->connectBandHandler =
            Slot(band::BuildConnectBand(t), &ArcBandConnectHandler::InitConnectBand);
}

}  // namespace cr
