/*
 * Fills an empty root object for each road item path: the model, the holder component with the
 * item's rule, and the volume it is touched by. A touch is passed to a holder on the volume's own
 * object or above it, so a builder must not put the holder lower down. The random trap is put
 * together from the other obstacle builders, so a change to one of them shows there too.
 */
#include "runner/pickups/pickup_templates.h"

#include "platform/render/particle_effect.h"
#include "platform/resources/resources.h"
#include "platform/tween/tween.h"
#include "runner/pickups/key_holder.h"
#include "runner/pickups/money_holder.h"
#include "runner/pickups/obstacle_base2_holder.h"
#include "runner/pickups/obstacle_turn_holder.h"
#include "runner/pickups/onstacle_base4_holder.h"
#include "runner/pickups/pickup_models.h"
#include "runner/pickups/random_trap_holder.h"
#include "services/props/prop_kit.h"
#include "shell/widgets/collider_event.h"

namespace cr {

namespace {

using eng::GameObject;

void BuildMoney(GameObject* root, bool big) {
    pickup_models::Coin(root->transform(), big);
    root->AddComponent<MoneyHolder>()->isBig = big;
    pickup_models::AddTouchVolume(root, {0, 0.9f, 0}, {1.1f, 1.4f, 0.8f});
}

void BuildSpinBar(GameObject* root) {
    pickup_models::SpinBar(root->transform());
    root->AddComponent<ObstacleBase2Holder>();
    pickup_models::AddTouchVolume(root, {0, 1.1f, 0}, {2.9f, 2.4f, 0.6f});
}

// The spinning part sits on a child: a sweeping one places itself across the road from its parent.
void BuildTurnstile(GameObject* root, bool moving) {
    GameObject* turn = props::Group("Turn", root->transform(), {{0, 1.34f, 0}});
    pickup_models::Turnstile(turn->transform());
    turn->AddComponent<ObstacleTurnHolder>()->isMove = moving;
    // This volume is on the turning child, so it sweeps round with the arms and can be nearly as
    // thin as they are.
    pickup_models::AddTouchVolume(turn, {0, 0, 0}, {3.4f, 0.6f, 0.6f});
}

void BuildHammer(GameObject* root) {
    GameObject* strike = pickup_models::Hammer(root->transform());
    auto* holder = root->AddComponent<OnstacleBase4Holder>();
    strike->AddComponent<ColliderEvent>();
    auto* dust = strike->AddComponent<eng::ParticleEffect>();
    // Otherwise a burst would show on creation, before the first blow lands.
    dust->playOnAwake = false;
    dust->startColor = props::Rgb(255, 236, 190);
    dust->burstCount = 14;
    dust->speed = 2.5f;
    holder->hammerEffect = dust;
    holder->colliderEvent = strike->GetComponent<ColliderEvent>();
    // Found by the name the model gives it, so the two must be renamed together.
    eng::Transform* pivot = root->transform()->Find("Pivot");
    // The swing loops without end, so its callback holds a reference it can test instead of a bare
    // pointer to the holder.
    eng::Ref<OnstacleBase4Holder> owner(holder);
    auto swing = eng::Tweens::DOLocalRotate(pivot, {0, 0, 0}, 0.45f)
                     .SetEase(eng::Ease::InQuad)
                     .SetLoops(-1, eng::LoopType::Yoyo);
    swing.OnStepComplete([owner, swing]() mutable {
        // Yoyo legs alternate: an odd count ends a fall from -80 to 0 degrees, an even one the way
        // back up. The dust thus bursts once per 0.9 second cycle, at the blow.
        if (owner && swing.CompletedLoops() % 2 == 1) owner->HammerEffect();
    });
}

void BuildRandomTrap(GameObject* root) {
    root->AddComponent<RandomTrapHolder>();
    BuildSpinBar(GameObject::Create("SpinBar", root->transform()));
    BuildTurnstile(GameObject::Create("Turnstile", root->transform()), false);
    GameObject* hammer = GameObject::Create("Hammer", root->transform());
    // The strike area lies 0.95 to the right of the hammer's root, so this shift brings it to the
    // middle of the trap.
    hammer->transform()->SetLocalPosition({-0.95f, 0, 0});
    BuildHammer(hammer);
}

}  // namespace

void RegisterPickupTemplates(eng::Resources& resources) {
    resources.RegisterTemplate(kItemMoney, [](GameObject* r) { BuildMoney(r, false); });
    resources.RegisterTemplate(kItemBigMoney, [](GameObject* r) { BuildMoney(r, true); });
    resources.RegisterTemplate(kItemKey, [](GameObject* r) {
        pickup_models::Key(r->transform());
        r->AddComponent<KeyHolder>();
        pickup_models::AddTouchVolume(r, {0, 1.1f, 0}, {1.0f, 1.4f, 0.8f});
    });
    resources.RegisterTemplate(kItemSpinBar, BuildSpinBar);
    resources.RegisterTemplate(kItemTurnstile, [](GameObject* r) { BuildTurnstile(r, false); });
    resources.RegisterTemplate(kItemSweeper, [](GameObject* r) { BuildTurnstile(r, true); });
    resources.RegisterTemplate(kItemHammer, BuildHammer);
    resources.RegisterTemplate(kItemRandomTrap, BuildRandomTrap);
}

}  // namespace cr
