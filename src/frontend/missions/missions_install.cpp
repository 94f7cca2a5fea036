/*
 * Registers the window and row templates, the mediator's maker and the driver's state field.
 * Building the window instantiates "UI/MissionItem", so the row template must be registered before
 * the window is first built.
 */
#include "frontend/missions/missions_install.h"

#include "frontend/missions/missions_driver.h"
#include "frontend/missions/missions_panel_mediator.h"
#include "frontend/missions/missions_panel_view.h"
#include "platform/resources/resources.h"
#include "shell/panels/mediator_factory.h"

namespace cr {

void InstallMissionsPanel(eng::Context& ctx) {
    auto& resources = ctx.Service<eng::Resources>();
    // Both builders size their root through ui::RectOf, so each root starts with a RectTransform.
    auto uiRoot = [] { return std::make_unique<eng::RectTransform>(); };
    resources.RegisterTemplate("UI/MissionsPanel", BuildMissionsPanel, uiRoot);
    resources.RegisterTemplate("UI/MissionItem", BuildMissionItem, uiRoot);
    MediatorFactory::Register(MissionsPanelMediator::NAME,
                              [] { return std::make_unique<MissionsPanelMediator>(); });
    InstallMissionsDriver(ctx);
}

}  // namespace cr
