/*
 * Makes the settings window available by registering its template builder and its mediator's maker
 * by name, then adds its state to the driver.
 */
#include "frontend/settings/settings_install.h"

#include "frontend/settings/settings_driver.h"
#include "frontend/settings/settings_panel_mediator.h"
#include "frontend/settings/settings_panel_view.h"
#include "platform/resources/resources.h"
#include "shell/panels/mediator_factory.h"

namespace cr {

void InstallSettingsPanel(eng::Context& ctx) {
    // The second callback gives the template's root a RectTransform, which BuildSettingsPanel
    // needs to stretch the root over its parent.
    ctx.Service<eng::Resources>().RegisterTemplate("UI/SettingsPanel", BuildSettingsPanel,
                                                   [] { return std::make_unique<eng::RectTransform>(); });
    MediatorFactory::Register(SettingsPanelMediator::NAME,
                              [] { return std::make_unique<SettingsPanelMediator>(); });
    InstallSettingsDriver(ctx);
}

}  // namespace cr
