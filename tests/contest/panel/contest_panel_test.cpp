// The contest screen inside the whole game: the chooser, the turn flow the player sees, the result
// screen's rewards and losses, unwatched videos, the repeat, and teardowns in the middle of animations.
#include <gtest/gtest.h>

#include "contest/panel/force_item.h"
#include "contest/panel/round_tip_animation.h"
#include "contest/panel/select_card_item.h"
#include "contest/panel/selected_card_item.h"
#include "contest_run.h"
#include "services/reward_card/finish_card_item.h"

using namespace cr;
using cr::test::ContestRun;

namespace {

SelectCardItem* GridCard(ContestRun& run, int id) {
    for (auto& ref : run.view().selectCards)
        if (ref && ref->id == id) return ref.get();
    return nullptr;
}

std::vector<CardInfo> Cards(ContestRun& run, std::initializer_list<int> ids) {
    std::vector<CardInfo> out;
    for (int id : ids) out.push_back(run.data().GetCardInfo(id));
    return out;
}

TEST(ContestChooser, ListsTheCollectionAndFillsTheStakeUpToTheTiersCount) {
    ContestRun run;
    run.Own({{101, 1}, {102, 2}, {201, 1}, {301, 1}});
    run.Enter(2);
    CardGamePanelView& v = run.view();
    ASSERT_TRUE(run.Shown(v.selectPanel.get()));
    EXPECT_EQ(v.selectTitles->text(), "选择4张卡片");
    EXPECT_TRUE(run.Shown(v.cardObj.get()));
    EXPECT_FALSE(run.Shown(v.confirmBtn.get()));
    EXPECT_EQ(run.LastScreen(), 14);
    SelectCardItem* once = GridCard(run, 101);
    SelectCardItem* unowned = GridCard(run, 105);
    ASSERT_TRUE(once && unowned);
    EXPECT_EQ(once->count->text(), "数量：1");
    EXPECT_FALSE(run.Shown(once->mask.get()));
    EXPECT_TRUE(run.Shown(unowned->mask.get()));
    EXPECT_FALSE(unowned->button->IsInteractable());

    // A card owned once is picked once: no copy left, but it is not shown as unowned.
    ASSERT_TRUE(run.PressGridCard(101));
    EXPECT_EQ(once->count->text(), "数量：0");
    EXPECT_FALSE(once->button->IsInteractable());
    EXPECT_FALSE(run.Shown(once->mask.get()));
    EXPECT_TRUE(run.Shown(v.selectedCards[0].get()));
    EXPECT_EQ(v.selectedCards[0]->info.id, 101);
    EXPECT_EQ(v.cardDefValue->text(), "1");
    ASSERT_TRUE(run.PressGridCard(102));
    ASSERT_TRUE(run.PressGridCard(102));
    ASSERT_TRUE(run.PressGridCard(201));
    EXPECT_EQ(v.cardDefValue->text(), "5");
    EXPECT_TRUE(run.Shown(v.confirmBtn.get()));
    EXPECT_FALSE(run.Shown(v.selectedCards[4].get()));

    // With the stake full a grid card does nothing.
    run.PressGridCard(301);
    EXPECT_EQ(CardGameMgr::SelectedCards(), 4);
    EXPECT_EQ(GridCard(run, 301)->tempCount, 1);
    // Taking a slot card back frees its copy and the confirm button goes.
    ASSERT_TRUE(run.Press(v.selectedCards[0]->button.get()));
    EXPECT_EQ(CardGameMgr::SelectedCards(), 3);
    EXPECT_TRUE(once->button->IsInteractable());
    EXPECT_FALSE(run.Shown(v.confirmBtn.get()));
    ASSERT_TRUE(run.PressGridCard(301));
    EXPECT_EQ(v.selectedCards[3]->info.id, 301);
    EXPECT_EQ(v.cardDefValue->text(), "7");
    // The saved collection is untouched by the stake.
    EXPECT_EQ(run.Copies(102), 2);
}

TEST(ContestPlay, TheOpponentCardThenTurnTipsTapAreaAndCounters) {
    ContestRun run;
    run.Own({{101, 2}, {102, 2}, {103, 2}});
    run.Enter(1);
    run.Stake({101, 102, 103});
    CardGamePanelView& v = run.view();
    EXPECT_FALSE(run.Shown(v.selectPanel.get()));
    ASSERT_TRUE(run.Shown(v.infoPanel.get()));
    EXPECT_TRUE(run.Shown(v.gamePanel.get()));
    EXPECT_EQ(v.opponentName->text(), "小李");
    EXPECT_EQ(run.LastScreen(), 2);
    EXPECT_EQ(v.opponentImg->sprite, "Opponent/1");
    EXPECT_TRUE(v.infoBtn->IsInteractable());
    EXPECT_EQ(v.playerDefValue->text(), "3");
    ASSERT_TRUE(run.Press(v.infoBtn.get()));
    run.Wait(0.5f);
    EXPECT_FALSE(run.Shown(v.infoPanel.get()));
    EXPECT_EQ(v.opponentDefValue->text(), "4");  // levels 1, 1, 2
    // The deal, then the player's turn tip; while it plays there is no back button and no tap area.
    for (int i = 0; i < 200 && !run.Shown(v.roundTips.get()); ++i) run.Wait(1.f / 60);
    ASSERT_TRUE(run.Shown(v.roundTips.get()));
    EXPECT_EQ(v.roundTipText->text(), "你的回合");
    EXPECT_FALSE(run.Shown(v.backBtn.get()));
    EXPECT_FALSE(run.Shown(v.playerTouched.get()));
    run.Wait(RoundTipAnimation::kLength + 0.1f);
    EXPECT_FALSE(run.Shown(v.roundTips.get()));
    ASSERT_TRUE(run.Shown(v.playerTouched.get()));
    EXPECT_TRUE(run.Shown(v.backBtn.get()));
    EXPECT_TRUE(run.Shown(v.forceItem.get()));
    // One tap per turn: the tap area goes at once and the opponent's tip follows.
    ASSERT_TRUE(run.Press(v.touched.get()));
    EXPECT_FALSE(run.Shown(v.playerTouched.get()));
    EXPECT_TRUE(run.Shown(v.forceTip.get()));
    for (int i = 0; i < 400 && !(run.Shown(v.roundTips.get()) && v.roundTipText->text() == "对方回合"); ++i)
        run.Wait(1.f / 60);
    EXPECT_EQ(v.roundTipText->text(), "对方回合");
    EXPECT_FALSE(run.Shown(v.backBtn.get()));
    EXPECT_EQ(v.playerCards->text(), std::to_string(run.mgr().PlayerCards));
    EXPECT_EQ(v.opponentCards->text(), std::to_string(run.mgr().OpponentCards));
    // The back button stays hidden through the opponent's whole turn.
    for (int i = 0; i < 600 && !run.mgr().CompareState(CardGameState::PLAYERROUND); ++i) {
        run.Wait(1.f / 60);
        if (run.mgr().CompareState(CardGameState::OPPONENTROUND)) {
            EXPECT_FALSE(run.Shown(v.backBtn.get()));
        }
    }
}

TEST(ContestResult, ALossTakesOneCopyOfEachOfTheFirstStakedCardsByTier) {
    struct Case {
        int tier, lost;
    };
    for (Case c : {Case{1, 1}, Case{2, 1}, Case{3, 2}, Case{4, 3}}) {
        SCOPED_TRACE(c.tier);
        ContestRun run;
        run.Own({{101, 2}, {102, 2}, {103, 2}, {104, 2}, {105, 2}, {106, 2}, {107, 2}});
        run.Enter(c.tier);
        for (int i = 0; i < c.tier + 2; ++i) ASSERT_TRUE(run.PressGridCard(107 - i));
        ASSERT_TRUE(run.Press(run.view().confirmBtn.get()));
        run.Wait(0.9f);
        run.Finish(CardGameResult::FAIL);
        CardGameResultPanel& r = run.result();
        EXPECT_EQ(r.pointText->text(), "获得材料：      1");
        EXPECT_FALSE(run.Shown(r.obj_Multiplier.get()));
        EXPECT_FALSE(run.Shown(r.obj_Cards.get()));
        EXPECT_TRUE(run.Shown(r.obj_TakeBtn.get()));
        const eng::Image* outs[] = {r.outImg_1.get(), r.outImg_2.get(), r.outImg_3.get()};
        for (int i = 0; i < 3; ++i) EXPECT_EQ(run.Shown(outs[i]), i < c.lost) << i;
        EXPECT_EQ(r.outImg_1->sprite, run.data().GetCardInfo(107).card);
        const int points = run.data().arcData.oriPointNum;
        ASSERT_TRUE(run.Press(run.view().cancleBtn.get()));
        run.Wait(1);
        for (int i = 0; i < 7; ++i) EXPECT_EQ(run.Copies(107 - i), i < c.lost ? 1 : 2) << 107 - i;
        EXPECT_EQ(run.data().arcData.oriPointNum, points);  // counted when the screen opened
        EXPECT_EQ(run.ctx.scenes().GetActiveScene().name(), "ArcadeIdle");
    }
}

TEST(ContestResult, AnUnwatchedVideoCreditsNothingAndAWatchedOneDoes) {
    ContestRun run;
    run.Own({{101, 2}, {102, 2}, {103, 2}});
    run.Enter(1);
    run.Stake({101, 102, 103});
    run.Finish(CardGameResult::WIN, Cards(run, {201, 202, 401}));
    CardGameResultPanel& r = run.result();
    CardGamePanelView& v = run.view();
    const int coins = run.data().GetCoins();
    ASSERT_TRUE(run.Shown(r.obj_Multiplier.get()));
    EXPECT_EQ(r.coinsText->text(), "获得金币：      80");
    EXPECT_EQ(r.pointText->text(), "获得材料：      3");
    // The first card is free; the second needs a video, unwatched it stays face down.
    FinishCardItem* first = r.cardRewards[0].get();
    FinishCardItem* second = r.cardRewards[1].get();
    ASSERT_TRUE(run.Press(first->button.get()));
    run.Wait(0.7f);
    EXPECT_TRUE(first->received);
    EXPECT_TRUE(run.Shown(second->video.get()));
    EXPECT_TRUE(run.Shown(r.rewardCancelBtn.get()));
    EXPECT_TRUE(run.Shown(r.rewardReceiveBtn.get()));
    const int before = run.data().GetCardAllCount();
    ASSERT_TRUE(run.Press(second->button.get()));
    ASSERT_TRUE(run.Press(r.rewardReceiveBtn->GetComponent<eng::Button>()));
    run.Wait(0.7f);
    EXPECT_FALSE(second->received);
    EXPECT_EQ(run.data().GetCardAllCount(), before);
    // Watched: the pending take-all turns both remaining cards, the third is the stake's best.
    run.GrantVideo();
    run.Wait(0.7f);
    EXPECT_TRUE(second->received && r.cardRewards[2]->received);
    EXPECT_EQ(r.cardRewards[2]->card.id, 401);
    EXPECT_EQ(run.data().GetCardAllCount(), before + 2);
    EXPECT_FALSE(run.Shown(r.rewardReceiveBtn.get()));
    for (auto& item : r.cardRewards) EXPECT_FALSE(run.Shown(item->video.get()));
    ASSERT_TRUE(run.Press(r.rewardCancelBtn->GetComponent<eng::Button>()));
    run.Wait(0.5f);
    EXPECT_FALSE(run.Shown(r.cardReward.get()));
    // Claim without watching: no coins, the multiplier stays.
    const int videos = run.Videos();
    ASSERT_TRUE(run.Press(v.claimBtn.get()));
    EXPECT_EQ(run.Videos(), videos + 1);
    run.Wait(0.5f);
    EXPECT_EQ(run.data().GetCoins(), coins);
    EXPECT_TRUE(run.Shown(r.obj_Multiplier.get()));
    // A claim watched while the pin shows 5 credits 50; leaving afterwards adds nothing.
    ASSERT_TRUE(run.Press(v.claimBtn.get()));
    r.PausePin();
    r.UpdateMutiNum({0, 0, 90});
    EXPECT_EQ(r.multiplierText->text(), "5X");
    run.GrantVideo();
    EXPECT_EQ(run.data().GetCoins(), coins + 50);
    EXPECT_FALSE(run.Shown(r.obj_Multiplier.get()));
    ASSERT_TRUE(run.Press(v.cancleBtn.get()));
    run.Wait(1);
    EXPECT_EQ(run.data().GetCoins(), coins + 50);
}

TEST(ContestResult, TakeBackAndTheFreeCardsOfferNeedAWatchedVideo) {
    ContestRun run;
    run.Own({{101, 1}, {102, 1}, {103, 1}});
    run.Enter(1);
    run.Stake({101, 102, 103});
    run.Finish(CardGameResult::FAIL);
    CardGameResultPanel& r = run.result();
    CardGamePanelView& v = run.view();
    ASSERT_TRUE(run.Press(r.takeBtn.get()));
    run.Wait(0.6f);
    ASSERT_TRUE(run.Press(r.takeConfirmBtn.get()));
    EXPECT_FALSE(r.takeCard);
    EXPECT_TRUE(run.Shown(r.obj_Outs.get()));
    // Repeat with 3 cards at tier 1 (4 needed) after the loss: the offer, and the loss is settled once.
    ASSERT_TRUE(run.Press(r.takeCancelBtn.get()));
    run.Wait(0.5f);
    ASSERT_TRUE(run.Press(v.retryBtn.get()));
    run.Wait(0.6f);
    EXPECT_EQ(run.Copies(101), 0);
    EXPECT_TRUE(run.Shown(v.rewardPanel.get()));
    EXPECT_EQ(run.data().GetCardAllCount(), 2);
    ASSERT_TRUE(run.Press(v.rewardConfirmBtn.get()));
    run.Wait(0.6f);
    EXPECT_EQ(run.data().GetCardAllCount(), 2);  // not watched
    ASSERT_TRUE(run.Press(v.rewardCloseBtn.get()));
    run.Wait(0.6f);
    EXPECT_FALSE(run.Shown(v.rewardPanel.get()));
    ASSERT_TRUE(run.Press(v.retryBtn.get()));
    run.Wait(0.6f);
    EXPECT_EQ(run.Copies(101), 0);
    EXPECT_EQ(run.Copies(102), 1);
    ASSERT_TRUE(run.Press(v.rewardConfirmBtn.get()));
    run.GrantVideo();
    run.Wait(0.5f);
    EXPECT_EQ(run.data().GetCardAllCount(), 4);
    EXPECT_FALSE(run.Shown(v.rewardPanel.get()));
    // Now the repeat runs: a new contest of the same tier.
    ASSERT_TRUE(run.Press(v.retryBtn.get()));
    run.Wait(0.7f);
    EXPECT_TRUE(run.mgr().CompareState(CardGameState::SELECTED));
    EXPECT_TRUE(run.Shown(v.selectPanel.get()));
    EXPECT_FALSE(run.Shown(v.resultPanel.get()));
}

TEST(ContestResult, AClaimRewardedAfterTheBaseCoinsWereCreditedAddsNothing) {
    ContestRun run;
    run.Own({{101, 2}, {102, 2}, {103, 2}});
    run.Enter(1);
    const int coins = run.data().GetCoins();
    run.Stake({101, 102, 103});
    run.Finish(CardGameResult::WIN, Cards(run, {201, 202, 203}));
    run.TakeFirstCardAndClose();
    // The claim's video is still open when the player leaves: the base coins are paid on leaving, and the
    // reward that arrives afterwards must not pay the multiplied coins on top.
    ASSERT_TRUE(run.Press(run.view().claimBtn.get()));
    ASSERT_TRUE(run.Press(run.view().cancleBtn.get()));
    EXPECT_EQ(run.data().GetCoins(), coins + 10);
    run.GrantVideo();
    run.Wait(1);
    EXPECT_EQ(run.data().GetCoins(), coins + 10);
}

TEST(ContestResult, TakenBackTheLostCardsStay) {
    ContestRun run;
    run.Own({{101, 1}, {102, 1}, {103, 1}, {104, 1}, {105, 1}});
    run.Enter(3);
    run.Stake({101, 102, 103, 104, 105});
    run.Finish(CardGameResult::FAIL);
    CardGameResultPanel& r = run.result();
    ASSERT_TRUE(run.Press(r.takeBtn.get()));
    run.Wait(0.6f);
    ASSERT_TRUE(run.Press(r.takeConfirmBtn.get()));
    run.GrantVideo();
    EXPECT_TRUE(r.takeCard);
    EXPECT_FALSE(run.Shown(r.obj_Outs.get()));
    EXPECT_FALSE(run.Shown(r.obj_TakeBtn.get()));
    run.Wait(0.5f);
    EXPECT_FALSE(run.Shown(r.takeReward.get()));
    ASSERT_TRUE(run.Press(run.view().cancleBtn.get()));
    run.Wait(1);
    EXPECT_EQ(run.data().GetCardAllCount(), 5);
}

TEST(ContestResult, ARepeatAfterAWinCreditsItsCoinsOnceAndATieCreditsNone) {
    ContestRun run;
    run.Own({{101, 2}, {102, 2}, {103, 2}});
    run.Enter(1);
    const int coins = run.data().GetCoins();
    const int points = run.data().arcData.oriPointNum;
    run.Stake({101, 102, 103});
    run.Finish(CardGameResult::WIN, Cards(run, {201, 202, 203}));
    EXPECT_EQ(run.data().arcData.oriPointNum, points + 3);
    run.TakeFirstCardAndClose();
    ASSERT_TRUE(run.Press(run.view().retryBtn.get()));
    run.Wait(0.7f);
    EXPECT_EQ(run.data().GetCoins(), coins + 10);
    EXPECT_TRUE(run.Shown(run.view().selectPanel.get()));
    EXPECT_FALSE(run.Shown(run.view().resultPanel.get()));
    EXPECT_EQ(run.mgr().PlayerCards, 0);
    run.Stake({101, 102, 103});
    run.data().arcData.oriPointNum = ArcDataModel::kMaxCount;
    run.Finish(CardGameResult::TIE);
    EXPECT_EQ(run.data().arcData.oriPointNum, ArcDataModel::kMaxCount) << "stops at what a save holds";
    EXPECT_FALSE(run.Shown(run.result().obj_Coins.get()));
    ASSERT_TRUE(run.Press(run.view().retryBtn.get()));
    run.Wait(0.7f);
    EXPECT_EQ(run.data().GetCoins(), coins + 10);
    EXPECT_TRUE(run.mgr().CompareState(CardGameState::SELECTED));
}

TEST(ContestTutorial, ExplainsThePagesAndKeepsThePlayerInTheContest) {
    ContestRun run(true);
    run.Own({{101, 2}, {102, 2}, {103, 2}});
    run.Enter(1);
    CardGamePanelView& v = run.view();
    ASSERT_TRUE(run.Shown(v.descPanel.get()));
    run.Wait(0.7f);
    EXPECT_EQ(v.descText->text(), "拍卡比赛需要用自己的卡牌参与比赛");
    ASSERT_TRUE(run.Press(v.descNextBtn.get()));
    EXPECT_EQ(v.descText->text(), "参赛使用的卡牌越高级，\n就越不容易被对方拍开");
    ASSERT_TRUE(run.Press(v.descNextBtn.get()));
    ASSERT_TRUE(run.Press(v.descNextBtn.get()));
    run.Wait(0.5f);
    EXPECT_FALSE(run.Shown(v.descPanel.get()));
    // The leave button does nothing while the tutorial runs.
    ASSERT_TRUE(run.Press(v.selelctCloseBtn.get()));
    run.Wait(1);
    EXPECT_EQ(run.ctx.scenes().GetActiveScene().name(), "CardGame");
    run.Stake({101, 102, 103});
    EXPECT_TRUE(run.Shown(v.guide_1.get()) || !run.Shown(v.selectPanel.get()));
    ASSERT_TRUE(run.Press(v.infoBtn.get()));
    run.Wait(0.5f);
    EXPECT_TRUE(run.Shown(v.guide_2.get()));
    EXPECT_TRUE(run.Shown(v.guide_3.get()));
}

TEST(ContestTeardown, LeavingOrClosingInTheMiddleOfAnimationsIsSafe) {
    // The scene goes while the turn tip plays and a slap is in the air.
    {
        ContestRun run;
        run.Own({{101, 2}, {102, 2}, {103, 2}});
        run.Enter(1);
        run.Stake({101, 102, 103});
        ASSERT_TRUE(run.Press(run.view().infoBtn.get()));
        for (int i = 0; i < 200 && !run.Shown(run.view().roundTips.get()); ++i) run.Wait(1.f / 60);
        run.ctx.scenes().LoadScene("ArcadeIdle");
        run.Wait(3);
        EXPECT_EQ(CardGameMgr::Instance(), nullptr);
    }
    // The result screen fading in, its card overlay growing and a claim's video pending, then the scene
    // goes and the video is granted afterwards; and a context torn down mid-fade.
    for (bool grantAfter : {true, false}) {
        ContestRun run;
        run.Own({{101, 2}, {102, 2}, {103, 2}});
        run.Enter(1);
        run.Stake({101, 102, 103});
        run.mgr().opponentCards = Cards(run, {201, 202, 203});
        run.mgr().result = CardGameResult::WIN;
        GameFacade::Send(PNotice::SHOW_CARDRESULT);
        run.Wait(0.55f);
        run.Press(run.view().claimBtn.get());
        run.ctx.scenes().LoadScene("ArcadeIdle");
        run.Wait(0.1f);
        if (grantAfter) run.GrantVideo();
        run.Wait(1);
    }
}

}  // namespace
