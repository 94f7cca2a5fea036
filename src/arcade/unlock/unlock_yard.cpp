/*
 * Puts the purchases and spots on the yard's plots and hands the unlock manager the references it
 * works with. BuildUnlocks gets the manager, finds each plot by name and lets that plot's builder
 * fill in the roots, zones and labels. Plots must already stand under the yard root; a missing one
 * is logged and skipped, so its references may be empty later. No trigger is wired to an action
 * here.
 */
#include "arcade/unlock/unlock_yard.h"

#include "arcade/unlock/arc_un_lock_manager.h"
#include "arcade/unlock/pay_in_tile.h"
#include "arcade/wheel/wheel_model.h"
#include "platform/tween/tween.h"
#include "services/props/prop_kit.h"

namespace cr::arc {

namespace {

using eng::PrimitiveType;
using eng::Vector3;
using props::Part;
using props::Rgb;

// Shared by the pay-in tiles and the spin tile, so the wheel's two tiles cover the same ground.
constexpr eng::Vector2 kTile{1.3f, 1.1f};

eng::Transform* Plot(eng::GameObject* root, const char* name) {
    eng::Transform* t = root->transform()->Find(std::string("Spots/") + name);
    if (!t) eng::LogWarning(std::string("Arc/Yard: no plot ") + name);
    return t;
}

// The whole plot is the spot: stepping onto it opens its sub-panel.
ColliderEvent* Spot(eng::Transform* plot, Vector3 size) {
    // A missing plot gives null, which leaves the manager's reference empty while the other spots
    // are still built.
    return plot ? Zone(plot->gameObject(), {0, 0.8f, 0}, size) : nullptr;
}

// The pieces hang under decorRoot and the tile under the plot, so hiding or scaling the one leaves
// the other as it was.
void Decoration(ArcUnLockManager* u, eng::Transform* plot) {
    u->decorRoot = props::Group("DecorRoot", plot);
    BuildDecorPieces(u->decorRoot->transform());
    PayInTile tile = BuildPayInTile(plot, "DecorLeftUnLock", {0.55f, 0, -0.3f}, kTile);
    u->decorLeftUnLockTrigger = tile.zone;
    u->decorLeftUnLockCoinNum = tile.label;
}

void Wheel(ArcUnLockManager* u, eng::Transform* plot) {
    WheelModel wheel = BuildWheelModel(plot, {0.6f, 0.16f, 0.5f});
    u->fortuneWheelRoot = wheel.root;
    u->fortuneWheel = wheel.disc;
    u->fortunePointer = wheel.pointer;
    PayInTile tile = BuildPayInTile(plot, "FortuneWheelUnLock", {0.6f, 0, -0.7f}, kTile);
    u->fortuneWheelUnLockTrigger = tile.zone;
    u->fortuneWheelUnLockCoinNum = tile.label;
    // Lies exactly where the pay-in tile does, so only one of the two may be active at a time.
    // SetUpWheel and WheelBought switch the pay-in tile off when the spin tile comes on.
    u->fortuneWheelLotteryTrigger = BuildSpinTile(plot, "FortuneWheelLottery", {0.6f, 0, -0.7f}, kTile);
    Part(PrimitiveType::Cylinder, "PileMat", Rgb(200, 240, 250), plot, {{-0.75f, 0.17f, 0.75f}, {0.95f, 0.02f, 0.95f}});
    // This point is the pile's corner, from which DropPoints lays the pieces along right and
    // forward. The zone's offset brings its centre back over the mat: -1.0 + 0.25 = -0.75 in x and
    // 0.62 + 0.125 = 0.745 in z.
    eng::GameObject* pile = props::Group("WheelCollectPoint", plot, {{-1.0f, 0.18f, 0.62f}});
    u->wheelCollectPoint = Zone(pile, {0.25f, 0.6f, 0.125f}, {1.1f, 1.2f, 1.1f});
}

void Scooter(ArcUnLockManager* u, eng::Transform* plot) {
    eng::GameObject* root = props::Group("ScooterRoot", plot);
    u->scooterRoot = root;
    eng::GameObject* turntable = props::Group("Turntable", root->transform(), {{0, 0.16f, 0.5f}});
    Part(PrimitiveType::Cylinder, "Stand", Rgb(60, 170, 210), turntable->transform(), {{0, 0.04f, 0}, {1.2f, 0.04f, 1.2f}}, true);
    Part(PrimitiveType::Cylinder, "Disc", Rgb(255, 214, 90), turntable->transform(), {{0, 0.09f, 0}, {1.05f, 0.02f, 1.05f}});
    eng::GameObject* model = BuildScooterModel(turntable->transform());
    model->transform()->SetLocalPosition({0, 0.1f, 0});
    model->SetActive(true);
    // FastBeyond360 makes the tween go the full circle instead of treating 360 as no turn. At
    // linear speed, with the end pose equal to the start, each restart is seamless: 45 degrees a
    // second.
    eng::Tweens::DOLocalRotate(turntable->transform(), {0, 360, 0}, 8, eng::RotateMode::FastBeyond360)
        .SetEase(eng::Ease::Linear)
        .SetLoops(-1, eng::LoopType::Restart);
    // Unlike the other pay-in tiles, this one hangs under the ware's root, so it disappears when
    // scooterRoot is switched off.
    PayInTile tile = BuildPayInTile(root->transform(), "ScooterUnLock", {0, 0, -0.45f}, kTile);
    u->scooterUnLockTrigger = tile.zone;
    u->scooterUnLockCoinNum = tile.label;
}

}  // namespace

// The child's name is the key that lets repeated calls share one manager, so the name looked up
// and the name created must stay the same. The yard root must not be null.
ArcUnLockManager* UnlockManagerOf(eng::GameObject* yardRoot) {
    if (eng::Transform* t = yardRoot->transform()->Find("UnLock"))
        if (auto* u = t->gameObject()->GetComponent<ArcUnLockManager>()) return u;
    return eng::GameObject::Create("UnLock", yardRoot->transform())->AddComponent<ArcUnLockManager>();
}

void BuildUnlocks(eng::GameObject* yardRoot) {
    ArcUnLockManager* u = UnlockManagerOf(yardRoot);
    if (auto* plot = Plot(yardRoot, "DecorLeft")) Decoration(u, plot);
    if (auto* plot = Plot(yardRoot, "FortuneWheel")) Wheel(u, plot);
    if (auto* plot = Plot(yardRoot, "Scooter")) Scooter(u, plot);
    u->cardDrawTrigger = Spot(Plot(yardRoot, "CardDraw"), {2.6f, 1.6f, 2.4f});
    u->cardGameTrigger = Spot(Plot(yardRoot, "CardGame"), {3.0f, 1.6f, 2.4f});
    // A pad of its own: the area controller's upgrade corner shows its corner panel while the avatar stands
    // there, and one place opening both would put two overlays up at once.
    u->upgradeTrigger = Spot(Plot(yardRoot, "Upgrade"), {2.6f, 1.6f, 2.4f});
}

}  // namespace cr::arc
