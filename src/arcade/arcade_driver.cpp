// `state.arcade`: the avatar, the main pile, the prop stock and the open sub-panel while the arcade scene
// runs. It is an object the arcade's other parts add their own keys to (bands, zones, wheel, guide).
#include <cmath>

#include <nlohmann/json.hpp>

#include "arcade/arcade_idle_manager.h"
#include "arcade/arcade_idle_panel_mediator.h"
#include "arcade/arcade_idle_panel_view.h"
#include "arcade/arcade_install.h"
#include "data/data_manager.h"
#include "platform/app/driver_extensions.h"

namespace cr {

namespace {

using Json = nlohmann::ordered_json;

// Rounds to three decimals, widening to double first so the result prints short: 1.23456 becomes
// 1.235.
double Round3(float v) {
    return std::round(static_cast<double>(v) * 1000) / 1000;
}

// Reads the live avatar for place, load and freeze, and the arcade record for capacity and speed,
// so an upgrade shows here as soon as the record has it.
Json AvatarState(const ArcPlayerController& p, const ArcDataModel& arc) {
    const eng::Vector3 at = p.transform()->position();
    Json j;
    j["position"] = {Round3(at.x), Round3(at.y), Round3(at.z)};
    j["yaw"] = Round3(p.transform()->eulerAngles().y);
    j["carried"] = p.CarriedCount();
    j["capacity"] = arc.ArcPlayerCap();
    j["speed"] = Round3(arc.ArcPlayerMoveSpeed());
    j["frozen"] = p.isShowPanel;
    j["joystick"] = static_cast<bool>(p.joystick);
    return j;
}

// Gives the key of the first open sub-panel in the order of the table, or null when none is open.
// If two were open at once, only the earlier one would be reported.
const char* OpenSubPanel(const ArcadeIdlePanelView& v) {
    const std::pair<const char*, const ArcSubPanel*> subs[] = {{"sell", &v.sellPanel},
                                                               {"props", &v.propPanel},
                                                               {"upgrade", &v.upgradePanel},
                                                               {"cardDraw", &v.cardDrawPanel},
                                                               {"cardGame", &v.cardGamePanel}};
    for (auto [name, sub] : subs)
        if (sub->IsOpen()) return name;
    return nullptr;
}

}  // namespace

// The registered function captures nothing and looks the manager and the data up at each call, so
// it can be installed before an arcade scene exists and holds no pointer to one that has ended.
void InstallArcadeDriver(eng::Context& ctx) {
    ctx.Service<eng::DriverExtensions>().AddStateField([](Json& state) {
        auto* manager = ArcadeIdleManager::Instance();
        auto* data = DataManager::TryInstance();
        // Outside the arcade scene this returns before `state["arcade"]` is touched, because
        // merely indexing it would create the key.
        if (!manager || !data) return;
        // Merged into whatever the other parts of the arcade filled first.
        Json& arcade = state["arcade"];
        const ArcDataModel& arc = data->arcData;
        if (auto* p = manager->playerController.get()) arcade["avatar"] = AvatarState(*p, arc);
        // Counts the pieces built in the scene, not the record's number: a record of 1200 shows
        // 1000 before any pickup, since BuildPile stops there.
        arcade["pile"] = manager->collectpoints.size();
        if (auto* zone = manager->sellItemCollectPointCard.get()) {
            const eng::Vector3 at = zone->transform()->position();
            arcade["pileAt"] = {Round3(at.x), Round3(at.y), Round3(at.z)};
        }
        arcade["zoom"] = manager->GetCameMutiDis();
        arcade["coins"] = data->playerData.coins;
        arcade["stock"] = {
            {"prop_Lv1", arc.prop_Lv1}, {"prop_Lv2", arc.prop_Lv2}, {"prop_Lv3", arc.prop_Lv3}};
        arcade["guideRuns"] = ArcadeIdleManager::ArcGuideRuns();
        const ArcadeIdlePanelView* v = ArcadeIdlePanelMediator::LiveView();
        // The view may be missing while the manager lives; the panel keys below are then still
        // written, as false or null.
        const char* open = v ? OpenSubPanel(*v) : nullptr;
        // Tests the whole hierarchy, so a button that is itself active under a hidden parent reads
        // as no way out.
        arcade["leave"] = v && v->passLevelBtn && v->passLevelBtn->gameObject()->activeInHierarchy();
        // An explicit null keeps the key present when no sub-panel is open.
        arcade["subPanel"] = open ? Json(open) : Json(nullptr);
        arcade["hintCard"] = v && v->totPanel && v->totPanel->activeInHierarchy();
    });
}

}  // namespace cr
