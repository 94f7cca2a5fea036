/*
 * Registers the badge panel's templates, mediator and driver state; both templates must be in
 * place before a panel is built, because BuildBadgePanel instantiates "UI/BadgeItem" for its
 * tiles.
 */
#include "collection/badges/badges_install.h"

#include "collection/badges/badge_item_handler.h"
#include "collection/badges/badge_panel_mediator.h"
#include "collection/badges/badge_panel_view.h"
#include "collection/badges/badges_driver.h"
#include "platform/resources/resources.h"
#include "shell/panels/mediator_factory.h"

namespace cr {

void InstallBadgePanel(eng::Context& ctx) {
    auto& resources = ctx.Service<eng::Resources>();
    // Both templates need a RectTransform at the root, which their builders stretch or size
    // through ui::RectOf.
    auto uiRoot = [] { return std::make_unique<eng::RectTransform>(); };
    resources.RegisterTemplate("UI/BadgePanel", BuildBadgePanel, uiRoot);
    resources.RegisterTemplate("UI/BadgeItem", BuildBadgeItem, uiRoot);
    MediatorFactory::Register(BadgePanelMediator::NAME,
                              [] { return std::make_unique<BadgePanelMediator>(); });
    InstallBadgesDriver(ctx);
}

}  // namespace cr
