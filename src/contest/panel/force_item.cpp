/*
 * Runs the force meter, whose hand sweeps a bar until its place is read as a force. Enabling the
 * item lays out the zones and resets the hand before the sweep starts, because LayOut also sets
 * the step the sweep uses.
 */
#include "contest/panel/force_item.h"

#include "data/data_manager.h"
#include "platform/routine/routine.h"

namespace cr {

void ForceItem::OnEnable() {
    auto* data = DataManager::TryInstance();
    LayOut(data ? data->CardGameMode : 1);
    eng::StartRoutine(this, Sweep());
}

void ForceItem::LayOut(int tier) {
    eng::RectTransform* green = slider_Green.get();
    eng::RectTransform* yellow = slider_Yellow.get();
    // A width of zero or less marks a rectangle not captured yet.
    if (green && rect_Green.width <= 0) rect_Green = green->rect();
    if (yellow && rect_Yellow.width <= 0) rect_Yellow = yellow->rect();
    if (tier >= 1 && tier <= 4 && green && yellow) {
        const size_t i = static_cast<size_t>(tier - 1);
        const float yellowHeight = areaBase_Yellow[i] * kAreaUnits;
        green->SetSizeDelta({kZoneWidth, areaBase_Green[i] * kAreaUnits});
        yellow->SetSizeDelta({kZoneWidth, yellowHeight});
        rect_Green = green->rect();
        rect_Yellow = yellow->rect();
        auto& random = eng::Context::Current().random();
        // Taking off half the zone's height keeps its far edge within kZoneRange of the centre.
        const float d = random.Range(0.f, kZoneRange - yellowHeight * 0.5f);
        yellow->SetLocalPosition({0, random.Range(0, 2) == 0 ? d : -d, 0});
        // Tier 1 moves 5 units a step, tier 4 moves 8.
        speed = static_cast<float>(tier + 4);
    }
    if (auto* hand = slider_Hand.get()) hand->SetLocalPosition({0, 0, 0});
}

void ForceItem::Step() {
    eng::RectTransform* hand = slider_Hand.get();
    if (!hand) return;
    eng::Vector3 p = hand->localPosition();
    if (hand_Dir > 0) {
        if (p.y < kHandTop - speed)
            p.y += speed;
        else
            hand_Dir = -1;
    } else {
        // Turning takes a step without movement: at speed 5 the hand falls from 10 to 5, turns
        // there, then rises to 10.
        if (p.y > speed)
            p.y -= speed;
        else
            hand_Dir = 1;
    }
    hand->SetLocalPosition(p);
}

eng::Routine ForceItem::Sweep() {
    for (;;) {
        Step();
        // Real time, so game time scaling does not alter the sweep.
        co_await eng::WaitForSecondsRealtime(waitSecond);
    }
}

float ForceItem::HandPosition() const {
    eng::RectTransform* hand = slider_Hand.get();
    return hand ? hand->localPosition().y : 0;
}

float ForceItem::ForceProb() const {
    eng::RectTransform* hand = slider_Hand.get();
    if (!hand) return 0;
    // The zones are overlay elements: world space is screen space.
    const eng::Vector3 w = hand->position();
    const eng::Vector2 point{w.x, w.y};
    // Green goes first, so it wins where the zones overlap.
    if (slider_Green && eng::RectangleContainsScreenPoint(slider_Green.get(), point)) return 14;
    if (slider_Yellow && eng::RectangleContainsScreenPoint(slider_Yellow.get(), point)) return 7;
    return 0;
}

}  // namespace cr
