// The game in a window with one more driver command, for the window tests of the HUD and the card
// library: `stage` sets up in a moment what a long play would reach.
//   stage cards ID N    adds N copies of card ID to the collection
//   stage skip          puts the runner 25 road units before the end of the road
//   stage buy N         the runner runs into the first N road cards still for sale (one of each pair),
//                       with the money for each
//   stage power N       sets the run's power
//   stage key           a key picked up just ahead of the runner
//   stage notify NAME   sends a hub notification (the battle's "showFightBtn")
//   stage picker        opens the card library as a boss slot does (battle input off)
//   stage show NAME     shows the panel NAME as the hub does
// Usage: panel_stage SCRIPT DATA_DIR ASSETS_DIR
#include <algorithm>
#include <cstdio>
#include <string>

#include "data/data_manager.h"
#include "platform/app/app.h"
#include "platform/app/desktop_runner.h"
#include "platform/app/driver_extensions.h"
#include "platform/physics/physics.h"
#include "runner/cards/card_holder.h"
#include "runner/game_manager.h"
#include "runner/level/player_parent.h"
#include "runner/level/level_handler.h"
#include "shell/bus/event_manager.h"
#include "shell/bus/event_name.h"
#include "shell/panels/game_facade.h"
#include "shell/panels/view_name.h"
#include "shell/startup/game_install.h"

namespace {

using Args = std::vector<std::string>;

int Number(const Args& args, size_t i) {
    if (i >= args.size()) throw eng::DriverError("stage: missing number");
    return std::stoi(args[i]);
}

cr::GameManager& Runner() {
    auto* gm = cr::GameManager::Instance();
    if (!gm) throw eng::DriverError("stage: no runner");
    return *gm;
}

void Stage(const Args& args, nlohmann::ordered_json& answer) {
    const std::string what = args.empty() ? "" : args[0];
    auto& data = cr::DataManager::Instance();
    if (what == "cards") {
        data.SetCardCount(Number(args, 1), Number(args, 2));
    } else if (what == "skip") {
        auto* level = Runner().curLevel.get();
        auto* follower = level ? level->runingHolder.get() : nullptr;
        if (!follower || !follower->spline) throw eng::DriverError("stage: no road");
        follower->SetDistance(follower->spline->length() - 25);
    } else if (what == "buy") {
        auto* level = Runner().curLevel.get();
        auto* root = level ? level->RoadBlockRoot.get() : nullptr;
        auto* runner = level ? level->playerParent.get() : nullptr;
        auto* body = runner ? runner->gameObject()->GetComponent<eng::Collider>() : nullptr;
        if (!root || !body) throw eng::DriverError("stage: no road");
        int left = Number(args, 1);
        for (auto* card : root->gameObject()->GetComponentsInChildren<cr::CardHolder>())
            if (left > 0 && card->isFree && (!card->boxCollider || card->boxCollider->enabled())) {
                data.curMoney = std::max(data.curMoney, card->cardInfo.temp);  // what the road's coins would pay
                card->OnTriggerEnter(body);
                left -= card->isFree ? 0 : 1;
            }
    } else if (what == "power") {
        data.curPower = Number(args, 1);
    } else if (what == "key") {
        // A key picked up a few road units ahead of the runner, as the road's key does it.
        auto* level = Runner().curLevel.get();
        auto* follower = level ? level->runingHolder.get() : nullptr;
        if (!follower) throw eng::DriverError("stage: no road");
        data.GetPlayerData().keys += 1;
        eng::Transform* t = follower->transform();
        cr::EventManager::Instance().EventTrigger<eng::Vector3>(
            cr::EventName::GetKey, t->position() + t->forward() * 6.f + eng::Vector3(0, 1, 0));
    } else if (what == "notify") {
        if (args.size() != 2) throw eng::DriverError("stage notify NAME");
        cr::GameFacade::Send(args[1]);
    } else if (what == "show") {
        if (args.size() != 2) throw eng::DriverError("stage show NAME");
        cr::GameFacade::ShowView(args[1]);
    } else if (what == "picker") {
        Runner().disableRays = true;
        cr::GameFacade::ShowView(cr::ViewName::KakuPanel);
    } else {
        throw eng::DriverError("stage cards ID N | skip | buy N | power N | key | notify NAME | picker | show NAME");
    }
    answer["stage"] = what;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: panel_stage SCRIPT DATA_DIR ASSETS_DIR\n");
        return 2;
    }
    eng::AppOptions options;
    options.argv0 = argv[0];
    options.script = argv[1];
    options.dataDir = argv[2];
    options.assetsDir = argv[3];
    options.channel = "none";
    eng::GameDefinition game{[](eng::Context& ctx) {
                                 cr::InstallGame(ctx);
                                 ctx.Service<eng::DriverExtensions>().RegisterCommand("stage", Stage);
                             },
                             cr::kFirstScene,
                             {}};
    return eng::RunDesktop(options, game);
}
