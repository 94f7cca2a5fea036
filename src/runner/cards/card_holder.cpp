/*
 * Takes a card from receiving its record to its purchase on the road or its blows in battle. Init
 * copies the record, works out the price and settles whether the card follows the player's money;
 * after that, money events recolour the tag, and contact with the player leads to a purchase, a
 * knock back or the end of the run. Hurt works on the copied hit points, so damage stays with this
 * card and never reaches the table's record.
 */
#include "runner/cards/card_holder.h"

#include <algorithm>

#include "data/config.h"
#include "data/data_manager.h"
#include "runner/cards/damage_number.h"
#include "runner/game_manager.h"
#include "shell/audio/audio_manager.h"
#include "shell/bus/event_name.h"

namespace cr {

namespace {

void SetAlpha(eng::SpriteRenderer* s, float a) {
    if (s) s->color.a = a;
}

// The tween's closures hold a Ref and test it on each call, because the sprite can be gone before
// the fade ends.
eng::TweenHandle FadeSprite(eng::SpriteRenderer* s, float to, float seconds) {
    if (!s) return {};
    eng::Ref<eng::SpriteRenderer> ref = s;
    return eng::Tweens::To(
        s->gameObject(), [ref] { return ref ? ref->color.a : 0.f; },
        [ref](float a) { SetAlpha(ref.get(), a); }, to, seconds);
}

}  // namespace

std::string CardHolder::DescribeJson() const {
    return "{\"id\":" + std::to_string(cardInfo.id) + ",\"lv\":" + std::to_string(cardInfo.lv) +
           ",\"temp\":" + std::to_string(cardInfo.temp) + ",\"hp\":" + std::to_string(cardInfo.hp) +
           ",\"isFree\":" + (isFree ? "true" : "false") + ",\"inputIn\":" + (inputIn ? "true" : "false") +
           ",\"playerCard\":" + (playerCard ? "true" : "false") + "}";
}

void CardHolder::Awake() {
    // The idle sway: a slow wobble about the card's own vertical axis, forever.
    auto* t = transform();
    wingSeq = eng::Tweens::Sequence(gameObject());
    // The steps add up: the angle runs 0, -5, 0, 5, 0 over two seconds. Their sum must stay zero,
    // or each restart of the loop would leave the card turned a little further.
    for (float step : {-5.f, 5.f, 5.f, -5.f})
        wingSeq.Append(eng::Tweens::DOLocalRotate(t, {0, step, 0}, 0.5f, eng::RotateMode::LocalAxisAdd)
                           .SetEase(eng::Ease::Linear));
    wingSeq.SetLoops(-1, eng::LoopType::Restart);
    SetAlpha(cardDamage.get(), 0);
    // OnDestroy removes these same two registrations; a listener added here needs its counterpart
    // there.
    auto& bus = EventManager::Instance();
    bus.AddEventListener(EventName::GetMoney, this, &CardHolder::OnMoneyChanged);
    bus.AddEventListener(EventName::LossMoney, this, &CardHolder::OnMoneyChanged);
}

void CardHolder::OnDestroy() {
    wingSeq.Kill();
    auto& bus = EventManager::Instance();
    bus.RemoveEventListener(EventName::GetMoney, this, &CardHolder::OnMoneyChanged);
    bus.RemoveEventListener(EventName::LossMoney, this, &CardHolder::OnMoneyChanged);
}

void CardHolder::Init(const CardInfo& info, bool battle) {
    cardInfo = info;
    baseHp = info.hp;
    // The price grows by 5 per player level: a record priced 20 costs 35 at level 3. Only the
    // copy's temp changes here, and price keeps the base value.
    cardInfo.temp = info.price + DataManager::Instance().GetPlayerData().Lv * 5;
    roadCard_ = !battle;
    // Road cards stand for the table's record, which carries the road price for whoever reads it next.
    if (roadCard_)
        if (CardInfo* record = DataManager::Instance().FindCardInfo(info.id)) record->temp = cardInfo.temp;
    if (auto* n = nameText.get()) n->text = info.name;
    if (auto* f = cardFront.get()) f->sprite = info.card;
    if (auto* s = cardSign.get()) s->sprite = info.sign;
    if (auto* t = hpValue.get()) t->text = "生命:" + std::to_string(info.hp);
    if (auto* t = AtkValue.get()) t->text = "攻击:" + std::to_string(info.atk);
    if (auto* t = DefValue.get()) t->text = "防御:" + std::to_string(info.def);
    if (auto* bar = cardHp.get()) bar->gameObject()->parentObject()->SetActive(false);
    ShowPriceTag(!battle);
    SetPriceText(cardInfo.temp);
    RecolourTag();
}

void CardHolder::SetPriceText(int value) {
    if (auto* t = costText.get()) t->text = std::to_string(value);
}

void CardHolder::ShowPriceTag(bool show) {
    if (auto* tag = costLabelRoot.get()) tag->gameObject()->SetActive(show);
}

void CardHolder::SetPriceTagWhite() {
    if (auto* tag = costLabelRoot.get()) tag->color = eng::Color::White();
}

void CardHolder::StopSway() {
    wingSeq.Kill();
}

void CardHolder::OnMoneyChanged(int) {
    RecolourTag();
}

void CardHolder::RecolourTag() {
    // Only the road price tells affordability; battle callers colour their tags themselves.
    if (!roadCard_) return;
    // Having exactly the price counts as affordable, matching the test in OnTriggerEnter, so a
    // green tag means the card can be bought.
    if (auto* tag = costLabelRoot.get())
        tag->color = DataManager::Instance().curMoney < cardInfo.temp ? kTagRed : kTagGreen;
}

void CardHolder::SetCardHp(bool show) {
    auto* bar = cardHp.get();
    if (!bar) return;
    bar->SetFillAmount(1);
    if (auto* holder = bar->gameObject()->parentObject()) holder->SetActive(show);
}

// The bar shows what is left of the hit points given to Init: 30 of 40 hit by 12 leaves 18 and a
// fill of 0.45. Negative damage raises the hit points, up to 9999, while the bar stops at full.
void CardHolder::Hurt(int damage) {
    // In 64 bits: a blow of a damaged table may be as large as an int holds, either way.
    cardInfo.hp = static_cast<int>(std::clamp(static_cast<long long>(cardInfo.hp) - damage, 0LL, 9999LL));
    if (auto* bar = cardHp.get())
        bar->SetFillAmount(baseHp > 0 ? static_cast<float>(cardInfo.hp) / baseHp : 0);
    ShowDamageNumber(gameObject(), damage);
    eng::StartRoutine(this, DamageFlash());
}

eng::Routine CardHolder::DamageFlash() {
    FadeSprite(cardDamage.get(), 1, 0.1f);
    // Along the world's forward axis, whatever the card's parent turns it by.
    eng::Vector3 forward{0, 0, 0.2f};
    // The shake offset is applied in the parent's space, so the inverse of the parent's rotation
    // turns the world direction into that space first.
    if (auto* parent = transform()->parent()) forward = glm::inverse(parent->rotation()) * forward;
    eng::Tweens::DOShakePosition(transform(), 0.2f, forward, 10, 90, true);
    co_await eng::WaitForSeconds(0.1f);
    FadeSprite(cardDamage.get(), 0, 0.1f);
}

void CardHolder::OnTriggerEnter(eng::Collider* other) {
    if (!other || !other->gameObject()->CompareTag("Player") || !isFree) return;
    if (auto* own = boxCollider.get(); own && !own->enabled()) return;  // the partner of a bought card
    auto* gm = GameManager::Instance();
    if (!gm || gm->gameState != GameState::Running) return;
    auto& data = DataManager::Instance();
    if (data.curMoney < cardInfo.temp) {
        // Treated like a trap, but no money is taken and the card stays for sale.
        if (!gm->freeReBirth) {
            gm->GameFail(GameState::RunningOver);
            return;
        }
        // The free rebirth is spent here, so a second unaffordable card ends the run unless the
        // flag is set again.
        gm->freeReBirth = false;
        gm->KnockBack();
        // Stops a restore still waiting from an earlier hit, which would otherwise end this new
        // knock back too soon. It also cuts short a running damage flash, as that is a routine of
        // the same component.
        eng::StopAllRoutines(this);
        eng::StartRoutine(this, KnockBackRestore());
        return;
    }
    Buy();
}

eng::Routine CardHolder::KnockBackRestore() {
    co_await eng::WaitForSeconds(1.2f);
    // The manager is looked up again after the wait, since it may have gone in the meantime.
    if (auto* gm = GameManager::Instance()) gm->EndKnockBack();
}

void CardHolder::Buy() {
    // Disabled first, because OnTriggerEnter turns away a card whose collider is off; a second
    // contact therefore cannot charge the player twice.
    if (auto* c = boxCollider.get()) c->SetEnabled(false);
    ShowPriceTag(false);
    StopSway();
    auto& data = DataManager::Instance();
    // The money is taken before LossMoney goes out, since road cards answer that event by reading
    // curMoney again to recolour their tags.
    data.UpdateMoney(-cardInfo.temp);
    auto& bus = EventManager::Instance();
    bus.EventTrigger<int>(EventName::LossMoney, cardInfo.temp);
    // Listeners to GetCard still see isFree as true; it is cleared before GetCurCard, which
    // carries the record instead of the card.
    bus.EventTrigger<CardHolder*>(EventName::GetCard, this);
    isFree = false;
    bus.EventTrigger<CardInfo>(EventName::GetCurCard, cardInfo);
    if (auto* audio = AudioManager::Instance()) audio->PlaySound(Config::Audios::GetCardAndLevelUp);
}

}  // namespace cr
