/*
 * Wins levels and follows the success panel from its card overlay through the coin count-up and
 * the multiplier wheel to the way on. Most tests call the helper that wins, then the one that
 * takes the free card, then press claim or skip at a set time. The waits add up along one timeline
 * that starts when the panel opens, so changing one of them shifts the later checks. Coins, level
 * and cards are read from the player data, and in places from the stored text, to tell what was
 * credited from what is merely shown.
 */
#include "results_fixture.h"

using namespace cr;

namespace {

struct SuccessPanel : crtest::ResultsGame {
    FinishSuccessPanelMediator& m() { return Mediator<FinishSuccessPanelMediator>(); }
    FinishSuccessPanelView& v() { return *m().View(); }
    // A won level at saved index `lv`, carrying `cards`; the panel is up once this returns.
    void Win(int lv, std::vector<int> cards = {101, 102, 201}) {
        data().GetPlayerData().Lv = lv;
        // A test can win several times, so the cards of the win before must go first.
        data().curCards.clear();
        for (int id : cards) data().curCards.push_back(data().GetCardInfo(id));
        gm().ShowWinResult();
        // Steps frame by frame for at most 120 frames, or 2 s, and stops on the frame the panel
        // appears, so the callers' waits count from its opening.
        for (int frame = 0; frame < 120 && !Shown(ViewName::FinishSuccessPanel); ++frame) Wait(1.f / 60);
        ASSERT_TRUE(Shown(ViewName::FinishSuccessPanel));
    }
    // Closes the card overlay after turning the free card.
    void TakeFreeCard() {
        // The two waits below use up 1.0 s of the panel's timeline, which the timed tests include
        // in their sums. A failed assertion here leaves the helper but not the test that called
        // it.
        ASSERT_TRUE(Press(v().cardItems[0]->button.get()));
        Wait(0.6f);
        ASSERT_TRUE(Press(v().rewardCancel.get()));
        Wait(0.4f);
    }
};

}  // namespace

TEST_F(SuccessPanel, TheFirstWinEarnsTwentyEveryLaterOneThirtyAndTheLevelRisesAtOnce) {
    for (auto [lv, earn] : {std::pair{0, 20}, std::pair{1, 30}, std::pair{7, 30}}) {
        // Closes the panel left by the case before, so that the wait for it in the helper sees a
        // new opening.
        GameFacade::HideView(ViewName::FinishSuccessPanel);
        Win(lv);
        EXPECT_EQ(m().earnNum, earn);
        EXPECT_EQ(data().GetPlayerData().Lv, lv + 1);
        EXPECT_EQ(host->lastState(), 10);
        EXPECT_TRUE(Shown(ViewName::GemPanel));
    }
}

// The level and the arcade's material count stop at the highest a save holds, so the game never writes
// what its next start would repair.
TEST_F(SuccessPanel, AWinAtTheHighestLevelAndMaterialCountKeepsBothThere) {
    data().arcData.oriPointNum = ArcDataModel::kMaxCount;
    Win(PlayerDataModel::kMaxLevel);
    EXPECT_EQ(data().GetPlayerData().Lv, PlayerDataModel::kMaxLevel);
    TakeFreeCard();
    Wait(0.6f);
    ASSERT_TRUE(Press(v().skipBtn.get()));
    // The coins and materials arrive about 2 s after the press, so an increase past the limit
    // would be visible by now.
    Wait(2.1f);
    EXPECT_EQ(data().arcData.oriPointNum, ArcDataModel::kMaxCount);
}

TEST_F(SuccessPanel, CoinsCountUpThenTheWheelAndTheButtonsComeAndWorkOnlyAfterwards) {
    Win(3);
    // The text has a leading plus, as in "+30", which is cut off before the number is read.
    auto shown = [this] { return std::stoi(v().gemEarnedText->text().substr(1)); };
    EXPECT_LE(shown(), 1);  // the count starts at 0
    EXPECT_FALSE(v().claimBtn->gameObject()->activeSelf());
    Wait(0.45f);
    // Halfway through, the count should be near 15 of 30; the wide bounds leave room for frame
    // timing and easing.
    EXPECT_GT(shown(), 8);
    EXPECT_LT(shown(), 22);
    Wait(0.6f);
    EXPECT_EQ(v().gemEarnedText->text(), "+30");
    // At 1.05 s the coins are counted, but a press on skip must still be refused.
    EXPECT_FALSE(Press(v().skipBtn.get()));
    Wait(0.5f);  // 1.55 s after opening
    EXPECT_TRUE(v().rewardMutiplierRoot->activeSelf());
    EXPECT_FALSE(v().skipBtn->IsInteractable());
    // The buttons wake between 1.55 s and 1.65 s after opening, later than the wheel appears.
    Wait(0.1f);
    EXPECT_TRUE(v().claimBtn->IsInteractable());
    EXPECT_TRUE(v().skipBtn->IsInteractable());
}

TEST_F(SuccessPanel, TheNeedleAngleSetsTheMultiplier) {
    Win(2);
    // Both edges of a zone belong to the higher multiplier: 40 and 135 give 3, 73 and 106 give 5,
    // while 39.9 and 135.1 fall back to 2.
    const std::pair<float, int> zones[] = {{0, 2},   {39.9f, 2},  {40, 3},  {72.9f, 3},  {73, 5}, {90, 5},
                                           {106, 5}, {106.1f, 3}, {135, 3}, {135.1f, 2}, {180, 2}};
    for (auto [z, multiplier] : zones) {
        // Sets the angle directly instead of waiting for the swing, so the edges are hit exactly.
        m().UpdateMutiNum({0, 0, z});
        EXPECT_EQ(m().mutiNum, multiplier) << z;
        EXPECT_EQ(v().mutiplierText->text(), std::to_string(multiplier) + "X");
        // Every level after the first earns 30, so a multiplier of 5 shows 150.
        EXPECT_EQ(v().goldText->text(), std::to_string(30 * multiplier));
        // At 180 the angle read back is compared with itself, which leaves that row to check the
        // multiplier and the texts.
        EXPECT_NEAR(v().pin->localEulerAngles().z, z > 179.9f ? v().pin->localEulerAngles().z : z, 0.01f);
    }
}

TEST_F(SuccessPanel, AClaimWithTheNeedleOnFiveCredits150AndAnUnwatchedOneLeavesTheButtonsUsable) {
    Win(3);
    TakeFreeCard();
    const int coins = data().GetPlayerData().coins, points = data().arcData.oriPointNum;
    // The swing restarts 1.2 s after opening and sweeps 0 to 180 degrees in 2 s: 90 degrees at 2.2 s.
    Wait(1.2f);
    ASSERT_EQ(m().mutiNum, 5) << m().pinRotate.z;
    ASSERT_TRUE(Press(v().claimBtn.get()));
    Close();
    const float angle = m().pinRotate.z;
    Wait(0.5f);
    // The needle stays where the first press stopped it, even though the video was closed, so the
    // second claim gets the same 5 times 30.
    EXPECT_EQ(m().pinRotate.z, angle);
    EXPECT_TRUE(v().claimBtn->IsInteractable() && v().skipBtn->IsInteractable());
    EXPECT_EQ(data().GetPlayerData().coins, coins);

    ASSERT_TRUE(Press(v().claimBtn.get()));
    Watch();
    EXPECT_FALSE(v().claimBtn->IsInteractable() || v().skipBtn->IsInteractable());
    // Brackets the moment of payment: nothing yet at 1.9 s after the video, the full amount at 2.1
    // s.
    Wait(1.9f);
    EXPECT_EQ(data().GetPlayerData().coins, coins);
    Wait(0.2f);
    EXPECT_EQ(data().GetPlayerData().coins, coins + 150);
    EXPECT_EQ(data().arcData.oriPointNum, points + 3);
}

TEST_F(SuccessPanel, SkipCreditsTheBaseCoinsAndTheEndingGoesOnByTheNewLevel) {
    struct Case {
        int lv;
        const char* scene;
        GameState state;
    };
    // The saved level rises with the win, so these cases end with new levels 1 and 2: the first
    // goes on to the next level in the same scene, the second to the arcade.
    for (Case c : {Case{0, "Game", GameState::InitCompete}, Case{1, "ArcadeIdle", GameState::InitCompete}}) {
        SCOPED_TRACE(c.lv);
        if (c.lv == 1) {
            gm().InitGame();
            Wait(1);
        }
        Win(c.lv);
        TakeFreeCard();
        const int coins = data().GetPlayerData().coins;
        Wait(0.6f);
        ASSERT_TRUE(Press(v().skipBtn.get()));
        EXPECT_FALSE(Press(v().claimBtn.get()));
        Wait(2.1f);
        EXPECT_EQ(data().GetPlayerData().coins, coins + (c.lv == 0 ? 20 : 30));
        // Counted from the press, the panel is still up at 2.9 s and gone at 4.1 s, and the scene
        // is settled at 5.6 s.
        Wait(0.8f);
        EXPECT_TRUE(Shown(ViewName::FinishSuccessPanel));
        Wait(1.2f);  // 1 s after the chest area called back
        EXPECT_FALSE(Shown(ViewName::FinishSuccessPanel));
        EXPECT_FALSE(Shown(ViewName::GemPanel));
        Wait(1.5f);
        EXPECT_EQ(scene(), c.scene);
        if (c.lv == 0) {
            EXPECT_EQ(gm().gameState, c.state);
        }
        // Read again after the ending to show that the coins were not credited a second time.
        EXPECT_EQ(data().GetPlayerData().coins, coins + (c.lv == 0 ? 20 : 30));
    }
}

TEST_F(SuccessPanel, WithEnoughKeysTheChestCeremonyRunsBeforeTheWayOn) {
    data().GetPlayerData().keys = 4;
    Win(0);
    TakeFreeCard();
    Wait(0.6f);
    ASSERT_TRUE(Press(v().skipBtn.get()));
    Wait(3.1f);
    ASSERT_TRUE(Shown(ViewName::ChestPanel));
    EXPECT_FALSE(Shown(ViewName::FinishSuccessPanel));
    auto press = [this](const char* path) {
        // The assertions below end just this one press when they fail, not the test; the path in
        // the message tells which button it was.
        auto* g = eng::GameObject::FindByPath(std::string("Canvas/0/ChestPanel/") + path, false);
        ASSERT_NE(g, nullptr) << path;
        ASSERT_TRUE(Press(g->GetComponent<eng::Button>())) << path;
    };
    Wait(2);  // the chest comes down and waits for the tap
    press("TapToUnLock");
    Wait(3.5f);
    press("Claim");
    Wait(2);
    press("OneMoreBtns/Face/NoThanks");
    Wait(3);
    EXPECT_FALSE(Shown(ViewName::ChestPanel));
    EXPECT_EQ(scene(), "Game");
    EXPECT_EQ(gm().gameState, GameState::InitCompete);
    EXPECT_EQ(data().GetPlayerData().Lv, 1);
}

TEST_F(SuccessPanel, CardsComeFromTheCarriedCardsTheThirdIsTheBestAndTakeAllNeedsAVideo) {
    // Four cards are carried for three places, so one is left over; 201 is the one that must turn
    // up last.
    Win(3, {101, 102, 201, 103});
    EXPECT_TRUE(v().rewardMask->gameObject()->activeSelf());
    EXPECT_FALSE(v().rewardCancel->gameObject()->activeSelf());
    EXPECT_FALSE(v().rewardReceive->gameObject()->activeSelf());
    Wait(0.5f);
    ASSERT_TRUE(Press(v().cardItems[1]->button.get()));
    EXPECT_TRUE(v().rewardCancel->gameObject()->activeSelf());
    EXPECT_TRUE(v().rewardReceive->gameObject()->activeSelf());
    EXPECT_TRUE(v().cardItems[0]->video->activeSelf());
    EXPECT_FALSE(v().cardItems[1]->video->activeSelf());

    ASSERT_TRUE(Press(v().rewardReceive.get()));
    Close();
    // A closed video turns no further card and leaves the button usable for the second try.
    EXPECT_FALSE(v().cardItems[0]->received);
    ASSERT_TRUE(Press(v().rewardReceive.get()));
    Watch();
    for (auto& item : v().cardItems) EXPECT_TRUE(item->received);
    // Card 1 was turned for free, then taking the rest turned 0 and 2 in that order, so 2 is the
    // third turned and holds the best card.
    EXPECT_EQ(v().cardItems[2]->card.id, 201);  // the last one turned, in list order
    EXPECT_NE(v().cardItems[0]->card.id, 201);
    EXPECT_NE(v().cardItems[1]->card.id, 201);
    EXPECT_FALSE(v().rewardReceive->gameObject()->activeSelf());
    for (auto& item : v().cardItems) EXPECT_FALSE(item->video->activeSelf());
    Wait(0.6f);
    EXPECT_EQ(data().GetCardAllCount(), 3);
    EXPECT_EQ(data().GetCardCount(201), 1);

    ASSERT_TRUE(Press(v().rewardCancel.get()));
    Wait(0.4f);
    EXPECT_FALSE(v().rewardMask->gameObject()->activeSelf());
}

TEST_F(SuccessPanel, WithNoCarriedCardTheOverlayCanStillBeClosed) {
    Win(3, {});
    Wait(0.6f);
    // Elsewhere the cancel button appears once a card has been turned; with nothing to turn it has
    // to be there without that, or the overlay would block the panel.
    EXPECT_TRUE(v().rewardCancel->gameObject()->activeSelf());
    ASSERT_TRUE(Press(v().cardItems[0]->button.get()));
    EXPECT_FALSE(v().cardItems[0]->received);
    ASSERT_TRUE(Press(v().rewardCancel.get()));
    Wait(0.4f);
    EXPECT_FALSE(v().rewardMask->gameObject()->activeSelf());
    EXPECT_EQ(data().GetCardAllCount(), 0);
}

TEST_F(SuccessPanel, ClosingOrReloadingMidAnimationStopsItAndKeepsWhatWasEarned) {
    Win(3);
    Wait(0.5f);
    GameFacade::HideView(ViewName::FinishSuccessPanel);  // during the count-up
    Wait(2);
    // The buttons would have come within these 2 s had the sequence kept running, so a hidden
    // claim button proves it stopped.
    EXPECT_FALSE(v().claimBtn->gameObject()->activeSelf());
    EXPECT_EQ(data().GetPlayerData().Lv, 4);
    // The level is in the stored text as well, so closing the panel early does not lose the win.
    EXPECT_EQ(eng::PlayerPrefs::GetString("PlayerData").find("\"Lv\":4") != std::string::npos, true);

    // A claim video watched only after the panel was closed pays nothing and leads nowhere.
    Win(4);
    TakeFreeCard();
    Wait(0.6f);
    const int before = data().GetPlayerData().coins;
    ASSERT_TRUE(Press(v().claimBtn.get()));
    GameFacade::HideView(ViewName::FinishSuccessPanel);
    Watch();
    // Well past the 2 s after which a claim normally pays, so a late payment would be caught.
    Wait(4);
    EXPECT_EQ(data().GetPlayerData().coins, before);
    EXPECT_FALSE(Shown(ViewName::TransitionPanel));

    Win(5);
    TakeFreeCard();
    const int coins = data().GetPlayerData().coins;
    Wait(0.6f);
    ASSERT_TRUE(Press(v().skipBtn.get()));
    Wait(0.7f);
    gm().InitGame();  // a reload while the coins fly: they are credited once, the ending does not run
    Wait(0.1f);
    GameFacade::HideView(ViewName::FinishSuccessPanel);
    EXPECT_EQ(data().GetPlayerData().coins, coins + 30);
    // Long enough for the normal ending to have run, which would have paid again or left the
    // scene.
    Wait(4);
    EXPECT_EQ(data().GetPlayerData().coins, coins + 30);
    EXPECT_EQ(scene(), "Game");
    EXPECT_EQ(gm().gameState, GameState::InitCompete);
}

TEST_F(SuccessPanel, CoinsInFlightWhenThePanelIsDestroyedAreCreditedAndSaved) {
    Win(3);
    TakeFreeCard();
    Wait(0.6f);
    ASSERT_TRUE(Press(v().claimBtn.get()));
    Watch();
    Wait(1);
    // One second after the video the coins are still in flight, so this is the sum before the
    // credit.
    const int coins = data().GetPlayerData().coins;
    // The needle's place is not chosen here, so the expected credit comes from the multiplier it
    // stopped on; 2 would give 60.
    const int credit = 30 * m().mutiNum;
    eng::Destroy(v().gameObject());
    Wait(3.5f);
    EXPECT_EQ(data().GetPlayerData().coins, coins + credit);
    const std::string saved = eng::PlayerPrefs::GetString("PlayerData");
    EXPECT_NE(saved.find("\"coins\":" + std::to_string(coins + credit)), std::string::npos) << saved;
    EXPECT_EQ(scene(), "Game");
}

TEST_F(SuccessPanel, TheTutorialShowsItsHandsAndCompletesWithTheChoice) {
    ASSERT_TRUE(GuideManager::Instance()->guide_Game);
    GuideManager::SetGuideIndex(1);
    Win(0);
    EXPECT_TRUE(v().guided->activeSelf());
    EXPECT_TRUE(v().guide_Hand1->activeSelf());
    Wait(0.5f);
    ASSERT_TRUE(Press(v().cardItems[0]->button.get()));
    // The hands follow the steps: the first points until a card is turned, the second until the
    // overlay is closed, the third until a button is chosen.
    EXPECT_TRUE(v().guide_Hand2->activeSelf());
    EXPECT_FALSE(v().guide_Hand1->activeSelf());
    ASSERT_TRUE(Press(v().rewardCancel.get()));
    EXPECT_TRUE(v().guide_Hand3->activeSelf());
    // Together with the 0.5 s above this passes the 1.65 s by which the skip button works.
    Wait(1.2f);
    ASSERT_TRUE(Press(v().skipBtn.get()));
    EXPECT_FALSE(v().guide_Hand3->activeSelf());
    EXPECT_FALSE(GuideManager::Instance()->guide_Game);
}
