// `state.arcade`'s keys of the unlocks: each pay-in zone with its remaining cost, whether it shows and
// where it lies; the three upgrades with their levels and, once the sub-panel is built, their buttons; and
// the fortune wheel's state, its last prize and its pile; where the upgrade spot and the area controller's
// upgrade corner lie, for a walk with the joystick.
#include <cmath>

#include <nlohmann/json.hpp>

#include "arcade/arc_driver_json.h"
#include "arcade/arcade_idle_manager.h"
#include "arcade/arcade_idle_panel_mediator.h"
#include "arcade/arcade_idle_panel_view.h"
#include "arcade/unlock/arc_un_lock_manager.h"
#include "arcade/unlock/arc_upgrade_item.h"
#include "arcade/unlock/unlock_install.h"
#include "data/data_manager.h"
#include "platform/app/driver_extensions.h"
#include "shell/panels/panel_state.h"

namespace cr::arc {

namespace {

using Json = nlohmann::ordered_json;

// Rounds to three decimals so that float noise stays out of the state: 1.23456 becomes 1.235. The
// transform must not be null.
Json At(const eng::Transform* t) {
    auto r = [](float v) { return std::round(static_cast<double>(v) * 1000) / 1000; };
    const eng::Vector3 p = t->position();
    return {r(p.x), r(p.y), r(p.z)};
}

// An unset zone counts as hidden, and so does an active zone under an inactive parent.
bool Shown(const eng::Ref<ColliderEvent>& zone) {
    return zone && zone->gameObject()->activeInHierarchy();
}

// The zone must be set: Shown copes with an empty reference, but the position is read through it
// directly. The callers check first.
Json Zone(const char* name, const eng::Ref<ColliderEvent>& zone, int cost) {
    return {{"name", name}, {"cost", cost}, {"shown", Shown(zone)}, {"at", At(zone->transform())}};
}

const ArcadeIdlePanelView* Panel() {
    auto* m = FindMediator<ArcadeIdlePanelMediator>();
    return m ? m->View() : nullptr;
}

// Gives one entry for each type from 1 to 3 whether or not the panel exists. Level and price come
// from the record; the button's keys are added only when a matching item is found, so a reader
// must expect them to be absent.
Json Upgrades(const ArcDataModel& arc) {
    Json list = Json::array();
    const ArcadeIdlePanelView* v = Panel();
    eng::Transform* content = v ? v->upgradePanel.content.get() : nullptr;
    std::vector<ArcUpgradeItem*> items;
    if (content) items = content->gameObject()->GetComponentsInChildren<ArcUpgradeItem>(true);
    for (int type = 1; type <= 3; ++type) {
        const int level = arc.UpgradeLv(type);
        Json u{{"type", type}, {"level", level}, {"price", ArcDataModel::UpgradePrice(type, level)}};
        // The loop does not stop at a match, so if two items had the same type the later one would
        // set the keys.
        for (ArcUpgradeItem* item : items) {
            if (item->type != type || !item->button) continue;
            // The display as the item last drew it.
            u["video"] = item->obj_Video && item->obj_Video->activeSelf();
            u["path"] = item->button->gameObject()->Path();
        }
        list.push_back(u);
    }
    return list;
}

Json Wheel(const ArcUnLockManager& u) {
    Json w{{"state", ArcUnLockManager::ToString(u.wheelState)},
           {"spins", u.spins},
           {"pile", u.collectpoints.size()}};
    // AwardPrize raises the count in the same call that stores the prize, so zero spins means that
    // lastPrize and lastAngle hold no result yet.
    if (u.spins == 0)
        w["prize"] = nullptr;
    else
        w["prize"] = {
            {"kind", ToString(u.lastPrize.kind)}, {"amount", u.lastPrize.amount}, {"angle", u.lastAngle}};
    if (u.fortuneWheelLotteryTrigger) w["spinShown"] = Shown(u.fortuneWheelLotteryTrigger);
    if (u.wheelCollectPoint) w["pileAt"] = At(u.wheelCollectPoint->transform());
    return w;
}

const eng::Collider* ColliderOf(const eng::Ref<ColliderEvent>& zone) {
    return zone ? zone->gameObject()->GetComponent<eng::Collider>() : nullptr;
}

}  // namespace

// The callback captures nothing and looks up the manager and the data at each call, so it follows
// a yard that is built or torn down later. With either of them absent it adds no keys.
void InstallUnlockDriver(eng::Context& ctx) {
    ctx.Service<eng::DriverExtensions>().AddStateField([](Json& state) {
        auto* u = ArcUnLockManager::Instance();
        auto* data = DataManager::TryInstance();
        if (!u || !data) return;
        Json& arcade = state["arcade"];
        Json& zones = arcade["payIn"];
        // A missing key comes back as null and is made an array here; an array that is already
        // there is kept and added to.
        if (!zones.is_array()) zones = Json::array();
        if (u->decorLeftUnLockTrigger)
            zones.push_back(Zone("DecorLeft", u->decorLeftUnLockTrigger, u->DecorLeftRemaining()));
        if (u->fortuneWheelUnLockTrigger)
            zones.push_back(
                Zone("FortuneWheel", u->fortuneWheelUnLockTrigger, ArcUnLockManager::WheelRemaining()));
        if (u->scooterUnLockTrigger)
            zones.push_back(Zone("Scooter", u->scooterUnLockTrigger, ArcUnLockManager::ScooterRemaining()));
        // The zones are all pushed before this point for a reason: ordered_json keeps an object's
        // members in a vector, so adding a key to `arcade` can move them and leave the `zones`
        // reference dangling. Do not use `zones` from here on.
        arcade["upgrades"] = Upgrades(data->arcData);
        arcade["wheel"] = Wheel(*u);
        arcade["upgradeSpot"] = ZoneJson(ColliderOf(u->upgradeTrigger));
        if (auto* manager = ArcadeIdleManager::Instance())
            arcade["upgradeCorner"] = ZoneJson(ColliderOf(manager->upgradeArea));
    });
}

}  // namespace cr::arc
