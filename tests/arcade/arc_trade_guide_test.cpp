// The first two arcade tutorials at the truck, the card draw and the contest entry: the sell row's hands
// before and after the sale that completes the step, the draw's information card and hands at steps 2
// and 3 with the ten-draw moving the step on, and the contest's introduction read line by line before
// the chosen tier completes the step and says so on the bus.
#include "arcade_trade_fixture.h"
#include "services/guide/guide_manager.h"
#include "shell/bus/event_manager.h"
#include "shell/bus/event_name.h"
#include "shell/panels/game_facade.h"
#include "shell/panels/p_notice.h"

using namespace cr;

namespace {

using ArcTradeGuide = test::ArcadeTrade;

bool On(const eng::Ref<eng::GameObject>& g) {
    return g && g->activeSelf();
}

TEST_F(ArcTradeGuide, TheHandsLeadThroughTheSaleTheDrawAndTheContestEntry) {
    Enter([](ArcDataModel& arc) { arc.prop_Lv1 = 12; });
    auto& guide = *GuideManager::Instance();
    // The guide's director stands in the scene: the tutorial of the first visit runs at its selling step.
    Manager()->guideDirector = Manager();
    guide.guide_Arc1 = true;
    GuideManager::SetGuideIndex(3);
    ASSERT_TRUE(ArcadeIdleManager::ArcGuideRuns());
    StepOn(Truck().sellCollider->transform()->position());
    Wait(0.7f);
    ArcSellItem& one = *SellRows().at(0);
    EXPECT_TRUE(On(one.guided_1) && !On(one.guided_2)) << "the hand points at the sell button";
    ASSERT_TRUE(Press(one.btn_Sell.get()));
    EXPECT_TRUE(!On(one.guided_1) && On(one.guided_2)) << "then at the way out";
    EXPECT_FALSE(guide.guide_Arc1) << "the sale completes the first tutorial";
    EXPECT_EQ(GuideManager::GuideIndex(), 0);
    ASSERT_TRUE(Press(Panel().sellPanel.closeBtn.get()));
    Wait(0.7f);

    // The draw at step 2: the information card and its hand; the ten-draw moves the step to 3.
    guide.guide_Arc1 = true;
    GuideManager::SetGuideIndex(2);
    GameFacade::Send(PNotice::SHOW_CARDDRAW);
    ArcCardDraw& draw = CardDraw();
    EXPECT_TRUE(draw.info->gameObject()->activeSelf());
    EXPECT_FALSE(Enabled(draw.infoCloseBtn)) << "the card's close waits for the card to open";
    EXPECT_TRUE(On(draw.guided_1) && !On(draw.guided_2) && !On(draw.guided_3));
    Wait(0.5f);
    ASSERT_TRUE(Press(draw.infoCloseBtn.get()));
    Wait(0.4f);
    EXPECT_FALSE(draw.info->gameObject()->activeSelf());
    ASSERT_TRUE(Press(draw.btn_Ten.get()));
    EXPECT_EQ(GuideManager::GuideIndex(), 3);
    Wait(2.5f);
    EXPECT_TRUE(!On(draw.guided_1) && On(draw.guided_2) && !On(draw.guided_3)) << "collect the cards";
    ASSERT_TRUE(Press(draw.btn_Cancel.get()));
    EXPECT_TRUE(!On(draw.guided_1) && !On(draw.guided_2) && On(draw.guided_3)) << "then off to the truck";
    ASSERT_TRUE(Press(draw.btn_Close.get()));
    Wait(0.5f);

    // The second visit's tutorial: the contest's introduction, then the chosen tier completes it.
    guide.guide_Arc1 = false;
    guide.guide_Arc2 = true;
    data().playerData.coins = 20;
    OwnCards(5);
    int raised = 0;
    EventManager::Instance().AddEventListener<>(
        EventName::UseCardGame, Listener<>::Bound(&ctx.root(), this, [&raised] { ++raised; }));
    GameFacade::Send(PNotice::SHOW_CARDGAME);
    ArcCardGame& game = CardGame();
    EXPECT_TRUE(game.descMask->gameObject()->activeSelf());
    Wait(1.1f);
    for (const std::string& line : game.descStrs) {
        EXPECT_EQ(game.descText->text(), line);
        EXPECT_FALSE(On(game.guided));
        ASSERT_TRUE(Press(game.nextBtn.get()));
    }
    Wait(0.5f);
    EXPECT_FALSE(game.descMask->gameObject()->activeSelf());
    EXPECT_TRUE(On(game.guided)) << "the hand at the first tier";
    ASSERT_TRUE(Press(game.mode[0].get()));
    EXPECT_FALSE(guide.guide_Arc2);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(DataManager::GetCoins(), 0);
}

}  // namespace
