/*
 * Exercises cards on the road from pricing to purchase, with the fixture's player and money in a
 * started run. A card is bought by calling its trigger handler with the player's collider; the
 * results are read from the card, the money and three event listeners that record what was
 * announced. Money is written directly, so tests that depend on the price tag must also send the
 * matching money event. Pairs come from their own template and need a few ticks to build before
 * their cards can be used.
 */
#include <gtest/gtest.h>

#include "../runner_test_util.h"
#include "platform/physics/physics.h"
#include "platform/resources/resources.h"
#include "runner/cards/card_group.h"
#include "runner/cards/card_holder.h"
#include "runner/cards/card_templates.h"
#include "shell/bus/event_name.h"

using namespace cr;

namespace {

// Adds to the run fixture a player collider, a collider that isn't the player's, and one list for
// each event a purchase sends. The lists keep every payload in order, so a repeated event shows up
// as an extra element.
struct Cards : crtest::RunnerFixture {
    eng::Collider* playerCollider = nullptr;
    eng::Collider* otherCollider = nullptr;
    std::vector<int> lost;
    std::vector<CardHolder*> got;
    std::vector<int> gotRecords;

    Cards() {
        // Has to come before any Instantiate of a card or pair, because the tests fetch both from
        // the resources by template path.
        RegisterCardTemplates(ctx);
        StartRun();
        playerCollider = player->gameObject()->AddComponent<eng::CapsuleCollider>();
        otherCollider = eng::GameObject::Create("Coin")->AddComponent<eng::SphereCollider>();
        auto* spy = eng::GameObject::Create("Spy");
        auto& bus = EventManager::Instance();
        bus.AddEventListener<int>(EventName::LossMoney,
                                  Listener<int>::Bound(spy, this, [this](int n) { lost.push_back(n); }));
        bus.AddEventListener<CardHolder*>(
            EventName::GetCard,
            Listener<CardHolder*>::Bound(spy, this, [this](CardHolder* c) { got.push_back(c); }));
        bus.AddEventListener<CardInfo>(
            EventName::GetCurCard,
            Listener<CardInfo>::Bound(spy, this, [this](CardInfo c) { gotRecords.push_back(c.id); }));
    }

    // Makes a card priced for the road, which is what the false passed to Init selects; true gives
    // a battle card. It stands far from the runner, so purchases happen only through explicit
    // OnTriggerEnter calls.
    CardHolder* RoadCard(int id) {
        auto* g = ctx.Service<eng::Resources>().Instantiate("Card/Level0");
        g->transform()->SetPosition(kAway);  // touched only when a test says so
        auto* card = g->GetComponent<CardHolder>();
        card->Init(DataManager::Instance().GetCardInfo(id), false);
        return card;
    }
    CardGroup* Pair() {
        auto* g = ctx.Service<eng::Resources>().Instantiate("Road/Item/CardGroup");
        g->transform()->SetPosition(kAway);
        Wait(0.05f);  // the pair builds itself when it starts
        return g->GetComponent<CardGroup>();
    }
    static constexpr eng::Vector3 kAway{60, 0, 60};
    // All three must hold: a collider exists, it is enabled, and the card hasn't been taken.
    static bool Buyable(CardHolder* c) { return c->boxCollider && c->boxCollider->enabled() && c->isFree; }
};

}  // namespace

TEST_F(Cards, RoadPriceAddsFivePerLevelIndexAndIsWrittenToTheRecord) {
    SetLv(6);
    CardInfo* record = DataManager::Instance().FindCardInfo(101);
    ASSERT_NE(record, nullptr);
    // Copied before the road card is made, so it carries the plain price of 20 into the battle
    // card below and not the road price.
    CardInfo info = *record;
    info.price = 20;
    record->price = 20;
    auto* card = RoadCard(101);
    // Level index 6 adds 6 times 5 to the price of 20, giving 50.
    EXPECT_EQ(card->GetCardTempValue(), 50);
    EXPECT_EQ(card->costText->text, "50");
    EXPECT_TRUE(card->costLabelRoot->gameObject()->activeSelf());
    EXPECT_EQ(record->temp, 50);
    // A battle card shows its price once the caller writes it, on a white tag.
    card->Init(info, true);
    card->SetPriceText(card->GetCardValue());
    card->SetPriceTagWhite();
    EXPECT_EQ(card->costText->text, "20");
    EXPECT_FALSE(card->costLabelRoot->gameObject()->activeSelf());
    EXPECT_EQ(card->costLabelRoot->color, eng::Color::White());
}

TEST_F(Cards, TagIsRedUntilTheMoneyCoversTheRoadPriceAndFollowsEveryChange) {
    SetLv(0);
    auto* card = RoadCard(101);
    const int price = card->GetCardTempValue();
    EXPECT_EQ(card->costLabelRoot->color, CardHolder::kTagRed);
    Money() = price;
    // The assignment above only changes the number; this event is what makes the tag compare
    // again. Having exactly the price already counts as enough.
    EventManager::Instance().EventTrigger<int>(EventName::GetMoney, price);
    EXPECT_EQ(card->costLabelRoot->color, CardHolder::kTagGreen);
    Money() = price - 1;
    EventManager::Instance().EventTrigger<int>(EventName::LossMoney, 1);
    EXPECT_EQ(card->costLabelRoot->color, CardHolder::kTagRed);
}

TEST_F(Cards, MoneyEqualToThePriceBuysAndLeavesZero) {
    SetLv(0);
    auto* card = RoadCard(102);
    // The smallest sum that buys. A strict comparison in the purchase would refuse it.
    Money() = card->GetCardTempValue();
    card->OnTriggerEnter(playerCollider);
    EXPECT_EQ(Money(), 0);
    EXPECT_FALSE(card->isFree);
    EXPECT_FALSE(card->boxCollider->enabled());
    EXPECT_FALSE(card->costLabelRoot->gameObject()->activeSelf());
    EXPECT_FALSE(card->wingSeq.IsActive());
    EXPECT_EQ(lost, std::vector<int>{card->GetCardTempValue()});
    EXPECT_EQ(got, std::vector<CardHolder*>{card});
    EXPECT_EQ(gotRecords, std::vector<int>{102});
    // Still available: a paid purchase doesn't use up the one forgiven failure.
    EXPECT_TRUE(gm->freeReBirth);
}

TEST_F(Cards, OnlyThePlayerWhileRunningBuys) {
    auto* card = RoadCard(101);
    // Plenty of money, so a refusal below can only come from the wrong collider or the wrong game
    // state.
    Money() = 1000;
    card->OnTriggerEnter(otherCollider);
    EXPECT_TRUE(card->isFree);
    for (GameState s :
         {GameState::InitCompete, GameState::Pause, GameState::RunningOver, GameState::BattleReadiness}) {
        gm->gameState = s;
        card->OnTriggerEnter(playerCollider);
        EXPECT_TRUE(card->isFree) << ToString(s);
    }
    EXPECT_EQ(Money(), 1000);
    EXPECT_TRUE(lost.empty());
}

TEST_F(Cards, BuyingOneCardOfAPairMakesThePartnerInert) {
    // Buys the left card of one pair and the right card of another, because each card has to
    // disable the other whichever is taken.
    for (int bought : {0, 1}) {
        Money() = 10000;
        CardGroup* pair = Pair();
        ASSERT_EQ(pair->cardHolders.size(), 2u);
        CardHolder* take = pair->cardHolders[static_cast<size_t>(bought)].get();
        CardHolder* other = pair->cardHolders[static_cast<size_t>(1 - bought)].get();
        EXPECT_TRUE(Buyable(take) && Buyable(other));
        take->OnTriggerEnter(playerCollider);
        EXPECT_FALSE(take->isFree) << bought;
        EXPECT_FALSE(other->boxCollider->enabled()) << bought;
        // The partner stays for show but cannot be bought, even if touched.
        const int money = Money();
        // Calls the handler directly, past the disabled collider, so the card's own logic has to
        // refuse as well. There is money left for a second purchase, which would show as a lower
        // balance.
        other->OnTriggerEnter(playerCollider);
        EXPECT_EQ(Money(), money) << bought;
    }
}

TEST_F(Cards, PairCardsStandSideBySideWithDifferentRecords) {
    SetLv(1);
    // Zero-based like the level list: the whole weight sits on level 2, so both cards draw from
    // one level and could collide.
    gm->cardProbs() = {0, 100, 0, 0, 0};
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        ctx.random().Seed(seed);
        CardGroup* pair = Pair();
        auto& l = pair->cardHolders[0];
        auto& r = pair->cardHolders[1];
        EXPECT_EQ(l->transform()->localPosition(), eng::Vector3(-1.4f, 1.15f, 0));
        EXPECT_EQ(r->transform()->localPosition(), eng::Vector3(1.4f, 1.15f, 0));
        EXPECT_EQ(l->GetCardLv(), 2);
        EXPECT_EQ(r->GetCardLv(), 2);
        EXPECT_NE(l->cardInfo.id, r->cardInfo.id) << seed;
    }
}

// The first touch without enough money spends freeReBirth: control is taken away and the follower
// runs backwards at speed 5, then both return to normal. The second touch finds the flag used and
// ends the run. The card stays free both times, since nothing was paid.
TEST_F(Cards, UnaffordableCardIsForgivenOnceThenFailsTheRun) {
    auto* card = RoadCard(101);
    Money() = card->GetCardTempValue() - 1;
    card->OnTriggerEnter(playerCollider);
    EXPECT_FALSE(gm->freeReBirth);
    EXPECT_FALSE(gm->allowControl);
    EXPECT_FLOAT_EQ(follower->Speed, -5);
    EXPECT_TRUE(card->isFree);
    EXPECT_EQ(Money(), card->GetCardTempValue() - 1);  // no money is taken
    Wait(1.25f);
    EXPECT_TRUE(gm->allowControl);
    EXPECT_FLOAT_EQ(follower->Speed, 5);
    EXPECT_EQ(gm->gameState, GameState::Running);
    card->OnTriggerEnter(playerCollider);
    EXPECT_EQ(gm->gameState, GameState::RunningOver);
    EXPECT_TRUE(card->isFree);
}

TEST_F(Cards, DamageClampsAtZeroAndEmptiesTheBar) {
    auto* card = RoadCard(101);
    card->SetCardHp(true);
    const int hp = card->GetCardHpValue();
    card->Hurt(hp / 2);
    // Integer division rounds the damage down, so an hp of 7 would lose 3 and keep 4. Writing hp -
    // hp / 2 keeps the expectation right for odd values.
    EXPECT_EQ(card->GetCardHpValue(), hp - hp / 2);
    EXPECT_NEAR(card->cardHp->fillAmount(), static_cast<float>(hp - hp / 2) / hp, 1e-5f);
    // Ten times the full hp overshoots whatever is left, which would go negative without the
    // clamp.
    card->Hurt(hp * 10);
    EXPECT_EQ(card->GetCardHpValue(), 0);
    EXPECT_FLOAT_EQ(card->cardHp->fillAmount(), 0);
    // The flash fades back to transparent.
    Wait(0.5f);
    EXPECT_FLOAT_EQ(card->cardDamage->color.a, 0);
    // The record of the table is untouched.
    EXPECT_EQ(DataManager::Instance().FindCardInfo(101)->hp, hp);
}
