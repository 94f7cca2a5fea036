/*
 * Runs the truck through a loop of Parked, Leaving, Away and Arriving. Update counts down to the
 * departure while a loaded truck is parked; from then on tween callbacks and one delayed call
 * change the state. Load may come in any state: a parked truck takes the props at once, otherwise
 * they are queued until the next arrival ends. Wheels and barrier follow the truck's x each frame.
 */
#include "arcade/truck/arc_truck_drive.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "arcade/arcade_idle_manager.h"
#include "arcade/truck/arc_truck_model.h"
#include "data/saturate.h"
#include "platform/render/mesh_renderer.h"
#include "platform/tween/tween.h"

namespace cr {

const char* ArcTruckDrive::StateName(State s) {
    switch (s) {
        case State::Parked:
            return "parked";
        case State::Leaving:
            return "leaving";
        case State::Away:
            return "away";
        case State::Arriving:
            return "arriving";
    }
    return "parked";
}

void ArcTruckDrive::Load(int propLv, int count) {
    for (int i = 0; i < count && i < static_cast<int>(bundles.size()); ++i) {
        if (state == State::Parked)
            ShowBundle(propLv);
        else if (waiting_.size() < bundles.size())
            waiting_.push_back(propLv);
    }
    // The full count is kept even when the bundles run out: 10 props sold onto an empty bed of six
    // show six bundles but make load 10. In the other states the count waits apart, since the end
    // of Depart sets load to 0.
    if (state == State::Parked)
        load = SatAdd(load, count);
    else
        waitingCount_ = SatAdd(waitingCount_, count);
    idle_ = 0;
}

void ArcTruckDrive::ShowBundle(int propLv) {
    if (shown_ >= static_cast<int>(bundles.size())) return;
    eng::GameObject* b = bundles[static_cast<size_t>(shown_++)].get();
    if (!b) return;
    arc::PaintBundle(b, propLv);
    eng::Transform* t = b->transform();
    const eng::Vector3 place = arc::BundlePlace(shown_ - 1);
    t->SetLocalPosition(place + eng::Vector3(-2.2f, 1.2f, 0));
    b->SetActive(true);
    eng::Tweens::DOLocalJump(t, place, 1.1f, 1, 0.45f);
}

void ArcTruckDrive::Update() {
    const float dt = eng::Context::Current().time().deltaTime();
    // Wheels and barrier come before the early return because the truck drives in states that
    // return there.
    TurnWheels(dt);
    RaiseBarrier(dt);
    if (state != State::Parked || load <= 0) return;
    // Off once the player is done at the sub-panel and has had a look at the full bed.
    auto* manager = ArcadeIdleManager::Instance();
    const bool selling = manager && manager->playerController && manager->playerController->isShowPanel;
    idle_ = selling ? 0 : idle_ + dt;
    if (idle_ >= leaveDelay) Depart();
}

void ArcTruckDrive::Depart() {
    // Set before the tween starts, so Update cannot depart twice and later sales go to the next
    // truck.
    state = State::Leaving;
    if (auto* fx = exhaust.get()) fx->Play();
    eng::Tweens::DOLocalMoveX(transform(), awayX, 2.4f).SetEase(eng::Ease::InQuad).OnComplete([this] {
        state = State::Away;
        load = 0;
        shown_ = 0;
        for (auto& b : bundles)
            if (auto* g = b.get()) g->SetActive(false);
        if (auto* fx = exhaust.get()) fx->Stop();
        eng::Tweens::DelayedCall(this, awaySeconds, [this] { Arrive(); });
    });
}

void ArcTruckDrive::Arrive() {
    state = State::Arriving;
    // The next truck backs in to the dock.
    eng::Tweens::DOLocalMoveX(transform(), parkX, 2.2f).SetEase(eng::Ease::OutQuad).OnComplete([this] {
        state = State::Parked;
        // Sales made meanwhile become this truck's load and start a new countdown; with none, load
        // 0 keeps it parked.
        load = waitingCount_;
        waitingCount_ = 0;
        for (int lv : waiting_) ShowBundle(lv);
        waiting_.clear();
        idle_ = 0;
    });
}

void ArcTruckDrive::TurnWheels(float dt) {
    const float x = transform()->localPosition().x;
    const float moved = x - lastX_;
    lastX_ = x;
    if (dt <= 0 || std::abs(moved) < 1e-5f) return;
    // Rolling without slipping: the angle is the distance over the radius.
    const float degrees = -moved / arc::kWheelRadius * 57.29578f;
    for (auto& w : wheels)
        if (auto* t = w.get()) t->Rotate({0, 0, degrees});
}

void ArcTruckDrive::RaiseBarrier(float dt) {
    eng::Transform* arm = barrier.get();
    if (!arm) return;
    const float x = transform()->localPosition().x;
    // Without the state test, a dock within 3.2 of the gate, such as parkX 0 with gateX 3, would
    // hold the arm up.
    const float target = std::abs(x - gateX) < 3.2f && state != State::Parked ? 80.f : 0.f;
    // Closes a share of the gap each frame, 12% at dt 0.02; the cap at 1 stops a long frame from
    // overshooting.
    barrierAngle_ += (target - barrierAngle_) * std::min(1.f, dt * 6);
    arm->SetLocalEulerAngles({barrierAngle_, 0, 0});
}

std::string ArcTruckDrive::DescribeJson() const {
    return nlohmann::json{{"state", StateName(state)}, {"load", load}}.dump();
}

}  // namespace cr
