/*
 * Registers the arcade's templates, mediator and scene under their names, then lets each part of
 * the arcade install itself. The builders are only handed over here: the yard is built when the
 * scene's callback instantiates "Arc/ArcadeIdle".
 */
#include "arcade/arcade_install.h"

#include "arcade/arc_icons.h"
#include "arcade/arcade_idle_panel_mediator.h"
#include "arcade/arcade_idle_panel_view.h"
#include "arcade/arcade_prefabs.h"
#include "arcade/arcade_yard.h"
#include "arcade/bands/bands_install.h"
#include "arcade/card_draw/arc_card_draw_install.h"
#include "arcade/truck/arc_truck_install.h"
#include "arcade/unlock/unlock_install.h"
#include "arcade/guide/arc_guide_install.h"
#include "platform/resources/resources.h"
#include "shell/panels/mediator_factory.h"

namespace cr {

void InstallArcade(eng::Context& ctx) {
    auto& resources = ctx.Service<eng::Resources>();
    arc::RegisterPrefabs(ctx);
    RegisterArcIcons(ctx);
    resources.RegisterTemplate("Arc/ArcadeIdle", arc::BuildYard);
    // The last argument gives the panel's root a RectTransform, because BuildArcadeIdlePanel
    // begins by stretching the root's rect to its parent.
    resources.RegisterTemplate("UI/ArcadeIdlePanel", BuildArcadeIdlePanel,
                               [] { return std::make_unique<eng::RectTransform>(); });
    MediatorFactory::Register(ArcadeIdlePanelMediator::NAME, [] { return std::make_unique<ArcadeIdlePanelMediator>(); });
    ctx.scenes().Register("ArcadeIdle", [&resources](eng::Scene&) { resources.Instantiate("Arc/ArcadeIdle"); });
    InstallArcadeDriver(ctx);
    InstallArcadeBands(ctx);
    arc::InstallUnlocks(ctx);
    InstallArcTruck(ctx);
    InstallArcCardDraw(ctx);
    InstallArcadeGuide(ctx);
}

}  // namespace cr
