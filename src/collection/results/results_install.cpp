/*
 * Makes the two result panels available to the shell. Each needs a template, which builds its
 * view, and a mediator factory under the mediator's NAME; the painted art and the driver hooks are
 * registered along with them.
 */
#include "collection/results/results_install.h"

#include "collection/results/finish_fail_panel_mediator.h"
#include "collection/results/finish_success_panel_mediator.h"
#include "collection/results/results_art.h"
#include "collection/results/results_driver.h"
#include "platform/resources/resources.h"
#include "shell/panels/mediator_factory.h"

namespace cr {

void InstallResultPanels(eng::Context& ctx) {
    auto& resources = ctx.Service<eng::Resources>();
    // Gives the root of each panel a RectTransform.
    auto uiRoot = [] { return std::make_unique<eng::RectTransform>(); };
    resources.RegisterTemplate("UI/FinishFailPanel", BuildFinishFailPanel, uiRoot);
    resources.RegisterTemplate("UI/FinishSuccessPanel", BuildFinishSuccessPanel, uiRoot);
    MediatorFactory::Register(FinishFailPanelMediator::NAME,
                              [] { return std::make_unique<FinishFailPanelMediator>(); });
    MediatorFactory::Register(FinishSuccessPanelMediator::NAME,
                              [] { return std::make_unique<FinishSuccessPanelMediator>(); });
    RegisterResultArt(ctx);
    InstallResultsDriver(ctx);
}

}  // namespace cr
