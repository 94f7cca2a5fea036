/*
 * Hooks the contest screen into the engine: the template and the mediator go in as factories, and
 * the driver gets a callback that looks the live view up afresh on each state query. No view
 * pointer is kept between queries, so the callback can run while the screen does not exist.
 */
#include "contest/panel/contest_panel_install.h"

#include "contest/panel/card_game_panel_mediator.h"
#include "contest/panel/card_game_panel_view.h"
#include "contest/panel/contest_panel_driver.h"
#include "contest/panel/panel_art.h"
#include "platform/app/driver_extensions.h"
#include "platform/resources/resources.h"
#include "shell/panels/mediator_factory.h"
#include "shell/panels/panel_state.h"

namespace cr {

void InstallContestPanel(eng::Context& ctx) {
    ctx.Service<eng::Resources>().RegisterTemplate("UI/CardGamePanel", BuildCardGamePanel,
                                                   [] { return std::make_unique<eng::RectTransform>(); });
    MediatorFactory::Register(CardGamePanelMediator::NAME,
                              [] { return std::make_unique<CardGamePanelMediator>(); });
    RegisterContestPanelArt(ctx);
    ctx.Service<eng::DriverExtensions>().AddStateField([](nlohmann::ordered_json& state) {
        auto* m = FindMediator<CardGamePanelMediator>();
        const CardGamePanelView* v = m ? m->View() : nullptr;
        // With no mediator or no view, `contest` is not even created here.
        if (!v) return;
        // Added beside the contest's own values, whichever was filled first.
        auto& contest = state["contest"];
        contest["panel"] = ContestPanelState(*v);
        contest["meter"] = ContestMeterState(*v);
    });
}

}  // namespace cr
