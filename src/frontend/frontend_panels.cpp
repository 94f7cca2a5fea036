/*
 * Makes the main menu and the currency bar available by name: a builder for each template, and a
 * factory for each mediator that creates a new object per call.
 */
#include "frontend/frontend_panels.h"

#include "frontend/currency/currency_panel_mediator.h"
#include "frontend/currency/currency_panel_view.h"
#include "frontend/menu/menu_panel_mediator.h"
#include "frontend/menu/menu_panel_view.h"
#include "platform/resources/resources.h"
#include "platform/ui/ui.h"
#include "shell/panels/mediator_factory.h"

namespace cr {

void InstallFrontendPanels(eng::Context& ctx) {
    auto& resources = ctx.Service<eng::Resources>();
    // The root needs a RectTransform from the start, since BuildCurrencyPanel stretches it before
    // adding anything else.
    auto uiRoot = [] { return std::make_unique<eng::RectTransform>(); };
    resources.RegisterTemplate("UI/MenuPanel", BuildMenuPanel, uiRoot);
    resources.RegisterTemplate("UI/CurrencyPanel", BuildCurrencyPanel, uiRoot);
    MediatorFactory::Register(MenuPanelMediator::NAME, [] { return std::make_unique<MenuPanelMediator>(); });
    MediatorFactory::Register(CurrencyPanelMediator::NAME,
                              [] { return std::make_unique<CurrencyPanelMediator>(); });
}

}  // namespace cr
