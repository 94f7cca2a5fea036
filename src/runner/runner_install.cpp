/*
 * Plugs the runner into the engine: templates and the chest are registered first, then the driver
 * gets a JSON state field, a typed view field and one command. FillRunner computes the values both
 * outputs have in common, so the two agree on rounding and on what a missing level looks like. The
 * callbacks look the managers up on each call, so they can be installed before any game scene
 * exists and add nothing until the managers do. Scene objects are built apart from this, since
 * they are needed again on every load.
 */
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
#include <memory>
#include <vector>

namespace cr {

namespace {

using OrderedJson = nlohmann::ordered_json;

// Prefers the camera the brain is really showing and falls back to the name the manager keeps when
// there is no main camera, brain or live camera. Without a manager the name is empty.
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

// Keeps three decimals so the answer stays short and steady: 1.23456 becomes 1234.56, rounds to
// 1235 and comes back as 1.235.
double Thousandths(double v) {
    return std::round(v * 1000) / 1000;
}

// Entries that are null or no CardHolder fail the cast and are skipped, so the result can be
// shorter than `data.ownerCards`. The reported count is taken from this list.
std::vector<int> OwnerCardIds(const DataManager& data) {
    std::vector<int> ids;
    for (auto& ref : data.ownerCards)
        if (auto* card = dynamic_cast<CardHolder*>(ref.get())) ids.push_back(card->cardInfo.id);
    return ids;
}

// The runner's values the typed view holds, as the answer shows them.
void FillRunner(eng::view::State& v, GameManager& gm, RoadAhead& road, const std::vector<int>& owner) {
    // Callers check `TryInstance` before coming here.
    auto& data = DataManager::Instance();
    auto* level = gm.curLevel.get();
    // Each pointer is taken only if the one before it exists, so a missing level or follower gives
    // zeros below.
    auto* follower = level ? Raw(level->runingHolder) : nullptr;
    auto* spline = follower ? follower->spline.get() : nullptr;
    v.gameState = ToString(gm.gameState);
    v.allowControl = gm.allowControl;
    v.curMoney = data.curMoney;
    v.horOffset = level ? Thousandths(level->horOffset) : 0.0;
    v.distance = follower ? Thousandths(follower->distance()) : 0.0;
    v.roadLength = spline ? Thousandths(spline->length()) : 0.0;
    v.ownerCards = static_cast<int>(owner.size());
    // Without a level the view's road is left as the caller passed it.
    if (level) v.road = road.Items(*level, kRoadAheadRange);
}

// The typed view is filled first and its values copied over. The JSON type keeps insertion order,
// so the order of the statements here is the order of the fields in the answer.
OrderedJson RunnerState(GameManager& gm, RoadAhead& road) {
    auto& data = DataManager::Instance();
    const std::vector<int> owner = OwnerCardIds(data);
    eng::view::State v;
    FillRunner(v, gm, road, owner);
    // Made an array up front, so having no current cards shows as [] and not as null.
    OrderedJson cur = OrderedJson::array();
    for (auto& c : data.curCards) cur.push_back(c.id);
    OrderedJson j{{"gameState", v.gameState},
                  {"gameStateValue", static_cast<int>(gm.gameState)},
                  {"layout", gm.curLayout},
                  {"curMoney", v.curMoney},
                  {"curPower", data.curPower},
                  {"freeReBirth", gm.freeReBirth},
                  {"allowControl", v.allowControl}};
    auto* level = gm.curLevel.get();
    auto* follower = level ? Raw(level->runingHolder) : nullptr;
    j["horOffset"] = v.horOffset;
    j["distance"] = v.distance;
    j["roadLength"] = v.roadLength;
    j["followerSpeed"] = follower ? Thousandths(follower->Speed) : 0.0;
    j["ownerCards"] = owner;
    j["curCards"] = std::move(cur);
    j["camera"] = ActiveCamera();
    AddBattleState(j, gm);
    // What a player sees ahead on the road (nearest first).
    j["road"] = RoadAhead::ToJson(v.road);
    return j;
}

}  // namespace

void InstallRunner(eng::Context& ctx) {
    RegisterCardTemplates(ctx);
    RegisterRoadTemplates(ctx.Service<eng::Resources>());
    InstallChest(ctx);
    // One road reading serves the answer and its typed view: it keeps what it searched between looks.
    auto road = std::make_shared<RoadAhead>();
    // Both callbacks hold the shared pointer by value, which keeps the road reading alive after
    // this function returns.
    auto& driver = ctx.Service<eng::DriverExtensions>();
    driver.AddStateField([road](OrderedJson& state) {
        auto* gm = GameManager::Instance();
        if (gm && DataManager::TryInstance()) state["runner"] = RunnerState(*gm, *road);
    });
    driver.AddViewField([road](eng::view::State& v) {
        auto* gm = GameManager::Instance();
        if (!gm || !DataManager::TryInstance()) return;
        FillRunner(v, *gm, *road, OwnerCardIds(DataManager::Instance()));
        FillBattleView(v, *gm);
    });
    // The fight button of battle preparation, for scripts that run without the battle HUD.
    driver.RegisterCommand(
        "fight", [](const std::vector<std::string>&, OrderedJson&) {
            auto* gm = GameManager::Instance();
            if (!gm || gm->gameState != GameState::BattleReadiness)
                throw eng::DriverError("no battle preparation");
            // The command only raises the event; starting the fight is up to its listeners.
            EventManager::Instance().EventTrigger(EventName::StartFight);
        });
}

void BuildRunnerScene() {
    BuildRunnerCameras();
    BuildChestScene();
}

}  // namespace cr
