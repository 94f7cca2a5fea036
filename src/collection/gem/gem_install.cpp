/*
 * Registers the level strip and the coin counter, pairing each layout builder with a template name
 * and each mediator with a maker under its NAME.
 */
#include "collection/gem/gem_install.h"

#include "collection/gem/env_ui_mediator.h"
#include "collection/gem/env_ui_view.h"
#include "collection/gem/gem_panel_mediator.h"
#include "collection/gem/gem_panel_view.h"
#include "platform/resources/resources.h"
#include "platform/ui/ui.h"
#include "shell/panels/mediator_factory.h"

namespace cr {

void InstallGemPanels(eng::Context& ctx) {
    auto& resources = ctx.Service<eng::Resources>();
    // Both builders stretch the root's rect to its parent, so the root is created with a
    // RectTransform.
    auto uiRoot = [] { return std::make_unique<eng::RectTransform>(); };
    resources.RegisterTemplate("UI/EnvUI", BuildEnvUI, uiRoot);
    resources.RegisterTemplate("UI/GemPanel", BuildGemPanel, uiRoot);
    // The factory gets a maker, not an object, so no mediator is built here.
    MediatorFactory::Register(EnvUIMediator::NAME, [] { return std::make_unique<EnvUIMediator>(); });
    MediatorFactory::Register(GemPanelMediator::NAME, [] { return std::make_unique<GemPanelMediator>(); });
}

}  // namespace cr
