/*
 * Keeps a battle lane's cards, labels and colour in step, from the enemy's arrival to a reset.
 * EnemyCardGameOut creates the enemy card and shows its stats on landing, while InitPlayerMonster
 * does the same for a placed player card. Picking that card up, announced on the bus, empties the
 * slot again. AddLaneDisplay builds the labels and anchor points on an existing lane object; its
 * references must be set before the lane can show anything.
 */
#include "runner/cards/lane_handler.h"

#include "data/config.h"
#include "data/data_manager.h"
#include "platform/resources/resources.h"
#include "platform/tween/tween.h"
#include "runner/battle/battle_slots.h"
#include "runner/cards/card_holder.h"
#include "runner/cards/stat_text.h"
#include "shell/bus/event_manager.h"
#include "shell/bus/event_name.h"

namespace cr {

std::string LaneHandler::DescribeJson() const {
    // An id of 0 stands for an empty place.
    return std::string("{\"battling\":") + (battling ? "true" : "false") +
           ",\"enemy\":" + std::to_string(enemyCardHolder ? enemyCardHolder->cardInfo.id : 0) +
           ",\"player\":" + std::to_string(playerCardHolder ? playerCardHolder->cardInfo.id : 0) + "}";
}

void LaneHandler::Awake() {
    EventManager::Instance().AddEventListener(EventName::PickUpCard, this, &LaneHandler::OnPickUpCard);
    ResetDisplay();
}

// Only the look is reset; the cards and the battling flag stay as they are.
void LaneHandler::ResetDisplay() {
    SetLaneColor(Config::battleRoadBlue);
    if (auto* t = vs.get()) t->text = "VS";
    ShowPlayerTexts(false);
    ShowEnemyTexts(false);
}

void LaneHandler::OnDestroy() {
    EventManager::Instance().RemoveEventListener(EventName::PickUpCard, this, &LaneHandler::OnPickUpCard);
}

void LaneHandler::SetLaneColor(const eng::Color& c) {
    if (auto* road = battleRoad.get())
        if (auto* m = road->material()) m->SetColor("_BaseColor", c);
}

void LaneHandler::ShowPlayerTexts(bool show) {
    ShowStat(playerHp.get(), show);
    ShowStat(playerAtk.get(), show);
    ShowStat(playerDef.get(), show);
}

void LaneHandler::ShowEnemyTexts(bool show) {
    ShowStat(enemyHp.get(), show);
    ShowStat(enemyAtk.get(), show);
    ShowStat(enemyDef.get(), show);
}

void LaneHandler::EnemyCardGameOut(const CardInfo& info) {
    auto& resources = eng::Context::Current().Service<eng::Resources>();
    eng::GameObject* card =
        resources.Instantiate("Card/" + DataManager::Instance().GetPlayerData().cardSkin, spawnPos.get());
    CardHolder* holder = card ? card->GetComponent<CardHolder>() : nullptr;
    // Without a usable card the method ends here and enemyCardHolder keeps its former value, which
    // is why ResetLane clears it beforehand.
    if (!holder) return;
    holder->Init(info, false);
    holder->playerCard = false;
    holder->ShowPriceTag(false);
    auto* t = card->transform();
    t->SetLocalPosition(eng::Vector3(0));
    // The sway keeps adding to the local rotation, so it has to end before the fixed angles are
    // set below, or the card would not lie still.
    holder->StopSway();
    t->SetLocalScale(eng::Vector3(0.5f));
    t->SetLocalEulerAngles({90, 0, 0});
    // The card still counts as free, so with an active collider a player touching it would set off
    // the buying rule.
    if (auto* c = holder->boxCollider.get()) c->SetEnabled(false);
    enemyCardHolder = holder;
    // A lane without an end point leaves the card where it was created.
    eng::Vector3 end = enemyEndPos ? enemyEndPos->position() : t->position();
    eng::Ref<LaneHandler> self = this;
    // The stats appear only on landing. Lane or card may be destroyed within the half second, for
    // instance by ResetLane, so the callback holds references and gives up if either is gone.
    eng::Tweens::DOMove(t, end, 0.5f)
        .SetEase(eng::Ease::OutBack)
        .OnComplete([self, holder = eng::Ref<CardHolder>(holder)] {
            if (!self || !holder) return;
            // The values are read from the card at landing, not from the record passed in.
            SetStat(self->enemyHp.get(), "生命:", holder->cardInfo.hp);
            SetStat(self->enemyAtk.get(), "攻击:", holder->cardInfo.atk);
            SetStat(self->enemyDef.get(), "防御:", holder->cardInfo.def);
            self->ShowEnemyTexts(true);
            holder->SetCardHp(true);
        });
}

void LaneHandler::InitPlayerMonster(CardHolder* card) {
    playerCardHolder = card;
    // Null just empties the slot; the labels are not touched.
    if (!card) return;
    SetStat(playerHp.get(), "生命:", card->cardInfo.hp);
    SetStat(playerAtk.get(), "攻击:", card->cardInfo.atk);
    SetStat(playerDef.get(), "防御:", card->cardInfo.def);
    ShowPlayerTexts(true);
    // This also refills the bar, so the card shows full whatever its hit points.
    card->SetCardHp(true);
}

void LaneHandler::OnPickUpCard(CardHolder* card) {
    // Every lane hears every pick-up, and only the one holding this card reacts.
    if (!card || playerCardHolder != card) return;
    // The holder is switched directly, because SetCardHp(false) would also refill the bar.
    if (auto* bar = card->cardHp.get())
        if (auto* holder = bar->gameObject()->parentObject()) holder->SetActive(false);
    playerCardHolder = nullptr;
    ShowPlayerTexts(false);
    SetLaneColor(Config::battleRoadBlue);
}

void LaneHandler::ResetLane(const CardInfo& info) {
    // A stopped duel never reaches its own last lines, so the battling flag has to be cleared
    // here.
    eng::StopAllRoutines(this);
    battling = false;
    // The old enemy must go first, since EnemyCardGameOut overwrites the only reference to it held
    // here.
    if (enemyCardHolder) eng::Destroy(enemyCardHolder->gameObject());
    enemyCardHolder = nullptr;
    EnemyCardGameOut(info);
    // The player's card is only let go, not destroyed.
    playerCardHolder = nullptr;
    if (auto* t = vs.get()) t->text = "VS";
    ShowPlayerTexts(false);
    SetLaneColor(Config::battleRoadBlue);
}

}  // namespace cr

namespace cr {

namespace {

// Unlike the labels on a card, these turn toward the camera, so they stay readable above a lane
// that lies flat.
eng::TextMesh* LaneLabel(const char* name, eng::Transform* parent, eng::Vector3 at, eng::Color color) {
    auto* g = eng::GameObject::Create(name, parent);
    g->transform()->SetLocalPosition(at);
    auto* t = g->AddComponent<eng::TextMesh>();
    t->characterSize = 0.42f;
    t->fontSize = 64;
    t->color = color;
    t->outlineWidth = 3;
    t->billboard = true;
    return t;
}

}  // namespace

LaneHandler* AddLaneDisplay(eng::GameObject* lane) {
    auto* t = lane->transform();
    auto* lh = lane->AddComponent<LaneHandler>();
    // Both slots are optional. A missing one is replaced by a fixed spot, z = 7 for the player and
    // z = 14 for the enemy, so the display can be built either way.
    eng::Transform* player = t->Find("PlayerSlot");
    eng::Transform* enemy = t->Find("EnemySlot");
    if (auto* strip = t->Find("Strip"))
        lh->battleRoad = strip->gameObject()->GetComponent<eng::MeshRenderer>();
    // Cards sit just above the slot's pad.
    auto* cardPos = eng::GameObject::Create("CardPos", t);
    cardPos->transform()->SetLocalPosition((player ? player->localPosition() : eng::Vector3(0, 0, 7)) +
                                           eng::Vector3(0, 0.15f, 0));
    lh->playerPos = cardPos->transform();
    // The enemy card stops just above its pad.
    auto* enemyPos = eng::GameObject::Create("EnemyPos", t);
    enemyPos->transform()->SetLocalPosition((enemy ? enemy->localPosition() : eng::Vector3(0, 0, 14)) +
                                            eng::Vector3(0, 0.15f, 0));
    lh->enemyEndPos = enemyPos->transform();
    auto* spawn = eng::GameObject::Create("SpawnPos", t);
    // The spawn point is 6 further along the lane and a little higher than the slot: by default
    // the card travels from (0, 0.6, 20) to (0, 0.15, 14).
    spawn->transform()->SetLocalPosition((enemy ? enemy->localPosition() : eng::Vector3(0, 0, 14)) +
                                         eng::Vector3(0, 0.6f, 6));
    lh->spawnPos = spawn->transform();
    const eng::Vector3 p = player ? player->localPosition() : eng::Vector3(0, 0, 7);
    const eng::Vector3 e = enemy ? enemy->localPosition() : eng::Vector3(0, 0, 14);
    const eng::Color hp{1, 0.5f, 0.5f}, atk{1, 0.82f, 0.3f}, def{0.55f, 0.82f, 1};
    // The three labels are stacked 0.5 apart, hit points on top.
    lh->playerHp = LaneLabel("PlayerHp", t, p + eng::Vector3(0, 2.9f, 0), hp);
    lh->playerAtk = LaneLabel("PlayerAtk", t, p + eng::Vector3(0, 2.4f, 0), atk);
    lh->playerDef = LaneLabel("PlayerDef", t, p + eng::Vector3(0, 1.9f, 0), def);
    // Low over the enemy card, so the battle banner at the top of the screen never covers them.
    lh->enemyHp = LaneLabel("EnemyHp", t, e + eng::Vector3(0, 2.0f, -0.3f), hp);
    lh->enemyAtk = LaneLabel("EnemyAtk", t, e + eng::Vector3(0, 1.55f, -0.3f), atk);
    lh->enemyDef = LaneLabel("EnemyDef", t, e + eng::Vector3(0, 1.1f, -0.3f), def);
    // The mark hangs halfway between the slots, at z = 10.5 with the default places.
    lh->vs = LaneLabel("VS", t, (p + e) * 0.5f + eng::Vector3(0, 1.2f, 0), eng::Color(1, 0.95f, 0.4f));
    lh->vs->characterSize = 0.8f;
    lh->slotCollider = AddSlotCollider(t, p + eng::Vector3(0, 0.3f, 0), {2.2f, 0.6f, 2.8f});
    lh->ResetDisplay();  // built outside a template, the lane woke before its references were set
    return lh;
}

}  // namespace cr
