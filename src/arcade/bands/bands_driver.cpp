// `state.arcade.bands`: each band's state (locked, idle, working), whether it is shown, the coins still to
// pay, what waits at its input and on its output pile, and where its zones are for a walk with the joystick.
#include <cmath>

#include <nlohmann/json.hpp>

#include "arcade/arcade_idle_manager.h"
#include "arcade/bands/arc_band_card_handler.h"
#include "arcade/bands/arc_band_connect_handler.h"
#include "arcade/bands/arc_band_monster_handler.h"
#include "arcade/bands/bands_install.h"
#include "platform/app/driver_extensions.h"

namespace cr {

namespace {

using Json = nlohmann::ordered_json;

// Gives JSON null for a missing zone, otherwise an array of three world coordinates. Each is
// rounded to thousandths in double, so 1.23456 reads as 1.235 without a float's long tail.
Json At(const eng::Component* zone) {
    if (!zone) return nullptr;
    const eng::Vector3 p = zone->transform()->position();
    auto r = [](float v) { return std::round(static_cast<double>(v) * 1000) / 1000; };
    return {r(p.x), r(p.y), r(p.z)};
}

const char* StateName(ArcBand::State s) {
    return s == ArcBand::State::Locked ? "locked" : s == ArcBand::State::Working ? "working" : "idle";
}

// The fields every band has; CubeBand and ConnectBand add their own to the result. `shown` is
// false as well when a parent of the band is inactive.
Json Common(const ArcBand& b) {
    Json j;
    j["state"] = StateName(b.state());
    j["shown"] = b.gameObject()->activeInHierarchy();
    j["price"] = b.PriceLeft();
    return j;
}

// Null when the path does not exist or the object there has no such handler; the caller then
// leaves that band out of the state.
template <class T>
T* BandAt(eng::Transform* yard, const char* path) {
    eng::Transform* t = yard->Find(path);
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

Json CubeBand(const ArcCubeBand& b) {
    Json j = Common(b);
    j["input"] = b.cubes.size();
    j["output"] = b.output.size();
    j["payAt"] = At(b.unLockCollider.get());
    j["inputAt"] = At(b.stackCollector.get());
    j["outputAt"] = At(b.moneyStackPoint.get());
    return j;
}

Json ConnectBand(const ArcBandConnectHandler& b) {
    Json j = Common(b);
    // Lists of pairs that start with a string become JSON objects, so each side is read by key:
    // lv1 is the monster side and lv2 the card side.
    j["input"] = {{"lv1", b.monsters.size()}, {"lv2", b.cards.size()}};
    j["output"] = b.connects.size();
    j["payAt"] = At(b.unLockCollider.get());
    j["inputAt"] = {{"lv1", At(b.monsterStackCollector.get())}, {"lv2", At(b.cardStackCollector.get())}};
    j["outputAt"] = At(b.moneyStackPoint.get());
    return j;
}

}  // namespace

void InstallBandsDriver(eng::Context& ctx) {
    ctx.Service<eng::DriverExtensions>().AddStateField([](Json& state) {
        // Everything is looked up again on each call, so no pointer to a yard is kept between
        // scenes. Without a manager the field is not written.
        auto* manager = ArcadeIdleManager::Instance();
        if (!manager) return;
        eng::Transform* yard = manager->transform();
        // Starts as an object so that a yard without bands reports {} and not null.
        Json bands = Json::object();
        if (auto* b = BandAt<ArcBandCardHandler>(yard, "Spots/CardBand/Band")) bands["card"] = CubeBand(*b);
        if (auto* b = BandAt<ArcBandMonsterHandler>(yard, "Spots/MonsterBand/Band"))
            bands["monster"] = CubeBand(*b);
        if (auto* b = BandAt<ArcBandConnectHandler>(yard, "Spots/ConnectBand/Band"))
            bands["connect"] = ConnectBand(*b);
        state["arcade"]["bands"] = std::move(bands);
    });
}

}  // namespace cr
