/*
 * Registers the HUD panel with the game and describes it to the driver. The template and mediator
 * registrations are factories, so installing builds no panel. On each state query the callback
 * finds the mediator through the facade, then its view, and reads the live widgets.
 */
#include "runner/hud/hud_install.h"

#include <nlohmann/json.hpp>

#include "platform/app/driver_extensions.h"
#include "platform/resources/resources.h"
#include "runner/hud/character_portraits.h"
#include "runner/hud/gameplay_panel_mediator.h"
#include "runner/hud/gameplay_panel_view.h"
#include "shell/panels/game_facade.h"
#include "shell/panels/mediator_factory.h"

namespace cr {

namespace {

// A missing button reads as not shown with an empty path, so the fields are present either way.
nlohmann::ordered_json Control(const eng::Ref<eng::Button>& button) {
    auto* b = button.get();
    return {{"shown", b && b->gameObject()->activeInHierarchy()}, {"path", b ? b->gameObject()->Path() : ""}};
}

nlohmann::ordered_json HudState() {
    auto* m = dynamic_cast<GameplayPanelMediator*>(
        GameFacade::Instance().RetrieveMediator(GameplayPanelMediator::NAME));
    auto* v = m ? dynamic_cast<GameplayPanelView*>(m->view()) : nullptr;
    // Without a mediator or a view of the expected type the report shrinks to this one field, so a
    // reader must not count on the others.
    if (!v) return {{"shown", false}};
    auto active = [](const eng::Ref<eng::GameObject>& g) { return g && g->activeInHierarchy(); };
    return {{"shown", m->IsShown()},
            {"level", v->levelText ? v->levelText->text() : ""},
            {"keys", v->keyText ? v->keyText->text() : ""},
            {"fightPanel", active(v->finishScenePanel)},
            {"dragHint", active(v->tutorialTip)},
            {"bossHint", active(v->guided_2)},
            {"fightButton", Control(v->fightButton)},
            {"updateAndFight", Control(v->updateAndFightBtn)}};
}

}  // namespace

void InstallHud(eng::Context& ctx) {
    ctx.Service<eng::Resources>().RegisterTemplate("UI/GameplayPanel", BuildGameplayPanel,
                                                   [] { return std::make_unique<eng::RectTransform>(); });
    MediatorFactory::Register(GameplayPanelMediator::NAME,
                              [] { return std::make_unique<GameplayPanelMediator>(); });
    RegisterCharacterPortraits(ctx);
    ctx.Service<eng::DriverExtensions>().AddStateField([](nlohmann::ordered_json& state) {
        // HudState goes through Instance(), so existence is tested first; with no facade the state
        // has no "hud" key.
        if (GameFacade::Exists()) state["hud"] = HudState();
    });
}

}  // namespace cr
