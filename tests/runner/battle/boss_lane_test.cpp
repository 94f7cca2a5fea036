// Boss levels: the boss entrance, slots filled from the card library and emptied by a tap, the boss duel
// with its shared blow, the road colours and the revive.
#include <gtest/gtest.h>

#include "battle_fixture.h"
#include "data/config.h"

namespace cr {
namespace {

// Fights boss levels, where the cards come from the collection instead of the hand. ReachBoss sets
// up collection and power, prepares level index 9 and waits for the boss to arrive. Place stands
// in for a library pick: it selects a slot and places the card, but charges no power and marks no
// copy as used, so tests about refunds or the fight button book those themselves. Duel tests then
// overwrite the boss with Init and call Battle, while the StartFight event runs the whole sequence
// up to the game state.
struct Boss : crtest::BattleFixture {
    // Level index 9 (level number 10) with a collection of three copies and the power the road gave.
    void ReachBoss(int power = 100) {
        // Both are set before the battle is reached: without a collection the level fails at once,
        // and the power already decides the fight button as the preparation begins.
        D().SetCardCount(101, 3);
        D().curPower = power;
        ReachBattle(9, {});
        Wait(1);
    }
    eng::Collider* Slot(int i) {
        // The qualification is needed because inside this struct the plain name Boss means the
        // struct itself and hides the inherited method.
        BossLaneHandler* b = BattleFixture::Boss();
        return i == 0 ? b->leftCollider.get() : i == 1 ? b->midCollider.get() : b->rightCollider.get();
    }
    // The card library's pick for slot i.
    CardHolder* Place(int i, const CardInfo& info) {
        gm->selectedCollider = Slot(i);
        gm->PlaceCard(info);
        // The slot is looked up again because placing the card clears selectedCollider.
        return BattleFixture::Boss()->GetCardHolder(Slot(i));
    }
    eng::Color Road() { return BattleFixture::Boss()->battleRoads.at(0)->material()->GetColor("_BaseColor"); }
    // Which slots, left to right, show the power-short hint.
    std::vector<bool> PowerShort() {
        BossLaneHandler* b = BattleFixture::Boss();
        std::vector<bool> out;
        // A hint under an inactive parent counts as hidden, and so does one that does not exist.
        for (auto* t : {b->powerShort_L.get(), b->powerShort_M.get(), b->powerShort_R.get()})
            out.push_back(t && t->gameObject()->activeInHierarchy());
        return out;
    }
};

// The price matters only when a slot is refunded; tests that add up refunds pass their own.
CardInfo Card(int id, int hp, int atk, int def, int price = 10) {
    CardInfo c;
    c.id = id, c.hp = hp, c.atk = atk, c.def = def, c.price = price;
    return c;
}

TEST_F(Boss, LevelTenBringsOneLevelThreeBossWithTripleHitPoints) {
    ReachBoss();
    EXPECT_EQ(place->battleType, BattleType::CrossLine);
    EXPECT_EQ(gm->gameState, GameState::BattleReadiness);
    ASSERT_EQ(gm->enemyCards.size(), 1u);
    const CardInfo& boss = gm->enemyCards[0];
    EXPECT_EQ(boss.lv, 3);
    // The tripling applies to the battle's copy; the table keeps the plain number.
    EXPECT_EQ(boss.hp, D().FindCardInfo(boss.id)->hp * 3);
    BossLaneHandler* b = BattleFixture::Boss();
    ASSERT_TRUE(b->bossCardHolder);
    EXPECT_NEAR(glm::distance(b->bossCardHolder->transform()->position(), b->enemyEndPos->position()), 0,
                1e-3);
    EXPECT_EQ(b->enemyHp->text, "生命:" + std::to_string(boss.hp));
    EXPECT_TRUE(b->enemyHp->gameObject()->activeSelf());
    ASSERT_TRUE(b->boss);
    EXPECT_EQ(b->boss->gameObject()->name(), "Boss_" + DataManager::GetCurBoss());
    EXPECT_TRUE(Hand().empty());  // boss slots are filled from the collection
}

TEST_F(Boss, ASmallCollectionFailsTheBossLevel) {
    // Bypasses ReachBoss, so no copies are added to the collection before the battle.
    ReachBattle(4, {});
    EXPECT_EQ(gm->gameState, GameState::Over);
}

TEST_F(Boss, TappingAnEmptySlotOpensTheLibraryAndPicksFillItUntilTheFightButtonShows) {
    ReachBoss();
    // A reference, so that it shows the event raised by the tap below.
    const int& guide = CountEvent(EventName::BossGuideCompleted);
    Tap(BattleFixture::Boss()->leftPos->position());
    EXPECT_TRUE(gm->disableRays);
    EXPECT_EQ(gm->selectedCollider.get(), Slot(0));
    EXPECT_EQ(guide, 1);
    // No library panel is there to close, so the test lifts the block on input itself.
    gm->disableRays = false;  // the library closes
    CardHolder* left = Place(0, D().GetCardInfo(101));
    ASSERT_TRUE(left);
    EXPECT_TRUE(left->inputIn);
    EXPECT_FALSE(gm->selectedCollider);
    EXPECT_TRUE(ctx.log().Contains("初始化左侧卡片"));
    EXPECT_EQ(BattleFixture::Boss()->playerHp_L->text, "生命:" + std::to_string(left->cardInfo.hp));
    Wait(0.6f);
    EXPECT_FLOAT_EQ(left->transform()->localScale().x, 0.5f);
    EXPECT_NEAR(glm::distance(left->transform()->position(), BattleFixture::Boss()->leftPos->position()), 0,
                1e-3);
    // One slot is filled, yet the power of 100 still pays for an unplaced copy of 101, so the
    // library has a pick to offer and the button stays hidden.
    EXPECT_EQ(notes.back(), PNotice::HIDE_FIGHTBTN);
    Place(1, D().GetCardInfo(102));
    Place(2, D().GetCardInfo(103));
    EXPECT_TRUE(ctx.log().Contains("初始化右侧卡片"));
    EXPECT_EQ(notes.back(), PNotice::SHOW_FIGHTBTN);
}

TEST_F(Boss, TappingAFilledSlotRefundsItsPriceAndFreesTheCopy) {
    ReachBoss();
    CardInfo info = D().GetCardInfo(102);
    // Place charges nothing, so the state after a purchase is written by hand: 4 power left and
    // two copies in use. The tap must add the price to the 4 and give back one copy, not both.
    D().curPower = 4;  // what is left after the library charged the price
    D().AddSelectedCard(102, 2);
    CardHolder* mid = Place(1, info);
    ASSERT_TRUE(mid);
    // The reference turns false once the card is destroyed; the raw pointer would dangle and could
    // not be tested.
    eng::Ref<CardHolder> ref = mid;
    Tap(BattleFixture::Boss()->midPos->position());
    EXPECT_EQ(D().curPower, 4 + info.price);
    EXPECT_EQ(DataManager::GetSelectedCardCount(102), 1);
    EXPECT_FALSE(BattleFixture::Boss()->midPlayerCardHolder);
    EXPECT_FALSE(BattleFixture::Boss()->playerHp_M->gameObject()->activeSelf());
    EXPECT_FALSE(ref);
    // Tapping a filled slot only empties it. The library, which would block the rays, does not
    // open.
    EXPECT_FALSE(gm->disableRays);
    EXPECT_EQ(notes.back(), PNotice::HIDE_FIGHTBTN);
}

TEST_F(Boss, BossDuelOfTheHandbookCase) {
    // 300 hit points, attack 20, defence 2 against three cards of attack 10 and defence 1.
    ReachBoss();
    BossLaneHandler* b = BattleFixture::Boss();
    b->bossCardHolder->Init(Card(301, 300, 20, 1), true);
    // Set on cardInfo after Init, and the duel reads it from there: with defence 1 the first blow
    // would be 60 instead of 43.
    b->bossCardHolder->cardInfo.def = 2;
    CardHolder* cards[3];
    for (int i = 0; i < 3; ++i) cards[i] = Place(i, Card(101, 100, 10, 1));
    b->Battle();
    // The first exchange comes at once, and the next one later than this wait.
    Wait(0.1f);
    // One exchange: the boss takes 3 x 14.29 as one blow of 43, each card 20 x 20 / 5 = 80.
    EXPECT_EQ(b->bossCardHolder->cardInfo.hp, 257);
    for (auto* c : cards) EXPECT_EQ(c->cardInfo.hp, 20);
    Wait(2);
    EXPECT_FALSE(b->battling);
    // The cards strike first in the second exchange too, so the boss takes 43 again before its 80
    // brings their 20 hit points down to 0, not below.
    EXPECT_EQ(b->bossCardHolder->cardInfo.hp, 214);
    for (auto* c : cards) EXPECT_EQ(c->cardInfo.hp, 0);
    EXPECT_EQ(b->vs->text, "失败");
    EXPECT_FALSE(b->GetBattleResult());
    EXPECT_EQ(Road(), Config::battleRoadRed);
}

TEST_F(Boss, AFallenSlotStillStrikesAndTheFellingBlowCostsNothing) {
    ReachBoss();
    BossLaneHandler* b = BattleFixture::Boss();
    // 86 is exactly two blows of 43. If the fallen card did not strike, two shares would make 29
    // and leave the boss standing at 57 after the first exchange.
    b->bossCardHolder->Init(Card(301, 86, 20, 2), true);
    CardHolder* fallen = Place(0, Card(101, 0, 10, 1));
    CardHolder* mid = Place(1, Card(102, 100, 10, 1));
    CardHolder* right = Place(2, Card(103, 100, 10, 1));
    b->Battle();
    Wait(0.1f);
    EXPECT_EQ(b->bossCardHolder->cardInfo.hp, 43);  // three shares, the fallen card's too
    EXPECT_EQ(mid->cardInfo.hp, 20);
    Wait(0.5f);
    // The second exchange: the boss falls to the cards' blow and never gets to answer, so the
    // others stay at 20.
    EXPECT_EQ(b->bossCardHolder->cardInfo.hp, 0);
    EXPECT_EQ(mid->cardInfo.hp, 20);  // the felling blow is not answered
    EXPECT_EQ(right->cardInfo.hp, 20);
    EXPECT_EQ(fallen->cardInfo.hp, 0);
    Wait(1);
    EXPECT_EQ(b->vs->text, "胜利");
    EXPECT_TRUE(b->GetBattleResult());
    EXPECT_EQ(Road(), Config::battleRoadGreen);
}

TEST_F(Boss, EqualTotalsLeaveVsAndLose) {
    ReachBoss();
    BossLaneHandler* b = BattleFixture::Boss();
    b->bossCardHolder->Init(Card(301, 0, 20, 2), true);
    for (int i = 0; i < 3; ++i) Place(i, Card(101, 0, 10, 1));
    // Neither a victory green nor a defeat red, so that the gray found at the end shows the duel
    // left the road alone.
    b->SetRoadColor(Config::battleRoadGray);
    b->Battle();
    Wait(1);
    EXPECT_EQ(b->vs->text, "VS");
    EXPECT_FALSE(b->GetBattleResult());
    EXPECT_EQ(Road(), Config::battleRoadGray);
}

// No blow either way can wound: after a few exchanges the duel ends as a tie, which loses, however the
// hit points stand.
TEST_F(Boss, ADuelInWhichNoBlowCanWoundEndsAsATie) {
    ReachBoss();
    BossLaneHandler* b = BattleFixture::Boss();
    b->bossCardHolder->Init(Card(301, 300, 0, 900), true);
    // Three shares of 25 / 1803 add up to about 0.04, which rounds to 0, and the boss has no
    // attack at all.
    for (int i = 0; i < 3; ++i) Place(i, Card(101, 150, 5, 900));
    b->SetRoadColor(Config::battleRoadGreen);
    b->Battle();
    Wait(4);
    EXPECT_FALSE(b->battling);
    // The flag is what makes this a tie. By hit points alone, the cards' 450 would beat the boss's
    // 300.
    EXPECT_TRUE(b->stalemate);
    EXPECT_EQ(b->bossCardHolder->cardInfo.hp, 300);
    EXPECT_EQ(b->vs->text, "VS");
    EXPECT_FALSE(b->GetBattleResult()) << "450 against 300, yet a tie";
    EXPECT_EQ(Road(), Config::battleRoadGreen);
}

TEST_F(Boss, BossSequenceWinsAndCountsForTheMission) {
    std::vector<std::string> tasks;
    // Only its address is used, as the listener's key.
    static const int key = 0;
    EventManager::Instance().AddEventListener<std::string, int>(
        EventName::AchieveTask, Listener<std::string, int>::Bound(
                                    &ctx.root(), &key, [&](std::string t, int) { tasks.push_back(t); }));
    ReachBoss();
    // Three shares of 100 / 3 make a blow of 100, so the first exchange fells the boss and the
    // cards lose nothing.
    BattleFixture::Boss()->bossCardHolder->Init(Card(301, 60, 5, 0), true);
    for (int i = 0; i < 3; ++i) Place(i, Card(101, 100, 10, 1));
    // Started by the event and not by Battle, because the game state and the mission belong to the
    // sequence around the duel.
    EventManager::Instance().EventTrigger(EventName::StartFight);
    Wait(4);
    EXPECT_EQ(gm->gameState, GameState::Over);
    EXPECT_EQ(std::count(tasks.begin(), tasks.end(), EventName::DefeatBoss), 1);
}

TEST_F(Boss, LiftingASlotCardRecoloursTheRoadsByPrediction) {
    ReachBoss();
    BossLaneHandler* b = BattleFixture::Boss();
    b->bossCardHolder->Init(Card(301, 150, 20, 2), true);
    CardHolder* a = Place(0, Card(101, 100, 10, 1));
    CardHolder* c = Place(1, Card(102, 100, 10, 1));
    EventManager::Instance().EventTrigger<CardHolder*>(EventName::PickUpCard, a);
    EXPECT_EQ(Road(), Config::battleRoadRed);  // 100 against 150
    // Makes the totals equal, so that the repeated event would have something new to judge if it
    // were not ignored.
    c->cardInfo.hp = 150;
    EventManager::Instance().EventTrigger<CardHolder*>(EventName::PickUpCard, a);  // not in a slot: no change
    EXPECT_EQ(Road(), Config::battleRoadRed);
    EventManager::Instance().EventTrigger<CardHolder*>(EventName::PickUpCard, c);
    // The last card is lifted and the slots are empty, so the roads go back to the blue of an
    // unfought lane.
    EXPECT_EQ(Road(), Config::battleRoadBlue);
}

TEST_F(Boss, ReviveRefundsTheSlotsAndBringsAFreshBoss) {
    ReachBoss();
    // Copied before the damage below; its hit points are already the tripled ones, which the
    // revive has to bring back.
    const CardInfo bossCard = gm->enemyCards[0];
    D().curPower = 0;
    D().AddSelectedCard(101, 3);
    for (int i = 0; i < 3; ++i) Place(i, Card(101, 100, 10, 1, 7));
    BattleFixture::Boss()->bossCardHolder->Hurt(50);
    gm->enemyCards[0].hp = 1;
    place->ResetBattle();
    Wait(1);
    BossLaneHandler* b = BattleFixture::Boss();
    // Three cards at 7 each, on top of a power of 0.
    EXPECT_EQ(D().curPower, 21);
    EXPECT_TRUE(D().selectedCards.empty());
    EXPECT_FALSE(b->leftPlayerCardHolder || b->midPlayerCardHolder || b->rightPlayerCardHolder);
    ASSERT_EQ(gm->enemyCards.size(), 1u);
    EXPECT_EQ(gm->enemyCards[0].hp, bossCard.hp);
    EXPECT_EQ(b->bossCardHolder->cardInfo.hp, bossCard.hp);
    EXPECT_EQ(b->vs->text, "VS");
    EXPECT_EQ(Road(), Config::battleRoadBlue);
    EXPECT_TRUE(b->boss);
}

TEST_F(Boss, RewardedRefreshRaisesTheSlotCardsOnce) {
    ReachBoss();
    for (int i = 0; i < 3; ++i) Place(i, Card(101, 100, 10, 1));
    place->UpdatePlayerCards();
    // Called twice on purpose: the monster level goes to 2 and stays there, and the hit points do
    // not change.
    place->UpdatePlayerCards();
    EXPECT_EQ(BattleFixture::Boss()->leftPlayerCardHolder->monsterLv, 2);
    EXPECT_EQ(BattleFixture::Boss()->leftPlayerCardHolder->cardInfo.hp, 100);
}

TEST_F(Boss, TheFightButtonShowsWithEmptySlotsOnceThePowerPaysForNoCardLeft) {
    // The collection is three copies of card 101.
    const int price = D().FindCardInfo(101)->price;
    struct Case {
        const char* what;
        int power, placed;
        bool shown;
    };
    // The cases sit on both sides of the pick rule, where a price equal to the power can still be
    // paid. In the last one the power is plentiful, but all three copies are in use, so nothing is
    // left to pick.
    for (const Case& c :
         {Case{"no power", 0, 0, true}, Case{"one short of the price", price - 1, 0, true},
          Case{"exactly the price", price, 0, false}, Case{"every copy placed", 1000, 3, true}}) {
        SCOPED_TRACE(c.what);
        // Notes, collection and selected copies would otherwise carry over from the case before.
        // The selection is made before ReachBoss because the button is decided on arrival.
        notes.clear();
        D().cardDataList.data.clear();
        D().selectedCards.clear();
        D().AddSelectedCard(101, c.placed);
        ReachBoss(c.power);
        ASSERT_EQ(gm->gameState, GameState::BattleReadiness);
        ASSERT_FALSE(notes.empty()) << "the button is decided as the preparation begins";
        EXPECT_EQ(notes.back(), c.shown ? PNotice::SHOW_FIGHTBTN : PNotice::HIDE_FIGHTBTN);
    }
}

TEST_F(Boss, TheLastAffordablePickAndItsRefundShowAndHideTheFightButton) {
    const CardInfo info = D().GetCardInfo(101);
    ReachBoss(info.price + 5);
    EXPECT_EQ(notes.back(), PNotice::HIDE_FIGHTBTN);
    // The library charges the pick, then the card is placed.
    D().curPower -= info.price;
    // Power and copy are booked before Place, which decides the button. With the price uncharged,
    // the library would still have a copy to offer and the button would stay hidden.
    D().AddSelectedCard(101, 1);
    Place(1, info);
    EXPECT_EQ(notes.back(), PNotice::SHOW_FIGHTBTN) << "5 power buys nothing: fight with one card";
    EXPECT_EQ(PowerShort(), (std::vector<bool>{true, false, true})) << "the empty slots say why";
    EXPECT_EQ(BattleFixture::Boss()->powerShort_L->text, "战力不足");
    Tap(BattleFixture::Boss()->midPos->position());  // the card back to the library, its price refunded
    EXPECT_EQ(D().curPower, info.price + 5);
    // The refund makes a copy affordable again, so the fight has to wait for another pick and the
    // hints go.
    EXPECT_EQ(notes.back(), PNotice::HIDE_FIGHTBTN);
    EXPECT_EQ(PowerShort(), (std::vector<bool>{false, false, false}));
}

TEST_F(Boss, ABossDuelCountsOnlyTheCardsInTheSlots) {
    struct Case {
        const char* what;
        int bossHp;
        const char* vs;
        bool won;
    };
    // One card of attack 10 against a boss of defence 2: 14 a blow; the boss's 80 fells it in the second.
    ReachBoss(0);
    for (const Case& c : {Case{"lost", 100, "失败", false}, Case{"won", 20, "胜利", true}}) {
        SCOPED_TRACE(c.what);
        place->ResetBattle();  // a fresh boss and empty slots for each case
        Wait(1);
        BossLaneHandler* b = BattleFixture::Boss();
        b->bossCardHolder->Init(Card(301, c.bossHp, 20, 2), true);
        CardHolder* mid = Place(1, Card(101, 100, 10, 1));
        b->Battle();
        Wait(0.1f);
        // A single share of 14.29 is rounded on its own, so the blow is 14.
        EXPECT_EQ(b->bossCardHolder->cardInfo.hp, c.bossHp - 14);
        EXPECT_EQ(mid->cardInfo.hp, 20);  // the empty slots take no blow
        Wait(1.5f);
        EXPECT_FALSE(b->battling);
        // Lost: 100 - 14 - 14 = 72, while two blows of 80 bring the card to 0. Won: 20 - 14 leaves
        // 6, the second blow fells the boss, and the card keeps its 20 because that blow is not
        // answered.
        EXPECT_EQ(b->bossCardHolder->cardInfo.hp, c.won ? 0 : 72);
        EXPECT_EQ(mid->cardInfo.hp, c.won ? 20 : 0);
        EXPECT_FALSE(b->leftPlayerCardHolder || b->rightPlayerCardHolder);
        EXPECT_EQ(b->vs->text, c.vs);
        EXPECT_EQ(b->GetBattleResult(), c.won);
        EXPECT_EQ(Road(), c.won ? Config::battleRoadGreen : Config::battleRoadRed);
    }
}

TEST_F(Boss, ABossFoughtWithEverySlotEmptyIsLostWithoutAnExchange) {
    ReachBoss(0);
    ASSERT_EQ(notes.back(), PNotice::SHOW_FIGHTBTN);
    EXPECT_EQ(PowerShort(), (std::vector<bool>{true, true, true}));
    // The boss keeps its own numbers here; they are read before the fight to show that it was
    // never struck.
    const int bossHp = BattleFixture::Boss()->bossCardHolder->cardInfo.hp;
    EventManager::Instance().EventTrigger(EventName::StartFight);
    Wait(3);
    BossLaneHandler* b = BattleFixture::Boss();
    EXPECT_EQ(gm->gameState, GameState::BattleOver);
    EXPECT_EQ(PowerShort(), (std::vector<bool>{false, false, false})) << "the fight clears the hints";
    EXPECT_EQ(b->bossCardHolder->cardInfo.hp, bossHp);
    // Nothing against a living boss is a plain defeat, unlike equal totals, which leave VS
    // standing.
    EXPECT_EQ(b->vs->text, "失败");
    EXPECT_EQ(Road(), Config::battleRoadRed);
}

TEST_F(Boss, TheRewardedStartAndTheReviveTakeEmptySlots) {
    ReachBoss(0);
    // Marks the copy that Place does not book, so that the revive has a selection to clear.
    D().AddSelectedCard(101, 1);
    CardHolder* right = Place(2, Card(101, 100, 10, 1, 9));
    place->UpdatePlayerCards();
    EXPECT_EQ(right->monsterLv, 2);
    EXPECT_FALSE(BattleFixture::Boss()->leftPlayerCardHolder || BattleFixture::Boss()->midPlayerCardHolder);
    EventManager::Instance().EventTrigger(EventName::StartFight);
    Wait(3);
    ASSERT_EQ(gm->gameState, GameState::BattleOver);
    // The revive starts from the lost fight and returns to the preparation, paying back the one
    // placed card: 0 + 9 = 9.
    gm->RebirthBattle();
    Wait(1);
    BossLaneHandler* b = BattleFixture::Boss();
    EXPECT_EQ(gm->gameState, GameState::BattleReadiness);
    EXPECT_EQ(D().curPower, 9);
    EXPECT_TRUE(D().selectedCards.empty());
    EXPECT_FALSE(b->leftPlayerCardHolder || b->midPlayerCardHolder || b->rightPlayerCardHolder);
    EXPECT_EQ(b->vs->text, "VS");
    EXPECT_EQ(notes.back(), PNotice::SHOW_FIGHTBTN) << "9 power buys no copy of 101 again";
}

}  // namespace
}  // namespace cr
