// The boss lane's slots: cards entering and leaving them, the predicted outcome on the roads, the revive.
#include "data/config.h"
#include "data/data_manager.h"
#include "runner/battle/boss_lane_handler.h"
#include "runner/cards/card_holder.h"

namespace cr {

// A null card empties the slot but leaves its texts as they were; ResetCardInfo is the call that
// hides them too. A collider that is no slot changes nothing.
void BossLaneHandler::InitPlayerMonster(CardHolder* card, const eng::Collider* collider) {
    static const char* kLogs[3] = {"初始化左侧卡片", "初始化中间卡片", "初始化右侧卡片"};
    const int slot = SlotOf(collider);
    if (slot < 0) return;
    eng::LogInfo(kLogs[slot]);
    Holder(slot) = card;
    if (!card) return;
    card->SetCardHp(true);
    card->ShowPriceTag(false);
    SetSlotTexts(slot, *card);
}

// Emptiness is read at the moment of the call, so a slot that is filled or emptied later needs
// another call to bring its hint up to date.
void BossLaneHandler::ShowPowerShort(bool shown) {
    eng::TextMesh* hints[3] = {powerShort_L.get(), powerShort_M.get(), powerShort_R.get()};
    for (int i = 0; i < 3; ++i)
        if (hints[i]) hints[i]->gameObject()->SetActive(shown && !Holder(i));
}

void BossLaneHandler::ResetCardInfo(const eng::Collider* collider) {
    const int slot = SlotOf(collider);
    if (slot < 0) return;
    ShowSlotTexts(slot, false);
    // Only the reference is dropped; the card object itself lives on.
    Holder(slot) = nullptr;
}

void BossLaneHandler::OnPickUpCard(CardHolder* card) {
    if (!card) return;
    for (int i = 0; i < 3; ++i) {
        if (Holder(i) != card) continue;
        if (auto* bar = card->cardHp.get())
            if (auto* holder = bar->gameObject()->parentObject()) holder->SetActive(false);
        // The slot must be emptied before the recolouring, which sums the slots' hit points and
        // would otherwise still count the card just picked up.
        Holder(i) = nullptr;
        RecolourByPrediction();
    }
}

int BossLaneHandler::SlotHpSum() const {
    int sum = 0;
    for (int i = 0; i < 3; ++i)
        if (auto* c = Holder(i).get()) sum += c->cardInfo.hp;
    return sum;
}

void BossLaneHandler::RecolourByPrediction() {
    const int sum = SlotHpSum();
    const int bossHp = bossCardHolder ? bossCardHolder->cardInfo.hp : 0;
    // Checked first so that empty slots give blue instead of the red of a lost fight. With slot
    // cards of 3 and 4 hit points the sum is 7: red against a boss of 9, gray against 7, green
    // against 5.
    if (sum == 0)
        SetRoadColor(Config::battleRoadBlue);
    else if (sum < bossHp)
        SetRoadColor(Config::battleRoadRed);
    else if (sum == bossHp)
        SetRoadColor(Config::battleRoadGray);
    else
        SetRoadColor(Config::battleRoadGreen);
}

bool BossLaneHandler::GetBattleResult() const {
    if (stalemate) return false;
    const int bossHp = bossCardHolder ? bossCardHolder->cardInfo.hp : 0;
    // Strictly fewer, so equal totals, 0 against 0 included, are not a win.
    return bossHp < SlotHpSum();
}

void BossLaneHandler::ResetLane(const CardInfo& card) {
    // The duel must stop before its cards are destroyed. A stopped Duel never reaches its own
    // reset of `battling`, hence the line below.
    eng::StopAllRoutines(this);
    battling = false;
    if (bossCardHolder) eng::Destroy(bossCardHolder->gameObject());
    bossCardHolder = nullptr;
    if (boss) eng::Destroy(boss->gameObject());
    boss = nullptr;
    BossCameOut(card);
    auto& data = DataManager::Instance();
    for (int i = 0; i < 3; ++i) {
        // A reference to the member itself, so setting it to null below really empties the slot.
        auto& slot = Holder(i);
        if (!slot) continue;
        // The full price goes back to the power, read before the card is destroyed.
        data.curPower += slot->cardInfo.price;
        eng::Destroy(slot->gameObject());
        slot = nullptr;
    }
    data.selectedCards.clear();
    ShowPowerShort(false);
    if (auto* t = vs.get()) t->text = "VS";
    for (int i = 0; i < 3; ++i) ShowSlotTexts(i, false);
    // The slots are empty by now, so this turns the roads blue.
    RecolourByPrediction();
}

void BossLaneHandler::UpdateCard() {
    for (int i = 0; i < 3; ++i) {
        CardHolder* card = Holder(i).get();
        // A card at level 1 rises to 2 and is passed over from then on.
        if (!card || card->monsterLv > 1) continue;
        ++card->monsterLv;
        // Entering the same slot again rewrites its texts from the card. The slot number is turned
        // back into a collider because InitPlayerMonster finds its slot that way.
        InitPlayerMonster(card, i == 0   ? leftCollider.get()
                                : i == 1 ? midCollider.get()
                                         : rightCollider.get());
    }
}

}  // namespace cr
