/*
 * Wires the in-run HUD into the context and exposes it to the driver. InstallHud registers the
 * panel's template, its mediator and the portraits, then adds two callbacks, one filling JSON and
 * one filling a typed view. Both look the panel up again on each call, from the facade to the
 * mediator to its view, so no panel pointer outlives a read.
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

// A HUD control takes a press whenever it shows.
eng::view::UiButton ControlOf(const eng::Ref<eng::Button>& button) {
    auto* b = button.get();
    // Asks the whole hierarchy, so a button under a hidden overlay counts as hidden even when its
    // own flag is on.
    const bool shown = b && b->gameObject()->activeInHierarchy();
    return {b ? b->gameObject()->Path() : "", shown, shown};
}

nlohmann::ordered_json Control(const eng::Ref<eng::Button>& button) {
    const eng::view::UiButton c = ControlOf(button);
    return {{"shown", c.shown}, {"path", c.path}};
}

// Null covers a missing mediator, one of another type and a missing view; a non-null result
// therefore also means `m` is set.
GameplayPanelView* HudOf(GameplayPanelMediator*& m) {
    m = dynamic_cast<GameplayPanelMediator*>(
        GameFacade::Instance().RetrieveMediator(GameplayPanelMediator::NAME));
    return m ? dynamic_cast<GameplayPanelView*>(m->view()) : nullptr;
}

nlohmann::ordered_json HudState() {
    GameplayPanelMediator* m = nullptr;
    auto* v = HudOf(m);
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
        // Without a facade the state gets no "hud" key at all, whereas a facade without the panel
        // gives "shown": false.
        if (GameFacade::Exists()) state["hud"] = HudState();
    });
    ctx.Service<eng::DriverExtensions>().AddViewField([](eng::view::State& view) {
        if (!GameFacade::Exists()) return;
        // Set before the lookup, so a known HUD without a panel still differs from no facade.
        view.hud.known = true;
        GameplayPanelMediator* m = nullptr;
        // The commas join both assignments into the one statement this `if` guards.
        if (auto* v = HudOf(m))
            view.hud.fight = ControlOf(v->fightButton),
            view.hud.updateAndFight = ControlOf(v->updateAndFightBtn);
    });
}

}  // namespace cr
