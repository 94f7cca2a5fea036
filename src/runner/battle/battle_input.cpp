/*
 * Lets the pointer move cards during battle readiness: each frame its position becomes a canvas
 * point, then a ray, which is cast against one layer mask at a time. GameManager's curDragCard
 * decides the step: without a card, a press picks one up or, in a CrossLine battle, goes to
 * BossSlotTap; with one, holding drags it and releasing drops it. The card's inputIn and cardBase
 * record whether it sits in a slot and in which, and both Drag and Drop read them.
 */
#include "runner/battle/battle_input.h"

#include "data/data_manager.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/tween/tween.h"
#include "platform/ui/ui.h"
#include "runner/battle/battle_place_handler.h"
#include "runner/battle/boss_lane_handler.h"
#include "runner/camera/g_cam_manager.h"
#include "runner/cards/card_holder.h"
#include "runner/cards/lane_handler.h"
#include "runner/game_manager.h"
#include "shell/audio/audio_manager.h"
#include "shell/bus/event_manager.h"
#include "shell/bus/event_name.h"
#include "shell/panels/game_facade.h"
#include "shell/panels/view_name.h"

namespace cr {

namespace {

constexpr float kRayLength = 100;

// Snaps a dragged card into a free slot: it pops up there.
void Snap(CardHolder& card, eng::Collider* collider, eng::Transform* at) {
    card.cardBase = collider;
    card.inputIn = true;
    auto* t = card.transform();
    t->SetLocalScale(eng::Vector3(0));
    // Earlier tweens on the card end before it is placed, so none competes with the new scale
    // tween from 0 to 0.5.
    eng::Tweens::Kill(t);
    t->SetPosition(at->position());
    eng::Tweens::DOScale(t, 0.5f, 0.5f);
    if (auto* audio = AudioManager::Instance()) audio->PlaySound("GetAndPut");
}

}  // namespace

eng::Collider* BattleInput::Cast(const eng::Ray& ray, int mask, eng::RaycastHit* hit) {
    eng::RaycastHit h;
    // `hit` is written only when the ray strikes something, so callers must check the result
    // before reading it.
    if (!eng::Physics::Raycast(ray, kRayLength, mask, &h)) return nullptr;
    if (hit) *hit = h;
    return h.collider;
}

bool BattleInput::PickRay(eng::Vector2 canvasPoint, eng::Ray* ray) {
    auto* cams = GCamManager::Instance();
    // The camera manager's camera comes first; the main camera stands in when the manager or its
    // camera is absent.
    eng::Camera* cam = cams && cams->mainCamera ? cams->mainCamera.get() : eng::Camera::main();
    if (!cam) return false;
    *ray = cam->ScreenPointToRay(canvasPoint);
    return true;
}

void BattleInput::Update() {
    auto* gm = GameManager::Instance();
    if (!gm || gm->gameState != GameState::BattleReadiness || gm->disableRays) return;
    auto& ctx = eng::Context::Current();
    if (auto* ui = ctx.FindService<eng::UIEventSystem>(); ui && ui->IsPointerOverUI()) return;
    const auto& input = ctx.Service<eng::Input>();
    const bool down = input.GetMouseButtonDown(0), held = input.GetMouseButton(0),
               up = input.GetMouseButtonUp(0);
    if (!down && !held && !up) return;
    const eng::Vector2 screen = input.mousePosition();
    // Scales screen pixels to a 1080 by 1920 canvas: on a 540 by 960 screen, (270, 480) becomes
    // (540, 960).
    const eng::Vector2 canvas{screen.x * 1080.f / static_cast<float>(input.screenWidth()),
                              screen.y * 1920.f / static_cast<float>(input.screenHeight())};
    eng::Ray ray;
    if (!PickRay(canvas, &ray)) return;
    CardHolder* card = gm->curDragCard.get();
    if (!card) {
        if (!down) return;
        auto* place = gm->BattlePlace();
        if (place && place->battleType == BattleType::CrossLine)
            BossSlotTap(*gm, *place, ray);
        else
            PickUp(*gm, ray);
        // The frame of the press ends here, so dragging starts no earlier than the next Update.
        return;
    }
    if (held) Drag(*gm, *card, ray);
    if (up) Drop(*gm, *card, ray);
}

void BattleInput::PickUp(GameManager& gm, const eng::Ray& ray) {
    eng::Collider* hit = Cast(ray, gm.cardLayer, nullptr);
    CardHolder* card = hit ? hit->gameObject()->GetComponent<CardHolder>() : nullptr;
    if (card) {
        gm.curDragCard = card;
        eng::Tweens::Kill(card->transform());
        // Drag moves the card towards the pointer only while inputIn is false, so a card taken out
        // of a slot must lose the flag here.
        card->inputIn = false;
        auto& bus = EventManager::Instance();
        bus.EventTrigger<CardHolder*>(EventName::PickUpCard, card);
        card->Init(card->cardInfo, true);
        card->SetPriceText(card->cardInfo.price);
        card->SetPriceTagWhite();
        bus.EventTrigger(EventName::StartDragCard);
    }
    gm.BattleReadiness();
}

void BattleInput::Drag(GameManager& gm, CardHolder& card, const eng::Ray& ray) {
    auto* t = card.transform();
    eng::RaycastHit plane;
    if (Cast(ray, gm.dragPlaneLayer, &plane) && !card.inputIn) {
        // Covers a tenth of the remaining way per call, so the card trails the pointer: from 0
        // towards 10 it reaches 1, then 1.9.
        t->SetPosition(glm::mix(t->position(), plane.point, 0.1f));
        t->SetLocalRotation(glm::slerp(t->localRotation(), eng::math::Euler(HandEuler()), 0.1f));
    }
    eng::Collider* hit = Cast(ray, gm.cardBaseLayer, nullptr);
    const SlotHit slot = SlotOf(hit);
    if (slot.valid() && !slot.occupied) {
        // Still over the same slot: snapping again would restart the pop and its sound on every
        // held frame.
        if (card.inputIn && card.cardBase.get() == hit) return;
        Snap(card, hit, slot.cardPos);
        return;
    }
    // No free slot under the pointer. Stopping the pop first keeps it from overwriting the scale
    // set below, so a card that leaves halfway through goes straight to 0.5.
    eng::Tweens::Kill(t);
    if (card.inputIn) {
        card.inputIn = false;
        t->SetLocalScale(eng::Vector3(0.5f));
    }
}

void BattleInput::Drop(GameManager& gm, CardHolder& card, const eng::Ray& ray) {
    eng::Collider* hit = Cast(ray, gm.cardBaseLayer, nullptr);
    const SlotHit slot = SlotOf(hit);
    // Casts afresh instead of relying on the last drag frame, as the pointer may have moved since;
    // a miss or an occupied slot sends the card to ReturnCard.
    if (!slot.valid() || slot.occupied) {
        ReturnCard(gm, card);
    } else {
        // A release without a drag frame over the slot still lands the card in it.
        if (!card.inputIn || card.cardBase.get() != hit) Snap(card, hit, slot.cardPos);
        if (slot.lane) slot.lane->InitPlayerMonster(&card);
        if (slot.boss) slot.boss->InitPlayerMonster(&card, hit);
        // Cleared after the lane or boss handler has run, so during those calls this is still the
        // dragged card.
        gm.curDragCard = nullptr;
    }
    gm.BattleReadiness();
}

}  // namespace cr
