/*
 * Reports the level's success and fail panels to the driver in two parallel forms, JSON for the
 * state answer and typed structs for the view. Each form is built anew on request by finding the
 * panel's mediator and reading its view, so nothing is kept here between requests. Without a
 * mediator or view the JSON shrinks to `shown: false`, while the struct stays `known` and
 * otherwise unfilled. The install function registers both forms, and a command that ends a level
 * through the runner.
 */
#include "collection/results/results_driver.h"

#include <string>
#include <vector>

#include "collection/results/finish_fail_panel_mediator.h"
#include "collection/results/finish_success_panel_mediator.h"
#include "platform/app/driver_extensions.h"
#include "services/runner/runner_control.h"
#include "shell/panels/panel_state.h"

namespace cr {

namespace {

using Json = nlohmann::ordered_json;

// A face-down card of the won level, and its card's id (which the answer shows too).
struct CardItem {
    eng::view::ResultCardItem item;
    int cardId = 0;
};

// References whose item is gone are skipped, so the result can be shorter than the view's list and
// its indices need not match. A card counts as interactable only if its object is active in the
// hierarchy, its button accepts input and it is not turning.
std::vector<CardItem> CardItems(const FinishSuccessPanelView& v) {
    std::vector<CardItem> out;
    for (auto& ref : v.cardItems) {
        const FinishCardItem* item = ref.get();
        if (!item) continue;
        out.push_back({{item->button->gameObject()->Path(), item->received, item->video->activeInHierarchy(),
                        item->button->gameObject()->activeInHierarchy() && item->button->IsInteractable() &&
                            !item->turning()},
                       item->card.id});
    }
    return out;
}

Json SuccessState() {
    auto* m = FindMediator<FinishSuccessPanelMediator>();
    auto* v = m ? m->View() : nullptr;
    // `v` can be non-null only when `m` is, so this one test covers every later use of both.
    if (!v) return {{"shown", false}};
    Json cards = Json::array();
    for (const CardItem& c : CardItems(*v))
        cards.push_back({{"path", c.item.path},
                         {"received", c.item.received},
                         {"cardId", c.cardId},
                         {"video", c.item.video},
                         {"interactable", c.item.interactable}});
    // `shown` is asked of the mediator even though a view exists: a view that is present but not
    // shown still reports its numbers and buttons.
    return {{"shown", m->IsShown()},
            {"earnNum", m->earnNum},
            {"mutiNum", m->mutiNum},
            {"pinAngle", m->pinRotate.z},
            {"claimBtn", ButtonJson(v->claimBtn.get())},
            {"skipBtn", ButtonJson(v->skipBtn.get())},
            {"overlay", v->rewardMask->gameObject()->activeInHierarchy()},
            {"rewardReceive", ButtonJson(v->rewardReceive.get())},
            {"rewardCancel", ButtonJson(v->rewardCancel.get())},
            {"cardItems", cards}};
}

eng::view::SuccessPanelView SuccessView() {
    eng::view::SuccessPanelView s;
    // Set before the lookup, so a missing panel also comes back as known.
    s.known = true;
    auto* m = FindMediator<FinishSuccessPanelMediator>();
    auto* v = m ? m->View() : nullptr;
    if (!v) return s;
    s.shown = m->IsShown();
    s.overlay = v->rewardMask->gameObject()->activeInHierarchy();
    s.claim = ButtonView(v->claimBtn.get());
    s.skip = ButtonView(v->skipBtn.get());
    s.receiveAll = ButtonView(v->rewardReceive.get());
    s.cancel = ButtonView(v->rewardCancel.get());
    for (const CardItem& c : CardItems(*v)) s.cards.push_back(c.item);
    return s;
}

Json FailState() {
    auto* m = FindMediator<FinishFailPanelMediator>();
    auto* v = m ? m->View() : nullptr;
    if (!v) return {{"shown", false}};
    return {{"shown", m->IsShown()},
            {"failGuided", m->failGuided},
            {"reviveBtn", ButtonJson(v->reviveBtn.get())},
            {"upgradeBtn", ButtonJson(v->upgradeBtn.get())},
            {"arcadeBtn", ButtonJson(v->arcadeBtn.get())},
            {"homeBtn", ButtonJson(v->homeBtn.get())}};
}

eng::view::FailPanelView FailView() {
    eng::view::FailPanelView f;
    f.known = true;
    auto* m = FindMediator<FinishFailPanelMediator>();
    auto* v = m ? m->View() : nullptr;
    if (!v) return f;
    f.shown = m->IsShown();
    f.guided = m->failGuided;
    f.revive = ButtonView(v->reviveBtn.get());
    f.home = ButtonView(v->homeBtn.get());
    f.upgrade = ButtonView(v->upgradeBtn.get());
    return f;
}

}  // namespace

void InstallResultsDriver(eng::Context& ctx) {
    auto& driver = ctx.Service<eng::DriverExtensions>();
    // A tester's end of the run or battle under way, through the runner's own result calls.
    driver.RegisterCommand("result", [](const std::vector<std::string>& args, Json& answer) {
        // The arguments are checked before the game state, so a misspelt outcome gets the usage
        // text even when no level is running.
        if (args.size() != 1 || (args[0] != "win" && args[0] != "fail"))
            throw eng::DriverError("usage: result win|fail");
        auto* runner = RunnerControl::Get();
        // A missing runner counts as UnInit, which is outside the three accepted states, so
        // `runner` is non-null once the test below has passed.
        const GameState s = runner ? runner->State() : GameState::UnInit;
        if (s != GameState::Running && s != GameState::BattleReadiness && s != GameState::Battle)
            throw eng::DriverError("no run or battle under way");
        args[0] == "win" ? runner->ShowWinResult() : runner->ShowFailResult();
        // The state is read again here, so the answer carries what the result call left behind and
        // not the earlier `s`.
        answer["gameState"] = ToString(runner->State());
    });
    driver.AddStateField([](Json& state) {
        state["successPanel"] = SuccessState();
        state["failPanel"] = FailState();
    });
    driver.AddViewField([](eng::view::State& view) {
        view.success = SuccessView();
        view.fail = FailView();
    });
}

}  // namespace cr
