#pragma once
// One card in the runner's world: on the road with its price tag (bought by running through it), in a
// battle lane or in the hand. It shows its record's picture, badge, name and stats, sways while idle, and
// takes damage with a bar and a flash.
#include <optional>

#include "data/config_records.h"
#include "platform/core/core.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/routine/routine.h"
#include "platform/tween/tween.h"
#include "runner/cards/card_hp_bar.h"
#include "shell/bus/event_manager.h"

namespace cr {

class CardHolder : public eng::Component, public eng::ContactListener {
public:
    const char* TypeName() const override { return "CardHolder"; }
    std::string DescribeJson() const override;

    // Shows `info`; `battle` false for road cards (price tag with the road price), true for battle cards.
    // A road card writes its road price into the table's record as well.
    void Init(const CardInfo& info, bool battle);
    // Resets the bar to full and shows or hides it.
    void SetCardHp(bool show);
    void Hurt(int damage);

    int GetCardValue() const { return cardInfo.price; }
    int GetCardTempValue() const { return cardInfo.temp; }
    int GetCardLv() const { return cardInfo.lv; }
    int GetCardHpValue() const { return cardInfo.hp; }
    int GetAtkValue() const { return cardInfo.atk; }
    int GetDefValue() const { return cardInfo.def; }

    // Price tag helpers for battle callers: the price text, the tag shown or hidden, white.
    void SetPriceText(int value);
    void ShowPriceTag(bool show);
    void SetPriceTagWhite();
    void StopSway();
    // The buying rule for a collider that entered the card's trigger volume.
    void OnTriggerEnter(eng::Collider* other) override;

    CardInfo cardInfo;
    eng::SequenceHandle wingSeq;
    eng::Ref<eng::TextMesh> nameText;
    eng::Ref<eng::SpriteRenderer> cardFront, cardSign;
    eng::Ref<eng::SpriteRenderer> costLabelRoot;
    eng::Ref<eng::TextMesh> costText;
    eng::Ref<eng::SpriteRenderer> cardDamage;
    eng::Ref<eng::BoxCollider> boxCollider;
    eng::Ref<CardHpBar> cardHp;
    eng::Ref<eng::TextMesh> hpValue, AtkValue, DefValue;
    eng::Ref<eng::SpriteRenderer> probRenderer;
    bool isFree = true;
    bool inputIn = false;
    bool playerCard = true;
    int baseHp = 0;
    // Raised by the rewarded refresh of a boss slot card.
    int monsterLv = 1;
    eng::Ref<eng::Collider> cardBase;

    static constexpr eng::Color kTagRed{0.93f, 0.22f, 0.2f, 1};
    static constexpr eng::Color kTagGreen{0.2f, 0.78f, 0.3f, 1};

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnMoneyChanged(int amount);
    void RecolourTag();
    void Buy();
    eng::Routine KnockBackRestore();
    eng::Routine DamageFlash();
    bool roadCard_ = false;
};

// Cards travel on the bus under a readable name.
template <>
struct EventArgName<CardHolder*> {
    static std::string Get() { return "CardHolder"; }
};

}  // namespace cr
