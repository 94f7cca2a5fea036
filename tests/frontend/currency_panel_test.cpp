/*
 * Drives the in-level bar through a whole in-process game and checks its money, card and power
 * displays. The tests build a BarRun, trigger bus events where the runner would, step frames with
 * Wait and compare the panel's objects with DataManager. State has to be written before its event:
 * curMoney ahead of a money event, cardBuffed or cardBuffProbs ahead of a pick. The waits are
 * chosen around the flight and count-down times, so changing those timings means changing the
 * waits too.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "../support/game_run.h"
#include "data/data_manager.h"
#include "frontend/currency/currency_panel_mediator.h"
#include "runner/game_manager.h"
#include "runner/level/level_handler.h"
#include "shell/bus/event_manager.h"
#include "shell/bus/event_name.h"
#include "shell/panels/view_name.h"
#include "shell/widgets/ui_particle_burst.h"

using namespace cr;
using cr::test::GameRun;

namespace {

const std::string kBar = "Canvas/1/CurrencyPanel/";

// A run started from the menu on the level `lv`, past every tutorial.
struct BarRun : GameRun {
    // Lv counts from zero, so BarRun(4) plays the fifth level; the saved text is then {"Lv":4}.
    explicit BarRun(int lv)
        : GameRun({{"GuideGame", 0}, {"GuideArc1", 0}, {"GuideArc4", 0}, {"GuideFail", 0}},
                  R"({"Lv":)" + std::to_string(lv) + "}") {
        // The button can be clicked at once because the base constructor has already run 2.5 s, or
        // 150 frames, and built the menu.
        Click("Canvas/0/MenuPanel/StartBtn");
        // The bar's own counting is under test: the runner stands still, picking up nothing on the road.
        if (auto* level = GameManager::Instance()->curLevel.get()) level->runingHolder->IsRunning = false;
    }
    // activeInHierarchy is also false when a parent is off, so a slot inside a hidden bar counts
    // as not active.
    bool Active(const std::string& part) { return At(kBar + part)->activeInHierarchy(); }
    // Reads the number on screen rather than curMoney, which is what lets a test catch a
    // count-down halfway. Text without a leading number gives 0.
    int Money() { return std::atoi(Text(kBar + "Bar/Money/CurrencyText").c_str()); }
    void Pick(const CardInfo& card) {
        EventManager::Instance().EventTrigger<CardInfo>(EventName::GetCurCard, card);
    }
    // Card levels start at 1 and the list at 0: Card(3, 1) is the second card of list entry 2. The
    // copy keeps the expected card unchanged whatever the run does with its own.
    CardInfo Card(int lv, int index = 0) {
        return DataManager::Instance().cardList.list.at(lv - 1).cards.at(index);
    }
};

}  // namespace

TEST(CurrencyPanel, NormalLevelsFillTheSlotsInPickupOrder) {
    BarRun run(1);
    ASSERT_TRUE(run.Shown(ViewName::CurrencyPanel));
    EXPECT_TRUE(run.Active("Bar/Cards"));
    EXPECT_FALSE(run.Active("Bar/Power"));
    auto& data = DataManager::Instance();
    data.cardBuffed = true;  // the hidden bonus is spent: plain flights
    CardInfo first = run.Card(2, 0), second = run.Card(3, 1);
    run.Pick(first);
    EXPECT_TRUE(run.Active("CardRenderer"));
    EXPECT_EQ(run.At(kBar + "CardRenderer")->transform()->localScale().x, 2);
    // The slot must stay empty while the card is in the air; it fills on landing.
    EXPECT_FALSE(run.Active("Bar/Cards/CardContent/Socket0/CardItem0"));
    run.Wait(0.9f);
    EXPECT_FALSE(run.Active("CardRenderer"));
    EXPECT_TRUE(run.Active("Bar/Cards/CardContent/Socket0/CardItem0"));
    EXPECT_EQ(run.Get<eng::Image>(kBar + "Bar/Cards/CardContent/Socket0/CardItem0")->sprite,
              CardFaceSprite(first));
    run.Pick(second);
    run.Wait(0.9f);
    EXPECT_EQ(run.Get<eng::Image>(kBar + "Bar/Cards/CardContent/Socket1/CardItem1")->sprite,
              CardFaceSprite(second));
    ASSERT_EQ(data.curCards.size(), 2u);
    EXPECT_EQ(data.curCards[1].id, second.id);
    // Two picks in quick succession: the first card lands at once, neither record is lost.
    run.Pick(first);
    // 12 frames, too short for the first flight to finish, so the second pick arrives while a card
    // is still flying.
    run.Wait(0.2f);
    run.Pick(second);
    run.Wait(0.9f);
    // Two records from before plus these two; losing the interrupted flight would leave 3.
    EXPECT_EQ(data.curCards.size(), 4u);
}

TEST(CurrencyPanel, BossLevelsShowThePowerCounterAndAddEachCardsPrice) {
    for (int lv : {4, 9}) {
        SCOPED_TRACE(lv);
        BarRun run(lv);
        EXPECT_TRUE(run.Active("Bar/Power"));
        EXPECT_FALSE(run.Active("Bar/Cards"));
        // Without this the hidden bonus could swap the card, and the price compared below would be
        // the wrong one.
        DataManager::Instance().cardBuffed = true;
        CardInfo card = run.Card(2);
        run.Pick(card);
        run.Wait(0.9f);
        EXPECT_EQ(DataManager::Instance().curPower, card.price);
        EXPECT_EQ(run.Text(kBar + "Bar/Power/PowerText"), std::to_string(card.price));
        EXPECT_EQ(DataManager::Instance().curCards.size(), 1u);
    }
}

TEST(CurrencyPanel, HiddenBonusUpgradesOnceAWaitsASecondAndKeepsALevelFiveCard) {
    struct Case {
        int lv;
        int expectLv;
    };
    for (Case c : {Case{2, 3}, Case{5, 5}}) {
        SCOPED_TRACE(c.lv);
        BarRun run(1);
        auto& data = DataManager::Instance();
        // Must be set before the pick, since the roll happens inside it: the log is checked with
        // no frame in between.
        data.cardBuffProbs = {100, 0};  // the bonus is certain
        const CardInfo picked = run.Card(c.lv);
        run.Pick(picked);
        EXPECT_TRUE(run.ctx.log().Contains("隐藏卡Buff触发:100%"));
        // Read afresh on each call, because the sprite is swapped during the wait.
        auto face = [&] { return run.Get<eng::Image>(kBar + "CardRenderer")->sprite; };
        EXPECT_EQ(face(), CardFaceSprite(picked));
        run.Wait(0.4f);  // the new card's face shows after 0.35 s
        // Both sides are booleans: for 2 to 3 the face must have changed, for 5 to 5 it must still
        // be the picked one.
        EXPECT_EQ(face() != CardFaceSprite(picked), c.lv != c.expectLv);
        EXPECT_TRUE(data.cardBuffed);
        EXPECT_TRUE(run.Active("TitleObj"));
        EXPECT_TRUE(run.Active("EffectObj"));
        // Brings the time since the pick to 0.9 s, just short of the second; the next wait makes
        // it 1.1 s, just past it.
        run.Wait(0.5f);
        EXPECT_TRUE(data.curCards.empty()) << "the flight waits a second";
        EXPECT_TRUE(run.Active("EffectObj"));
        run.Wait(0.2f);
        EXPECT_FALSE(run.Active("EffectObj"));  // off when the flight starts
        run.Wait(0.7f);
        ASSERT_EQ(data.curCards.size(), 1u);
        EXPECT_EQ(data.curCards[0].lv, c.expectLv);
        EXPECT_FALSE(run.Active("TitleObj"));
        // Spent for this run.
        run.Pick(run.Card(2));
        // cardBuffProbs still holds 100, so it is cardBuffed that holds the bonus back here.
        EXPECT_FALSE(run.Active("TitleObj"));
        run.Wait(0.9f);
        EXPECT_EQ(data.curCards.size(), 2u);
        EXPECT_EQ(data.curCards[1].lv, 2);
    }
}

TEST(CurrencyPanel, ASecondLossCountsDownFromTheNumberShownThen) {
    BarRun run(1);
    auto& data = DataManager::Instance();
    data.curMoney = 100;
    EventManager::Instance().EventTrigger<int>(EventName::GetMoney, 100);
    EXPECT_EQ(run.Money(), 100);
    data.curMoney = 40;
    EventManager::Instance().EventTrigger<int>(EventName::LossMoney, 60);
    run.Wait(0.3f);
    int midway = run.Money();
    EXPECT_LT(midway, 100);
    EXPECT_GT(midway, 40);
    data.curMoney = 0;
    EventManager::Instance().EventTrigger<int>(EventName::LossMoney, 40);
    // Three frames. With 70 on screen, the text may now read 56 to 70; a count restarted from 100
    // would fail the check.
    run.Wait(0.05f);
    EXPECT_LE(run.Money(), midway);
    EXPECT_GT(run.Money(), midway - 15) << "counts on from the shown number";
    run.Wait(1);
    EXPECT_EQ(run.Money(), 0);
    // A gain stops a count-down and shows the money at once.
    data.curMoney = 30;
    EventManager::Instance().EventTrigger<int>(EventName::LossMoney, 0);
    data.curMoney = 55;
    EventManager::Instance().EventTrigger<int>(EventName::GetMoney, 25);
    // Long enough for a count-down that was not stopped to write over the 55.
    run.Wait(0.5f);
    EXPECT_EQ(run.Money(), 55);
    EXPECT_TRUE(run.Get<UIParticleBurst>(kBar + "Bar/Money/MoneyIcon/MoneySplash")->isPlaying());
}

TEST(CurrencyPanel, ARestartMidFlightLeavesNothingOfTheFlightBehind) {
    BarRun run(1);
    DataManager::Instance().cardBuffProbs = {100, 0};
    run.Pick(run.Card(2));
    // The certain bonus holds the card for a second, so at 0.2 s its flight is still to come.
    run.Wait(0.2f);
    GameManager::Instance()->InitGame();  // resets the run: the pending flight must not crash or revive it
    // Outlasts both the held second and the flight, so a callback left over from the old run would
    // fire within it.
    run.Wait(2);
    EXPECT_TRUE(run.ctx.log().Contains("初始化游戏"));
}
