/*
 * Holds the boss lane's cards and texts and brings the boss on stage. Slots are numbered 0 left, 1
 * middle, 2 right; pointer code passes in a collider, SlotOf turns it into that number, and the
 * card, position and text lookups follow from it. BossCameOut fills bossCardHolder and the boss
 * animator, which the duel later reads, and the duel shows its outcome through SetRoadColor. Awake
 * and OnDestroy pair the subscription to the PickUpCard event.
 */
#include "runner/battle/boss_lane_handler.h"

#include "data/config.h"
#include "data/data_manager.h"
#include "platform/resources/resources.h"
#include "platform/tween/tween.h"
#include "runner/battle/boss_models.h"
#include "runner/cards/card_holder.h"
#include "runner/cards/stat_text.h"
#include "shell/bus/event_manager.h"
#include "shell/bus/event_name.h"

namespace cr {

namespace {

// An empty slot is described as id 0.
int Id(const eng::Ref<CardHolder>& c) {
    return c ? c->cardInfo.id : 0;
}

}  // namespace

std::string BossLaneHandler::DescribeJson() const {
    return std::string("{\"battling\":") + (battling ? "true" : "false") +
           ",\"boss\":" + std::to_string(Id(bossCardHolder)) +
           ",\"left\":" + std::to_string(Id(leftPlayerCardHolder)) +
           ",\"mid\":" + std::to_string(Id(midPlayerCardHolder)) +
           ",\"right\":" + std::to_string(Id(rightPlayerCardHolder)) + "}";
}

void BossLaneHandler::Awake() {
    EventManager::Instance().AddEventListener(EventName::PickUpCard, this, &BossLaneHandler::OnPickUpCard);
    ResetDisplay();
}

// Runs from Awake and again from AddBossLaneDisplay once the references are assigned, so on the
// first run vs may still be null and battleRoads empty.
void BossLaneHandler::ResetDisplay() {
    if (auto* t = vs.get()) t->text = "VS";
    ShowBossTexts(false);
    for (int i = 0; i < 3; ++i) ShowSlotTexts(i, false);
    ShowPowerShort(false);
    // Also clears the green or red that a finished duel leaves on the roads.
    SetRoadColor(Config::battleRoadBlue);
}

void BossLaneHandler::OnDestroy() {
    // Must name the same object and method as in Awake, or the bus would keep a listener to a
    // destroyed lane.
    EventManager::Instance().RemoveEventListener(EventName::PickUpCard, this, &BossLaneHandler::OnPickUpCard);
}

int BossLaneHandler::SlotOf(const eng::Collider* c) const {
    // Needed because a slot collider that has not been assigned is null too and would match a null
    // argument.
    if (!c) return -1;
    if (c == leftCollider.get()) return 0;
    if (c == midCollider.get()) return 1;
    if (c == rightCollider.get()) return 2;
    return -1;
}

// Returns the field itself, so a caller can assign the slot through it. Any number other than 0 or
// 1 selects the right slot, so -1 from SlotOf has to be ruled out first, as GetCardHolder does.
eng::Ref<CardHolder>& BossLaneHandler::Holder(int slot) {
    return slot == 0 ? leftPlayerCardHolder : slot == 1 ? midPlayerCardHolder : rightPlayerCardHolder;
}

const eng::Ref<CardHolder>& BossLaneHandler::Holder(int slot) const {
    return slot == 0 ? leftPlayerCardHolder : slot == 1 ? midPlayerCardHolder : rightPlayerCardHolder;
}

CardHolder* BossLaneHandler::GetCardHolder(const eng::Collider* collider) const {
    const int slot = SlotOf(collider);
    return slot < 0 ? nullptr : Holder(slot).get();
}

eng::Transform* BossLaneHandler::GetPlayerPos(const eng::Collider* collider) const {
    switch (SlotOf(collider)) {
        case 0:
            return leftPos.get();
        case 1:
            return midPos.get();
        case 2:
            return rightPos.get();
    }
    return nullptr;
}

void BossLaneHandler::ShowBossTexts(bool show) {
    ShowStat(enemyHp.get(), show);
    ShowStat(enemyAtk.get(), show);
    ShowStat(enemyDef.get(), show);
}

void BossLaneHandler::ShowSlotTexts(int slot, bool show) {
    // Rows are slots and columns are hit points, attack and defence. The slot indexes the table
    // directly and must be 0 to 2.
    eng::TextMesh* texts[3][3] = {{playerHp_L.get(), playerAtk_L.get(), playerDef_L.get()},
                                  {playerHp_M.get(), playerAtk_M.get(), playerDef_M.get()},
                                  {playerHp_R.get(), playerAtk_R.get(), playerDef_R.get()}};
    for (auto* t : texts[slot]) ShowStat(t, show);
}

void BossLaneHandler::SetSlotTexts(int slot, const CardHolder& card) {
    eng::TextMesh* texts[3][3] = {{playerHp_L.get(), playerAtk_L.get(), playerDef_L.get()},
                                  {playerHp_M.get(), playerAtk_M.get(), playerDef_M.get()},
                                  {playerHp_R.get(), playerAtk_R.get(), playerDef_R.get()}};
    SetStat(texts[slot][0], "生命:", card.cardInfo.hp);
    SetStat(texts[slot][1], "攻击:", card.cardInfo.atk);
    SetStat(texts[slot][2], "防御:", card.cardInfo.def);
    ShowSlotTexts(slot, true);
}

void BossLaneHandler::BossCameOut(const CardInfo& card) {
    auto& resources = eng::Context::Current().Service<eng::Resources>();
    // The boss card is loaded in the player's chosen card skin and starts as a child of the spawn
    // point.
    eng::GameObject* obj = resources.Instantiate("Card/" + DataManager::Instance().GetPlayerData().cardSkin,
                                                 enemySpawnPos.get());
    CardHolder* holder = obj ? obj->GetComponent<CardHolder>() : nullptr;
    // Without a card object or its CardHolder nothing else happens: bossCardHolder keeps its value
    // and no model is spawned.
    if (!holder) return;
    holder->Init(card, true);
    holder->playerCard = false;
    holder->SetPriceText(holder->cardInfo.price);
    holder->ShowPriceTag(false);
    auto* t = obj->transform();
    t->SetLocalPosition(eng::Vector3(0));
    holder->StopSway();
    t->SetLocalScale(eng::Vector3(0.5f));
    t->SetLocalEulerAngles({90, 0, 0});
    // With its collider off, the boss card is not hit by pick rays.
    if (auto* c = holder->boxCollider.get()) c->SetEnabled(false);
    // Set before the flight, so the lane already reports the boss while its texts wait for the
    // landing.
    bossCardHolder = holder;
    SpawnBossModel();
    // A world position, because DOMove works in world space while the card hangs on the spawn
    // point. Without an end point the card stays where it is, and the callback still shows its
    // values.
    const eng::Vector3 end = enemyEndPos ? enemyEndPos->position() : t->position();
    // Lane and card may both be gone when the 0.5 s flight ends, so the callback holds a Ref to
    // each and tests them first.
    eng::Ref<BossLaneHandler> self = this;
    eng::Tweens::DOMove(t, end, 0.5f)
        .SetEase(eng::Ease::OutBack)
        .OnComplete([self, h = eng::Ref<CardHolder>(holder)] {
            if (!self || !h) return;
            // The values are read on landing, so they show what the card holds then and not at the
            // start of the flight.
            SetStat(self->enemyHp.get(), "生命:", h->cardInfo.hp);
            SetStat(self->enemyAtk.get(), "攻击:", h->cardInfo.atk);
            SetStat(self->enemyDef.get(), "防御:", h->cardInfo.def);
            self->ShowBossTexts(true);
            h->SetCardHp(true);
        });
}

void BossLaneHandler::SpawnBossModel() {
    if (!enemyEndPos) return;
    eng::GameObject* model = SpawnBoss(DataManager::GetCurBoss(), enemyEndPos.get());
    // Stays null when there is no model or it has no Animator; the duel tests for that before it
    // plays the attack.
    boss = model ? model->GetComponent<eng::Animator>() : nullptr;
}

void BossLaneHandler::SetRoadColor(const eng::Color& c) {
    // Roads that are gone or have no material are skipped, so the rest still change colour.
    for (auto& road : battleRoads)
        if (auto* r = road.get())
            if (auto* m = r->material()) m->SetColor("_BaseColor", c);
}

}  // namespace cr
