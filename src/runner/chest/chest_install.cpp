/*
 * Registers the chest ceremony's parts with the engine's services and lets the driver start and
 * watch a ceremony. The driver hooks look up ChestAreaManager on each call, so they follow
 * whichever scene is loaded: the command refuses to run without an area, while the state and view
 * fields leave the chest out. The command and the state field share one ChestDriverRecord held by
 * the context, which is how a later state reading shows callbacks from an earlier command.
 */
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "runner/chest/chest_install.h"

#include "data/data_manager.h"
#include "platform/app/driver_extensions.h"
#include "platform/resources/resources.h"
#include "runner/chest/chest_animations.h"
#include "runner/chest/chest_area_builder.h"
#include "runner/chest/chest_area_manager.h"
#include "runner/chest/chest_fx_art.h"
#include "runner/chest/chest_panel_mediator.h"
#include "runner/chest/chest_panel_view.h"
#include "runner/game_manager.h"
#include "shell/panels/game_facade.h"
#include "shell/panels/mediator_factory.h"
#include "shell/panels/view_name.h"

namespace cr {

namespace {

using OrderedJson = nlohmann::ordered_json;

// How often the driver's ceremonies called back: the tester's proof of "at most once".
struct ChestDriverRecord {
    int callbackRuns = 0;
};

// The overlay's buttons on screen, by name, in the order the answer lists them.
std::vector<std::pair<const char*, std::string>> ShownButtons() {
    std::vector<std::pair<const char*, std::string>> out;
    // The Exists test keeps Instance() from being called without a facade. A missing mediator or
    // view passes through the casts as null and ends in an empty list.
    auto* m =
        GameFacade::Exists()
            ? dynamic_cast<ViewMediator*>(GameFacade::Instance().RetrieveMediator(ChestPanelMediator::NAME))
            : nullptr;
    auto* v = m ? dynamic_cast<ChestPanelView*>(m->view()) : nullptr;
    if (!v || !m->IsShown()) return out;
    const std::pair<const char*, eng::Button*> all[] = {{"tapToUnLock", v->tapToUnLock.get()},
                                                        {"claim", v->claim.get()},
                                                        {"oneMoreChest", v->oneMoreChest.get()},
                                                        {"noThanks", v->noThanks.get()},
                                                        {"turnOffBtn", v->turnOffBtn.get()}};
    // Testing the whole hierarchy matters for oneMoreChest and noThanks: they sit inside the
    // oneMoreBtns group, so hiding the group drops them here whatever their own flags say.
    for (auto [name, button] : all)
        if (button && button->gameObject()->activeInHierarchy())
            out.emplace_back(name, button->gameObject()->Path());
    return out;
}

OrderedJson PanelButtons() {
    // Starting from object() makes the answer {} rather than null when no button is shown.
    OrderedJson buttons = OrderedJson::object();
    for (auto& [name, path] : ShownButtons()) buttons[name] = path;
    return buttons;
}

bool ChestShown(const ChestAreaManager& m) {
    return m.root && m.root->activeInHierarchy();
}

OrderedJson ChestState(const ChestAreaManager& m, const ChestDriverRecord& record) {
    OrderedJson j{{"shown", ChestShown(m)}, {"running", m.running()}};
    // Without an animator the three animation fields are left out, so readers must not count on
    // them.
    if (auto* a = m.chestAni.get()) {
        auto info = a->GetCurrentAnimatorStateInfo();
        j["animatorState"] = info.name;
        // Keeps three decimals: 0.33349 becomes 333 after rounding, then 0.333.
        j["normalizedTime"] = std::round(info.normalizedTime * 1000) / 1000;
        j["speed"] = a->speed;
    }
    j["model"] = m.shownModel();
    j["rewardId"] = m.card.id;
    j["rewardLevel"] = m.card.lv;
    j["cardShown"] = m.chestCard && m.chestCard->activeInHierarchy();
    j["callbackRuns"] = record.callbackRuns;
    j["buttons"] = PanelButtons();
    return j;
}

void ChestCommand(eng::Context& ctx, const std::vector<std::string>& args, OrderedJson& answer) {
    if (!args.empty()) throw eng::DriverError("usage: chest");
    auto* m = ChestAreaManager::Instance();
    if (!m) throw eng::DriverError("the runner scene has no chest area");
    if (!DataManager::TryInstance()) throw eng::DriverError("the game data has not loaded yet");
    // All the checks come before the first view is hidden, so a refused command leaves the screen
    // as it was.
    if (m->running()) throw eng::DriverError("a chest ceremony is under way");
    auto& record = ctx.Service<ChestDriverRecord>();
    // As after a won level: the menu makes way, and leaving goes on to the next runner level.
    for (const char* panel : {ViewName::MenuPanel, ViewName::EnvUI, ViewName::CurrencyPanel})
        GameFacade::HideView(panel);
    // The callback outlives this call, so it refers to the record in the context's service and not
    // to anything local.
    m->Init([&record] {
        ++record.callbackRuns;
        eng::LogInfo("Chest ceremony left");
        GameFacade::ShowView(ViewName::TransitionPanel, [] {
            if (auto* gm = GameManager::Instance()) gm->InitGame();
        });
    });
    answer["started"] = m->running();
    // The count is not reset per command. If it reads 2 here and 3 after the ceremony is left, the
    // callback ran once.
    answer["callbackRuns"] = record.callbackRuns;
}

}  // namespace

void InstallChest(eng::Context& ctx) {
    chest_anim::Register(ctx);
    RegisterChestFxArt(ctx);
    // BuildChestPanel begins by stretching the root's rect, so the root needs a RectTransform.
    ctx.Service<eng::Resources>().RegisterTemplate("UI/ChestPanel", BuildChestPanel,
                                                   [] { return std::make_unique<eng::RectTransform>(); });
    MediatorFactory::Register(ChestPanelMediator::NAME,
                              [] { return std::make_unique<ChestPanelMediator>(); });
    auto& driver = ctx.Service<eng::DriverExtensions>();
    driver.RegisterCommand("chest", [&ctx](const std::vector<std::string>& args, OrderedJson& answer) {
        ChestCommand(ctx, args, answer);
    });
    driver.AddStateField([&ctx](OrderedJson& state) {
        if (auto* m = ChestAreaManager::Instance())
            state["chest"] = ChestState(*m, ctx.Service<ChestDriverRecord>());
    });
    driver.AddViewField([](eng::view::State& view) {
        auto* m = ChestAreaManager::Instance();
        if (!m) return;
        // Set only when the scene has a chest area, which tells a hidden chest from an absent one.
        view.chest.known = true;
        view.chest.shown = ChestShown(*m);
        view.chest.running = m->running();
        for (auto& [name, path] : ShownButtons()) view.chest.buttons[name] = path;
    });
}

void BuildChestScene() {
    BuildChestArea();
}

}  // namespace cr
