// Battle preparation and the lane fights on a real battle place: the set-up of each layout, the hand,
// dragging cards into lanes with the pointer, the fight button, the duels and the results.
#include <gtest/gtest.h>

#include "battle_fixture.h"
#include "data/config.h"
#include "platform/tween/tween.h"

namespace cr {
namespace {

using Battle = crtest::BattleFixture;

// Plays lane battles from preparation to verdict on the fixture's real level. ReachBattle prepares
// a level index with the given card ids, Wait lets time pass, and cards reach a lane either by a
// pointer drag or directly through InitPlayerMonster. Duel tests overwrite both cards' numbers
// with Init and Card, so that the blows can be worked out by hand. Enemies enter one after the
// other, so a test has to wait before it touches enemyCardHolder. A single lane is fought with
// Battle, a whole layout with the StartFight event, and results are read after a further wait.
CardInfo Card(int hp, int atk, int def) {
    CardInfo c;
    c.id = 101;
    c.hp = hp, c.atk = atk, c.def = def;
    return c;
}

TEST_F(Battle, ThreeLaneSetUpBringsThreeEnemiesInTurnAndDealsTheHand) {
    ReachBattle(5, {101, 102, 103, 201});
    EXPECT_EQ(gm->gameState, GameState::BattleReadiness);
    EXPECT_EQ(place->battleType, BattleType::ThreeLine);
    ASSERT_EQ(gm->enemyCards.size(), 3u);
    // Index 5 is level number 6, whose row in the level table is 1, 2, 1: the second enemy is the
    // stronger one.
    EXPECT_EQ(gm->enemyCards[0].lv, 1);
    EXPECT_EQ(gm->enemyCards[1].lv, 2);
    Wait(0.1f);
    EXPECT_TRUE(Lane(place->laneRight)->enemyCardHolder);
    EXPECT_FALSE(Lane(place->laneMid)->enemyCardHolder);  // the next one comes 0.5 s later
    Wait(1.2f);
    // The opening deals from right to left: card 0 right, card 1 middle, card 2 left. The third
    // enemy starts about a second in, so the waits must add up to more than that.
    EXPECT_EQ(Lane(place->laneMid)->enemyCardHolder->cardInfo.id, gm->enemyCards[1].id);
    EXPECT_EQ(Lane(place->laneLeft)->enemyCardHolder->cardInfo.id, gm->enemyCards[2].id);
    // Four slots in a row centred on the holder, 10 ahead of it, each 0.1 higher than the last.
    auto hand = Hand();
    ASSERT_EQ(hand.size(), 4u);
    eng::Transform* h = level->playerCardsHodler.get();
    for (int i = 0; i < 4; ++i) {
        // The sideways offsets come out as -1.05, -0.35, 0.35 and 1.05: 0.7 apart and even about
        // the centre.
        eng::Vector3 expected = h->position() + h->forward() * 10.f + h->right() * ((i - 2) * 0.7f + 0.35f);
        expected.y += 0.1f * i;
        // The parent is the card's place in the hand. The card rests at local position zero under
        // it, which is what going home means in the drag tests.
        EXPECT_NEAR(glm::distance(hand[i]->transform()->parent()->position(), expected), 0, 1e-4);
        EXPECT_EQ(hand[i]->cardInfo.id, D().curCards[i].id);
        EXPECT_FLOAT_EQ(hand[i]->transform()->localScale().x, 0.5f);
    }
}

TEST_F(Battle, FirstLevelFightsInTheMiddleLaneAndTooFewCardsFail) {
    ReachBattle(0, {101, 102});
    EXPECT_EQ(place->battleType, BattleType::OneLine);
    EXPECT_EQ(gm->gameState, GameState::BattleReadiness);
    EXPECT_TRUE(Lane(place->laneMid)->enemyCardHolder);
    // The two cards that were enough for the single lane end the game on index 2 instead of
    // reaching the preparation.
    ReachBattle(2, {101, 102});
    EXPECT_EQ(gm->gameState, GameState::Over);
}

TEST_F(Battle, DraggedCardsFillTheLanesAndDraggingOneOutHidesTheFightButton) {
    ReachBattle(5, {101, 102, 103});
    Wait(1.5f);
    auto hand = Hand();
    LaneHandler* lanes[3] = {Lane(place->laneLeft), Lane(place->laneMid), Lane(place->laneRight)};
    // Kept as a reference because the counter goes on rising with later events; a copy would stay
    // at its first value.
    const int& starts = CountEvent(EventName::StartDragCard);
    for (int i = 0; i < 3; ++i) {
        DragPointer(hand[i]->transform()->position(), SlotPos(lanes[i]));
        EXPECT_EQ(lanes[i]->playerCardHolder.get(), hand[i]) << "lane " << i;
        EXPECT_TRUE(hand[i]->inputIn);
        EXPECT_FALSE(gm->curDragCard);
    }
    EXPECT_EQ(starts, 3);
    // Calling back() on an empty vector is undefined, so the test stops here if no note came.
    ASSERT_FALSE(notes.empty());
    EXPECT_EQ(notes.back(), PNotice::SHOW_FIGHTBTN);
    // The last note shows the button and is the only one of its kind, so neither the first nor the
    // second card brought it up.
    EXPECT_EQ(std::count(notes.begin(), notes.end(), PNotice::SHOW_FIGHTBTN), 1);
    EXPECT_TRUE(lanes[1]->playerHp->gameObject()->activeSelf());
    // Out of the middle lane, dropped beside the deck: the lane is empty and blue, the card goes home.
    DragPointer(SlotPos(lanes[1]), SlotPos(lanes[1]) + eng::Vector3(0, 0, -4));
    EXPECT_FALSE(lanes[1]->playerCardHolder);
    EXPECT_FALSE(lanes[1]->playerHp->gameObject()->activeSelf());
    EXPECT_EQ(lanes[1]->battleRoad->material()->GetColor("_BaseColor"), Config::battleRoadBlue);
    EXPECT_EQ(notes.back(), PNotice::HIDE_FIGHTBTN);
    // The card travels back over a moment; its position is only exact once that movement has
    // ended.
    Wait(0.3f);
    EXPECT_NEAR(glm::length(hand[1]->transform()->localPosition()), 0, 1e-4);
    EXPECT_TRUE(ctx.log().Contains("回复卡片角度"));
}

TEST_F(Battle, DroppingOnAnOccupiedLaneSendsTheCardBack) {
    ReachBattle(5, {101, 102, 103});
    Wait(1.5f);
    auto hand = Hand();
    LaneHandler* mid = Lane(place->laneMid);
    DragPointer(hand[0]->transform()->position(), SlotPos(mid));
    DragPointer(hand[1]->transform()->position(), SlotPos(mid));
    EXPECT_EQ(mid->playerCardHolder.get(), hand[0]);
    // A refused card keeps inputIn false, the mark by which the fight later tells placed cards
    // from idle ones.
    EXPECT_FALSE(hand[1]->inputIn);
    Wait(0.3f);
    EXPECT_NEAR(glm::length(hand[1]->transform()->localPosition()), 0, 1e-4);
}

TEST_F(Battle, InputIsIgnoredWhileRaysAreDisabled) {
    ReachBattle(5, {101, 102, 103});
    Wait(1.5f);
    gm->disableRays = true;
    auto hand = Hand();
    // The same drag fills a lane in the tests above, so the flag alone makes the difference here.
    DragPointer(hand[0]->transform()->position(), SlotPos(Lane(place->laneMid)));
    EXPECT_FALSE(Lane(place->laneMid)->playerCardHolder);
    EXPECT_FALSE(gm->curDragCard);
}

TEST_F(Battle, LaneDuelOfTheHandbookCase) {
    ReachBattle(0, {101, 102});
    Wait(1);
    LaneHandler* mid = Lane(place->laneMid);
    CardHolder* player = Hand()[0];
    player->Init(Card(30, 10, 2), true);
    mid->enemyCardHolder->Init(Card(20, 8, 1), false);
    // The player strikes first: 10 * 10 / (2 * 1 + 3) = 20 fells the enemy. Its answer is 8 * 8 /
    // (2 * 2 + 3) = 9.14, rounded to 9. The player has more than 9 hit points, so the answer still
    // lands and leaves 30 - 9 = 21.
    mid->InitPlayerMonster(player);
    mid->Battle();
    EXPECT_TRUE(mid->battling);
    Wait(2);
    EXPECT_FALSE(mid->battling);
    EXPECT_EQ(player->cardInfo.hp, 21);
    EXPECT_EQ(mid->enemyCardHolder->cardInfo.hp, 0);
    EXPECT_EQ(mid->vs->text, "胜利");
    EXPECT_TRUE(mid->GetBattleResult());
    EXPECT_EQ(mid->battleRoad->material()->GetColor("_BaseColor"), Config::battleRoadGreen);
}

TEST_F(Battle, LaneDuelEndingsAndTheFellingBlow) {
    struct Case {
        CardInfo player, enemy;
        int playerLeft, enemyLeft;
        const char* vs;
    };
    // The felling blow is answered only when the player card survives it; equal hit points are a tie.
    for (const Case& c :
         {Case{Card(9, 10, 0), Card(10, 8, 1), 9, 0, "胜利"},    // 9 <= 9: no counter
          Case{Card(10, 10, 2), Card(20, 8, 1), 1, 0, "胜利"},   // 10 > 9: counter lands
          Case{Card(20, 1, 0), Card(20, 10, 9), 0, 20, "失败"},  // 1/21 rounds to 0
          Case{Card(0, 5, 0), Card(0, 5, 0), 0, 0, "平局"},      // over before a blow
          // Neither card can wound the other: a tie after a few exchanges, more hit points or not.
          Case{Card(30, 0, 0), Card(20, 0, 0), 30, 20, "平局"},
          Case{Card(30, 5, 900), Card(20, 9, 900), 30, 20, "平局"}}) {
        ReachBattle(0, {101, 102});
        Wait(1);
        LaneHandler* mid = Lane(place->laneMid);
        CardHolder* player = Hand()[0];
        player->Init(c.player, true);
        mid->enemyCardHolder->Init(c.enemy, false);
        mid->InitPlayerMonster(player);
        mid->Battle();
        // Longer than for the plain duel, because the stalemates run through several exchanges
        // before they are called a tie.
        Wait(4);
        EXPECT_EQ(player->cardInfo.hp, c.playerLeft) << c.vs;
        EXPECT_EQ(mid->enemyCardHolder->cardInfo.hp, c.enemyLeft) << c.vs;
        EXPECT_EQ(mid->vs->text, c.vs);
        // A tie is no win: only the victory text may go with a true result, and ties share the
        // gray road with defeats.
        EXPECT_EQ(mid->GetBattleResult(), std::string(c.vs) == "胜利");
        if (std::string(c.vs) != "胜利") {
            EXPECT_EQ(mid->battleRoad->material()->GetColor("_BaseColor"), Config::battleRoadGray);
        }
        // The hand place goes together with its card, so that no card of this case is left for the
        // next one's Hand().
        for (auto* card : Hand()) eng::Destroy(card->transform()->parent()->gameObject());
        if (mid->enemyCardHolder) eng::Destroy(mid->enemyCardHolder->gameObject());
        Wait(0.1f);
    }
}

// Sets the three lanes' fights: player hit points against weak enemies, `losers` lanes hopeless.
void StackLanes(crtest::BattleFixture& f, int losers) {
    // Needs at least three cards in the hand and all three enemies in their lanes, since both are
    // used without a check. Callers wait for the entrances first.
    auto hand = f.Hand();
    LaneHandler* lanes[3] = {f.Lane(f.place->laneRight), f.Lane(f.place->laneMid), f.Lane(f.place->laneLeft)};
    for (int i = 0; i < 3; ++i) {
        // A hopeless card hits for 1 / 13, rounded to 0, and takes 400 / 3 = 133. A strong one
        // hits for 2500 / 13 = 192 against 30 hit points and survives the answer of 31.
        hand[i]->Init(i < losers ? Card(5, 1, 0) : Card(100, 50, 5), true);
        lanes[i]->enemyCardHolder->Init(Card(30, 20, 5), false);
        lanes[i]->InitPlayerMonster(hand[i]);
        // A finished drag leaves this flag set. The lanes are filled directly here, so it is set
        // by hand; the fight hides cards without it.
        hand[i]->inputIn = true;
    }
}

TEST_F(Battle, ThreeLaneFightWinsOnTwoLanesAndIsPerfectOnThree) {
    for (int losers : {0, 1, 2}) {
        SCOPED_TRACE(losers);
        ReachBattle(5, {101, 102, 103, 104});
        Wait(1.5f);
        StackLanes(*this, losers);
        // Drops the lines logged so far, so that the verdict searched for below can only come from
        // this round's fight.
        ctx.log().TakeNew();
        EventManager::Instance().EventTrigger(EventName::StartFight);
        EXPECT_EQ(gm->gameState, GameState::Battle);
        ASSERT_EQ(Hand().size(), 4u);
        EXPECT_FALSE(Hand()[3]->gameObject()->activeInHierarchy());  // not in a slot
        Wait(6);
        // Two won lanes out of three are enough. A won fight ends in Over, a lost one in
        // BattleOver.
        EXPECT_EQ(gm->gameState, losers < 2 ? GameState::Over : GameState::BattleOver);
        bool logged = false;
        for (const auto& line : ctx.log().TakeNew())
            logged |= line.text == (losers < 2 ? "战斗胜利" : "战斗失败");
        EXPECT_TRUE(logged);
        for (auto* card : level->playerCardsHodler->gameObject()->GetComponentsInChildren<CardHolder>(true))
            eng::Destroy(card->transform()->parent()->gameObject());
        Wait(0.1f);
    }
}

TEST_F(Battle, OnlyAPerfectThreeLaneWinCountsForTheMission) {
    std::vector<std::string> tasks;
    // Only the address is handed over, as the listener's key; being static, it outlives the test
    // body.
    static const int key = 0;
    EventManager::Instance().AddEventListener<std::string, int>(
        EventName::AchieveTask, Listener<std::string, int>::Bound(
                                    &ctx.root(), &key, [&](std::string t, int) { tasks.push_back(t); }));
    ReachBattle(5, {101, 102, 103});
    Wait(1.5f);
    StackLanes(*this, 1);
    EventManager::Instance().EventTrigger(EventName::StartFight);
    Wait(6);
    EXPECT_EQ(std::count(tasks.begin(), tasks.end(), EventName::PerfectDefeat), 0);
    ReachBattle(6, {101, 102, 103});
    Wait(1.5f);
    // StackLanes needs an enemy in each lane, so every lane gets a new one and a second to bring
    // it in.
    for (auto* lane : {Lane(place->laneRight), Lane(place->laneMid), Lane(place->laneLeft)})
        lane->ResetLane(Card(30, 20, 5));
    Wait(1);
    StackLanes(*this, 0);
    // StartFight is ignored in other states, so the preparation state is set explicitly before the
    // second fight.
    gm->gameState = GameState::BattleReadiness;
    EventManager::Instance().EventTrigger(EventName::StartFight);
    Wait(6);
    // The list is not cleared in between, so the 1 covers both fights and belongs to the perfect
    // one.
    EXPECT_EQ(std::count(tasks.begin(), tasks.end(), EventName::PerfectDefeat), 1);
}

TEST_F(Battle, RewardedStartShowsThePlacedCardsPricesAgainAndKeepsTheirValues) {
    ReachBattle(5, {101, 102, 103});
    Wait(1.5f);
    auto hand = Hand();
    LaneHandler* lanes[3] = {Lane(place->laneLeft), Lane(place->laneMid), Lane(place->laneRight)};
    for (int i = 0; i < 3; ++i) lanes[i]->InitPlayerMonster(hand[i]);
    D().curMoney = hand[2]->cardInfo.price;  // enough for the right card, not for the dearer middle one
    ASSERT_GT(hand[1]->cardInfo.price, hand[2]->cardInfo.price);
    // A copy, not a reference, or the comparison below would hold the card against itself.
    const CardInfo before = hand[1]->cardInfo;
    place->UpdatePlayerCards();
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(hand[i]->costLabelRoot->gameObject()->activeSelf());
        EXPECT_EQ(hand[i]->costText->text, std::to_string(hand[i]->cardInfo.price));
    }
    EXPECT_EQ(hand[1]->costLabelRoot->color, CardHolder::kTagRed);
    // The money equals this price exactly, and that already counts as enough.
    EXPECT_EQ(hand[2]->costLabelRoot->color, CardHolder::kTagGreen);
    EXPECT_EQ(hand[1]->cardInfo.hp, before.hp);
    EXPECT_EQ(hand[1]->cardInfo.atk, before.atk);
    EXPECT_TRUE(lanes[2]->playerHp->gameObject()->activeSelf());
}

TEST_F(Battle, AStrayFightEventOutsidePreparationIsIgnored) {
    ReachBattle(5, {101, 102, 103});
    gm->gameState = GameState::Running;
    EventManager::Instance().EventTrigger(EventName::StartFight);
    EXPECT_EQ(gm->gameState, GameState::Running);
}

TEST_F(Battle, ReviveBringsFreshEnemyCopiesAndLeavesTheTableAlone) {
    ReachBattle(5, {101, 102, 103});
    Wait(1.5f);
    // Copied before the damage below. The hit points live in three places: the table, the battle's
    // enemyCards and the card in the lane. The last two are damaged here, and the revive must take
    // its numbers from neither.
    const std::vector<CardInfo> before = gm->enemyCards;
    const int tableHp = D().FindCardInfo(before[1].id)->hp;
    Lane(place->laneMid)->enemyCardHolder->Hurt(5);
    gm->enemyCards[1].hp = 1;
    place->ResetBattle();
    Wait(1);
    ASSERT_EQ(gm->enemyCards.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(gm->enemyCards[i].id, before[i].id);
        EXPECT_EQ(gm->enemyCards[i].hp, D().FindCardInfo(before[i].id)->hp);
    }
    EXPECT_EQ(D().FindCardInfo(before[1].id)->hp, tableHp);
    // Left gets card 0, middle card 1, right card 2.
    EXPECT_EQ(Lane(place->laneLeft)->enemyCardHolder->cardInfo.id, before[0].id);
    // The revive deals from left to right, the reverse of the opening; the middle lane gets card 1
    // either way.
    EXPECT_EQ(Lane(place->laneMid)->enemyCardHolder->cardInfo.hp, tableHp);
}

}  // namespace
}  // namespace cr
