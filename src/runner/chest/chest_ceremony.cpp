// The steps of the chest ceremony, each started by an animation marker or by a button of the panel.
#include "data/data_manager.h"
#include "platform/tween/tween.h"
#include "runner/chest/chest_area_manager.h"
#include "runner/chest/chest_room.h"
#include "shell/bus/event_manager.h"
#include "shell/bus/event_name.h"
#include "shell/panels/game_facade.h"
#include "shell/panels/p_notice.h"

namespace cr {

namespace {

constexpr int kChestLimit = 19;
constexpr float kCardDelay = 1, kCardGrow = 0.75f, kOfferDelay = 1.5f;

// The template arguments are spelled out so that the event carries a std::string; deduction would
// pass the raw pointer type instead.
void AchieveTask(const char* task) {
    EventManager::Instance().EventTrigger<std::string, int>(EventName::AchieveTask, task, 1);
}

}  // namespace

// Speed 0 freezes the animation at this marker until the tap. The running() check ignores a marker
// that arrives outside a ceremony.
void ChestAreaManager::StopBox() {
    if (!running()) return;
    chestAni->speed = 0;
    GameFacade::Send(PNotice::SHOW_TAPTOUNLOCK);
}

void ChestAreaManager::OnClickTapToUnLock() {
    if (!running()) return;
    AchieveTask(EventName::OpenChest);
    auto& data = DataManager::Instance();
    auto& player = data.GetPlayerData();
    player.Raise(player.chestOpenNum, 1);
    player.keys = 0;
    // The keys are spent for good the moment the chest opens, whatever ends the run afterwards.
    data.SavePlayerData();
    // StopBox left the speed at 0, so without this the opening animation would not move.
    chestAni->speed = 1;
    chestAni->Play("OpenChest");
}

void ChestAreaManager::ShowGifts() {
    if (!running()) return;
    GameFacade::Send(PNotice::SHOW_ITEMTITLE);
    auto& data = DataManager::Instance();
    // The visible model picks the draw: 3 while the normal chest is shown, 4 once the upgrade has
    // swapped it. The swap must therefore come before this marker.
    card = data.GetRandomCard(chest->activeSelf() ? 3 : 4);
    FillCard();
    // The card starts from nothing so that RevealCard can grow it; it is at full size 1.75 seconds
    // after the marker.
    chestCard->transform()->SetLocalScale(eng::Vector3(0));
    BuildGiftGlow(chestObjectInside.get());
    // The reward is the player's from the moment it is drawn; the display follows.
    if (card.id != 0) data.SetCardCount(card.id, 1);
    eng::Tweens::DelayedCall(this, kCardDelay, [this] { RevealCard(); });
}

void ChestAreaManager::FillCard() {
    if (auto* s = cardImage.get()) s->sprite = card.card;
    if (auto* s = cardSign.get()) s->sprite = card.sign;
    if (auto* s = cardFrame.get()) s->sprite = "CardFrame/Level" + std::to_string(card.lv);
    if (auto* t = cardName.get()) t->text = card.name;
    if (auto* t = cardHp.get()) t->text = "生命:" + std::to_string(card.hp);
    if (auto* t = cardAtk.get()) t->text = "攻击:" + std::to_string(card.atk);
    if (auto* t = cardDef.get()) t->text = "防御:" + std::to_string(card.def);
}

void ChestAreaManager::RevealCard() {
    auto* display = chestCard.get();
    if (!display) return;
    display->SetActive(true);
    eng::Tweens::DOScale(display->transform(), 1, kCardGrow).SetEase(eng::Ease::OutBack);
}

void ChestAreaManager::OnClickClaimChest() {
    if (!running()) return;
    chestAni->speed = 1;
    // Read before Play changes the state. A claim made in the upgrade's animation fails this test,
    // so the offer comes once at most and the second claim leaves.
    const bool firstChest = chestAni->GetCurrentAnimatorStateInfo().IsName(chestAnim);
    // The unlock has already updated the counter, so this chest is included: at 18 the upgrade is
    // still offered, at 19 the ceremony ends.
    if (firstChest && DataManager::Instance().GetPlayerData().chestOpenNum < kChestLimit) {
        chestAni->Play(chestTrans);
        eng::Tweens::DelayedCall(this, kOfferDelay, [] { GameFacade::Send(PNotice::SHOW_ONEMOREBTN); });
        ClearInside();
        eng::Tweens::Kill(chestCard.get());
        chestCard->SetActive(false);
    } else {
        Leave();
    }
    AchieveTask(EventName::ClickClaimChest);
}

// The upgrade animation carries the same two markers, so StopBox and ShowGifts run again and the
// chest waits for another tap before the second card.
void ChestAreaManager::OnOneMoreChest() {
    if (!running()) return;
    chestAni->CrossFade(chestUpgradeAnim, 0.05f);
}

void ChestAreaManager::OnExitChestPanel() {
    Leave();
}

}  // namespace cr
