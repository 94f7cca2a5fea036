#include "runner/runner_install.h"

#include "data/data_manager.h"
#include "platform/app/driver_extensions.h"
#include "platform/resources/resources.h"
#include "runner/battle/battle_state.h"
#include "runner/camera/g_cam_manager.h"
#include "runner/camera/runner_cameras.h"
#include "runner/cards/card_holder.h"
#include "runner/cards/card_templates.h"
#include "runner/chest/chest_install.h"
#include "runner/game_manager.h"
#include "runner/level/level_handler.h"
#include "runner/level/player_parent.h"
#include "runner/level/road_layout.h"
#include "runner/level_access.h"
#include "shell/bus/event_manager.h"
#include "shell/bus/event_name.h"
#include "runner/road_ahead.h"

#include <cmath>

namespace cr {

namespace {

using OrderedJson = nlohmann::ordered_json;

std::string ActiveCamera() {
    auto* cams = GCamManager::Instance();
    if (!cams) return {};
    auto* real = cams->mainCamera.get();
    auto* brain = real ? real->gameObject()->GetComponent<eng::CameraBrain>() : nullptr;
    if (auto* live = brain ? brain->ActiveVirtualCamera() : nullptr) return live->gameObject()->name();
    return cams->ActiveCameraName();
}

// How far ahead (road units) the state lists the road's items: about what a player sees in front.
constexpr double kRoadAheadRange = 30;

double Thousandths(double v) {
    return std::round(v * 1000) / 1000;
}

OrderedJson RunnerState(GameManager& gm) {
    auto& data = DataManager::Instance();
    OrderedJson owner = OrderedJson::array(), cur = OrderedJson::array();
    for (auto& ref : data.ownerCards)
        if (auto* card = dynamic_cast<CardHolder*>(ref.get())) owner.push_back(card->cardInfo.id);
    for (auto& c : data.curCards) cur.push_back(c.id);
    OrderedJson j{{"gameState", ToString(gm.gameState)},
                  {"gameStateValue", static_cast<int>(gm.gameState)},
                  {"layout", gm.curLayout},
                  {"curMoney", data.curMoney},
                  {"curPower", data.curPower},
                  {"freeReBirth", gm.freeReBirth},
                  {"allowControl", gm.allowControl}};
    auto* level = gm.curLevel.get();
    auto* follower = level ? Raw(level->runingHolder) : nullptr;
    auto* spline = follower ? follower->spline.get() : nullptr;
    j["horOffset"] = level ? Thousandths(level->horOffset) : 0.0;
    j["distance"] = follower ? Thousandths(follower->distance()) : 0.0;
    j["roadLength"] = spline ? Thousandths(spline->length()) : 0.0;
    j["followerSpeed"] = follower ? Thousandths(follower->Speed) : 0.0;
    j["ownerCards"] = std::move(owner);
    j["curCards"] = std::move(cur);
    j["camera"] = ActiveCamera();
    AddBattleState(j, gm);
    // What a player sees ahead on the road (nearest first).
    j["road"] = level ? RoadAhead(*level, kRoadAheadRange) : OrderedJson::array();
    return j;
}

}  // namespace

void InstallRunner(eng::Context& ctx) {
    RegisterCardTemplates(ctx);
    RegisterRoadTemplates(ctx.Service<eng::Resources>());
    InstallChest(ctx);
    ctx.Service<eng::DriverExtensions>().AddStateField([](OrderedJson& state) {
        auto* gm = GameManager::Instance();
        if (gm && DataManager::TryInstance()) state["runner"] = RunnerState(*gm);
    });
    // The fight button of battle preparation, for scripts that run without the battle HUD.
    ctx.Service<eng::DriverExtensions>().RegisterCommand(
        "fight", [](const std::vector<std::string>&, OrderedJson&) {
            auto* gm = GameManager::Instance();
            if (!gm || gm->gameState != GameState::BattleReadiness)
                throw eng::DriverError("no battle preparation");
            EventManager::Instance().EventTrigger(EventName::StartFight);
        });
}

void BuildRunnerScene() {
    BuildRunnerCameras();
    BuildChestScene();
}

}  // namespace cr
