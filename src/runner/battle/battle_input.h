#pragma once
// The pointer during battle preparation: hand cards are picked up, dragged over the battle place, snapped
// into free slots and dropped there or sent back to the hand; on a boss level a tap on a slot opens the
// card library (empty slot) or takes the slot's card back (filled slot).
#include "platform/core/core.h"
#include "platform/physics/physics.h"

namespace cr {

class CardHolder;
class GameManager;
class BattlePlaceHandler;

class BattleInput : public eng::Component {
public:
    const char* TypeName() const override { return "BattleInput"; }

    // The pick ray through a canvas point (origin bottom-left, 1080 x 1920) from the main camera.
    static bool PickRay(eng::Vector2 canvasPoint, eng::Ray* ray);
    // A hand card's turn in its hand slot: face up.
    static eng::Vector3 HandEuler() { return {90, 180, 0}; }
    // The nearest collider of the layer mask on the pick ray (the picks reach 100 units).
    static eng::Collider* Cast(const eng::Ray& ray, int mask, eng::RaycastHit* hit);

protected:
    void Update() override;

private:
    void PickUp(GameManager& gm, const eng::Ray& ray);
    void Drag(GameManager& gm, CardHolder& card, const eng::Ray& ray);
    void Drop(GameManager& gm, CardHolder& card, const eng::Ray& ray);
    void BossSlotTap(GameManager& gm, BattlePlaceHandler& place, const eng::Ray& ray);
};

// The slot of a collider: where its card sits and whether it holds one. `lane` or `boss` is set for a slot.
struct SlotHit {
    class LaneHandler* lane = nullptr;
    class BossLaneHandler* boss = nullptr;
    eng::Transform* cardPos = nullptr;
    bool occupied = false;
    bool valid() const { return cardPos != nullptr; }
};
SlotHit SlotOf(eng::Collider* collider);

// Sends a dragged card back to its hand slot.
void ReturnCard(GameManager& gm, CardHolder& card);

}  // namespace cr
