/*
 * Registers what the character panels need before they can be opened: a builder for each layout
 * under its resource path, and a factory for each mediator under its name. The driver's state
 * fields are added last. Nothing is built here; the builders and factories run when a panel or
 * tile is asked for.
 */
#include "collection/roster/roster_install.h"

#include "collection/roster/character_item_handler.h"
#include "collection/roster/player_list_panel.h"
#include "collection/roster/player_upgrade_panel.h"
#include "collection/roster/roster_driver.h"
#include "collection/roster/upgrade_panel.h"
#include "platform/resources/resources.h"
#include "shell/panels/mediator_factory.h"

namespace cr {

void InstallRosterPanels(eng::Context& ctx) {
    auto& resources = ctx.Service<eng::Resources>();
    // Every template root is a RectTransform, because these layouts are sized and anchored as UI.
    auto uiRoot = [] { return std::make_unique<eng::RectTransform>(); };
    resources.RegisterTemplate("UI/PlayerListPanel", BuildPlayerListPanel, uiRoot);
    resources.RegisterTemplate("UI/PlayerUpgradePanel", BuildPlayerUpgradePanel, uiRoot);
    resources.RegisterTemplate("UI/CharacterItem", BuildCharacterItem, uiRoot);
    resources.RegisterTemplate("UI/UpgradePanel", BuildUpgradePanel, uiRoot);
    // Each factory call makes a fresh mediator, and the caller takes ownership of it.
    MediatorFactory::Register(PlayerListPanelMediator::NAME,
                              [] { return std::make_unique<PlayerListPanelMediator>(); });
    MediatorFactory::Register(PlayerUpgradePanelMediator::NAME,
                              [] { return std::make_unique<PlayerUpgradePanelMediator>(); });
    MediatorFactory::Register(UpgradePanelMediator::NAME,
                              [] { return std::make_unique<UpgradePanelMediator>(); });
    InstallRosterDriver(ctx);
}

}  // namespace cr
