#include "collection/results/results_driver.h"

#include <string>

#include "collection/results/finish_fail_panel_mediator.h"
#include "collection/results/finish_success_panel_mediator.h"
#include "platform/app/driver_extensions.h"
#include "services/runner/runner_control.h"
#include "shell/panels/game_facade.h"

namespace cr {

namespace {

using Json = nlohmann::ordered_json;

Json ButtonState(const eng::Button* b) {
    if (!b) return nullptr;
    return {{"path", b->gameObject()->Path()},
            {"shown", b->gameObject()->activeInHierarchy()},
            {"interactable", b->gameObject()->activeInHierarchy() && b->IsInteractable()}};
}

template <class M>
M* Mediator() {
    if (!GameFacade::Exists()) return nullptr;
    return dynamic_cast<M*>(GameFacade::Instance().RetrieveMediator(M::NAME));
}

Json SuccessState() {
    auto* m = Mediator<FinishSuccessPanelMediator>();
    auto* v = m ? m->View() : nullptr;
    if (!v) return {{"shown", false}};
    Json cards = Json::array();
    for (auto& ref : v->cardItems) {
        const FinishCardItem* item = ref.get();
        if (!item) continue;
        cards.push_back({{"path", item->button->gameObject()->Path()},
                         {"received", item->received},
                         {"cardId", item->card.id},
                         {"video", item->video->activeInHierarchy()},
                         {"interactable", item->button->gameObject()->activeInHierarchy() &&
                                              item->button->IsInteractable() && !item->turning()}});
    }
    return {{"shown", m->IsShown()},
            {"earnNum", m->earnNum},
            {"mutiNum", m->mutiNum},
            {"pinAngle", m->pinRotate.z},
            {"claimBtn", ButtonState(v->claimBtn.get())},
            {"skipBtn", ButtonState(v->skipBtn.get())},
            {"overlay", v->rewardMask->gameObject()->activeInHierarchy()},
            {"rewardReceive", ButtonState(v->rewardReceive.get())},
            {"rewardCancel", ButtonState(v->rewardCancel.get())},
            {"cardItems", cards}};
}

Json FailState() {
    auto* m = Mediator<FinishFailPanelMediator>();
    auto* v = m ? m->View() : nullptr;
    if (!v) return {{"shown", false}};
    return {{"shown", m->IsShown()},
            {"failGuided", m->failGuided},
            {"reviveBtn", ButtonState(v->reviveBtn.get())},
            {"upgradeBtn", ButtonState(v->upgradeBtn.get())},
            {"arcadeBtn", ButtonState(v->arcadeBtn.get())},
            {"homeBtn", ButtonState(v->homeBtn.get())}};
}

}  // namespace

void InstallResultsDriver(eng::Context& ctx) {
    auto& driver = ctx.Service<eng::DriverExtensions>();
    // A tester's end of the run or battle under way, through the runner's own result calls.
    driver.RegisterCommand("result", [](const std::vector<std::string>& args, Json& answer) {
        if (args.size() != 1 || (args[0] != "win" && args[0] != "fail"))
            throw eng::DriverError("usage: result win|fail");
        auto* runner = RunnerControl::Get();
        const GameState s = runner ? runner->State() : GameState::UnInit;
        if (s != GameState::Running && s != GameState::BattleReadiness && s != GameState::Battle)
            throw eng::DriverError("no run or battle under way");
        args[0] == "win" ? runner->ShowWinResult() : runner->ShowFailResult();
        answer["gameState"] = ToString(runner->State());
    });
    driver.AddStateField([](Json& state) {
        state["successPanel"] = SuccessState();
        state["failPanel"] = FailState();
    });
}

}  // namespace cr
