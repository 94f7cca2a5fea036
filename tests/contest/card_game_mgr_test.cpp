// The contest controller: the stake, the state moves and their notifications, the turn cycle, the slaps
// and the result.
#include "contest/card_game_mgr.h"

#include <algorithm>

#include "contest/card_character_item.h"
#include "contest/card_game_rules.h"
#include "contest_fixture.h"

using cr::CardGameMgr;
using cr::CardGameResult;
using cr::CardGameState;
using cr::CharacterType;
namespace PNotice = cr::PNotice;

namespace {

using Contest = crtest::ContestFixture;

// The recorder is registered before the scene begins, and the fixture has run one frame, so these
// counts cover the controller's own start.
TEST_F(Contest, SceneStartOpensTheChooser) {
    ASSERT_NE(M(), nullptr);
    EXPECT_EQ(M()->state, CardGameState::SELECTED);
    EXPECT_EQ(Count(PNotice::SHOW_CARDSELECTED), 1);
    EXPECT_EQ(Count(PNotice::GAME_INIT_COMPETE), 1);
    EXPECT_EQ(M()->cardData.size(), D().cardDataList.data.size());
}

TEST_F(Contest, StakeCountsComeFromTheContestsOwnCopy) {
    Give(101, 2);
    const cr::CardInfo card = D().GetCardInfo(101);
    CardGameMgr::AddSelectedCard(card);
    CardGameMgr::AddSelectedCard(card);
    // Both copies are staked, which leaves 2 - 2 = 0 in the contest's copy.
    EXPECT_EQ(CardGameMgr::GetCardCount(101), 0);
    EXPECT_EQ(D().GetCardCount(101), 2);  // the save is untouched
    EXPECT_EQ(CardGameMgr::SelectedCards(), 2);
    EXPECT_EQ(CardGameMgr::GetPlayerCardDef(), 2);
    CardGameMgr::RemooveSelectedCard(card);
    EXPECT_EQ(CardGameMgr::GetCardCount(101), 1);
    // Two additions and one removal send one notice each.
    EXPECT_EQ(Count(PNotice::UPDATE_SELECTED_INFO), 3);
    // A card that was never picked gives nothing back.
    Give(102, 1);
    CardGameMgr::RemooveSelectedCard(D().GetCardInfo(102));
    EXPECT_EQ(CardGameMgr::GetCardCount(102), 1);
    EXPECT_EQ(CardGameMgr::SelectedCards(), 1);
}

TEST_F(Contest, UnknownCardIdsCountZeroAndCannotBeSet) {
    EXPECT_EQ(CardGameMgr::GetCardCount(99999), 0);
    // Setting an unknown id must not append an entry, so the size is compared as well as the
    // count.
    const size_t before = M()->cardData.size();
    CardGameMgr::SetCardCount(99999, 5);
    EXPECT_EQ(CardGameMgr::GetCardCount(99999), 0);
    EXPECT_EQ(M()->cardData.size(), before);
}

TEST_F(Contest, StakeCompletesAtTheTiersSizeAndNeverOutsideTiersOneToFour) {
    // The first loop stakes 3 + 4 + 5 + 6 = 18 cards in all, so 20 copies are enough for it.
    Give(101, 20);
    const cr::CardInfo card = D().GetCardInfo(101);
    for (int tier : {1, 2, 3, 4}) {
        D().CardGameMode = tier;
        M()->Game_Ready();
        // A tier completes at tier + 2 cards, so this stops one short: tier 2 has 3 cards here and
        // completes on its fourth.
        for (int i = 0; i < tier + 1; ++i) CardGameMgr::AddSelectedCard(card);
        EXPECT_FALSE(CardGameMgr::SelectedCompleted()) << tier;
        CardGameMgr::AddSelectedCard(card);
        EXPECT_TRUE(CardGameMgr::SelectedCompleted()) << tier;
        // NeedCardCount is one more than the number of cards that completes the stake: 5 for tier
        // 2, which completes at 4.
        EXPECT_EQ(CardGameMgr::NeedCardCount(), tier + 3);
    }
    for (int tier : {0, 5, -3}) {
        D().CardGameMode = tier;
        M()->Game_Ready();
        // Twelve cards are twice the largest real stake, so no count reached on the way completes
        // a tier without rules.
        for (int i = 0; i < 12; ++i) CardGameMgr::AddSelectedCard(card);
        EXPECT_FALSE(CardGameMgr::SelectedCompleted()) << tier;
    }
}

TEST_F(Contest, DoublePressesOfConfirmAndAcceptAreHarmless) {
    D().CardGameMode = 2;
    Give(101, 4);
    for (int i = 0; i < 4; ++i) CardGameMgr::AddSelectedCard(D().GetCardInfo(101));
    M()->Game_Start();  // not yet: ignored
    EXPECT_EQ(M()->state, CardGameState::SELECTED);
    M()->Game_Info();
    // The first call has already left SELECTED, so this one must do nothing; the notice counts of
    // one below depend on it.
    M()->Game_Info();
    EXPECT_EQ(M()->state, CardGameState::OPPONENTINFO);
    Run(0.4f);
    EXPECT_EQ(Count(PNotice::HIDE_CARDSELECTED), 1);
    EXPECT_EQ(Count(PNotice::SHOW_CARDGAMEPLAY), 1);
    EXPECT_EQ(Count(PNotice::SHOW_OPPONENTINFO), 1);
    M()->Game_Start();
    M()->Game_Start();
    // Confirming again after the start must not take the contest back to the opponent's
    // introduction.
    M()->Game_Info();
    EXPECT_EQ(M()->state, CardGameState::PLAYERROUND);
    ASSERT_EQ(M()->opponentCards.size(), 4u);
    std::vector<int> levels;
    for (auto& c : M()->opponentCards) levels.push_back(c.lv);
    EXPECT_EQ(levels, (std::vector<int>{2, 2, 3, 3}));
    EXPECT_EQ(M()->opponentForce, (std::vector<float>{35, 35, 30}));
    // This equals the sum of the opponent's levels: 2 + 2 + 3 + 3 = 10.
    EXPECT_EQ(CardGameMgr::GetOpponentCardDef(), 10);
    Run(0.4f);
    ASSERT_EQ(M()->gameCards.size(), 8u);  // dealt once
    // The player's cards come first in gameCards and the opponent's follow; other tests index the
    // list by this order.
    for (size_t i = 0; i < 8; ++i)
        EXPECT_EQ(M()->gameCards[i].get()->holder, i < 4 ? CharacterType::Player : CharacterType::Opponent);
    EXPECT_EQ(Count(PNotice::HIDE_OPPONENTINFO), 1);
    EXPECT_TRUE(RoundInfos().empty());
    // The round notice comes later than the deal: none has been sent 0.4 seconds after the start,
    // and exactly one has by 1.45.
    Run(1.05f);
    EXPECT_EQ(RoundInfos(), (std::vector<bool>{false}));
}

TEST_F(Contest, CardsLieInTheirSlotsFaceDown) {
    Deal(3, {101, 102, 103, 201, 202});
    Run(0.8f);  // the deal's settle
    auto* player = M()->player.get();
    for (size_t i = 0; i < 5; ++i) {
        auto* card = M()->gameCards[i].get();
        EXPECT_NEAR(glm::distance(card->transform()->position(), player->card_Points[i].get()->position()), 0,
                    1e-3);
        // FRONT is the state of a card that has not been flipped; a successful Flop changes it to
        // REVERSE.
        EXPECT_EQ(card->state, cr::GAMECARD_STATE::FRONT);
    }
}

TEST_F(Contest, OpponentShowsTheBodyOfItsTier) {
    for (int tier = 1; tier <= 4; ++tier) {
        D().CardGameMode = tier;
        // Each pass reuses the same opponent, so Game_Ready must also switch off the body of the
        // tier before.
        M()->Game_Ready();
        auto* o = M()->opponent.get();
        int shown = 0;
        for (size_t i = 0; i < o->body_Items.size(); ++i) {
            bool active = o->body_Items[i].get()->gameObject()->activeSelf();
            shown += active;
            EXPECT_EQ(active, static_cast<int>(i) == tier - 1) << tier;
        }
        EXPECT_EQ(shown, 1);
        EXPECT_EQ(o->animator.get()->gameObject()->name(), cr::contest::RulesForTier(tier)->opponent);
    }
}

TEST_F(Contest, ASlapThatFlipsNothingPassesTheTurnAndSendsNoCount) {
    Deal(1, {101, 102, 103});
    // Force, extra and side bonus add far less than 500, so every chance stays below zero and no
    // card can flip.
    SetBase(-500);
    const int infos = Count(PNotice::UPDATE_CARDGAME_INFO);
    M()->Game_Play(14);
    M()->Game_Play(14);  // a second tap while the first is in flight is ignored
    Run(0.4f + 2 + 0.1f);
    // Each of the 3 + 3 table cards logs one roll per slap, so 12 lines would mean the second tap
    // had counted.
    EXPECT_EQ(FlopLines().size(), 6u);
    // The turn does not pass as soon as the cards land; it changes within the following second.
    EXPECT_EQ(M()->state, CardGameState::PLAYERROUND);
    Run(1);
    EXPECT_EQ(M()->state, CardGameState::OPPONENTROUND);
    EXPECT_EQ(Count(PNotice::UPDATE_CARDGAME_INFO), infos);
    EXPECT_EQ(M()->PlayerCards + M()->OpponentCards, 0);
    EXPECT_EQ(M()->gameCards.size(), 6u);
    // Rounds grows when the opponent's turn ends, so the player's slap alone leaves it at 0.
    EXPECT_EQ(M()->Rounds, 0);
}

TEST_F(Contest, FlippedCardsAllGoToTheSlapperIncludingItsOwn) {
    Deal(2, {101, 102, 103, 104});
    SetBase(500);
    M()->Game_Play(0);
    // The hand takes 0.4 seconds and the flight 2; the last 0.6 lets the flipped cards travel to
    // the player and leave the table.
    Run(0.4f + 2 + 0.6f);
    // The slapper takes its own four cards as well as the opponent's four.
    EXPECT_EQ(M()->PlayerCards, 8);
    EXPECT_EQ(M()->OpponentCards, 0);
    EXPECT_TRUE(M()->gameCards.empty());
    EXPECT_EQ(Count(PNotice::UPDATE_CARDGAME_INFO) - 2, 8);  // one per card taken, after the two of the deal
    Run(0.5f);
    EXPECT_EQ(M()->result, CardGameResult::WIN);
    EXPECT_TRUE(ctx.log().Contains("游戏结束"));
}

TEST_F(Contest, TheOpponentSlapsAfterItsTipAndTheExtraGrowsPerCycle) {
    Deal(1, {101, 102, 103});
    SetBase(-500);
    M()->Game_Play(7);
    Run(3.5f);
    ASSERT_EQ(M()->state, CardGameState::OPPONENTROUND);
    M()->Game_Round();  // the opponent's tip ended
    M()->Game_Round();  // a second call changes nothing
    Run(0.5f);
    // Half a second into its turn the opponent has not slapped, so the log still holds only the
    // player's six rolls.
    EXPECT_EQ(FlopLines().size(), 6u);
    Run(0.45f);
    // Six more lines mean one slap by the opponent; had the repeated Game_Round counted, there
    // would be more.
    ASSERT_EQ(FlopLines().size(), 12u);
    const std::string opponentLine = FlopLines()[6];
    EXPECT_NE(opponentLine.find("%+额外0%)"), std::string::npos) << opponentLine;
    Run(3.1f);
    EXPECT_EQ(M()->state, CardGameState::PLAYERROUND);
    // A cycle is complete once the opponent's turn has ended, and only then does the extra rise
    // from 0 to 1.
    EXPECT_EQ(M()->Rounds, 1);
    EXPECT_FLOAT_EQ(M()->prob_Extra, 1);
    M()->Game_Round();
    EXPECT_EQ(RoundInfos(), (std::vector<bool>{false, false, false, true}));
    M()->Game_Play(14);
    Run(0.5f);
    ASSERT_EQ(FlopLines().size(), 18u);
    // Index 12 opens the third slap with the player's own first card, which earns the side bonus
    // of 7: -500 + 14 + 7 + 1 = -478.
    EXPECT_EQ(FlopLines()[12], "失败，概率-478% (基础-500%+力度14%+阵营7%+额外1%)");
}

TEST_F(Contest, ResultComparesTheCountsWhenTheTableEmpties) {
    struct Case {
        int player, opponent;
        CardGameResult result;
    };
    for (const Case& c : {Case{2, 2, CardGameResult::TIE}, Case{3, 1, CardGameResult::WIN},
                          Case{0, 4, CardGameResult::FAIL}, Case{0, 0, CardGameResult::TIE}}) {
        M()->Game_Ready();
        sent.clear();
        // Game_Ready has left the table empty, so setting a turn state and the counts by hand is
        // enough for Game_Check to end the contest.
        M()->state = CardGameState::OPPONENTROUND;
        M()->PlayerCards = c.player;
        M()->OpponentCards = c.opponent;
        M()->Game_Check();
        Run(1.05f);
        EXPECT_EQ(M()->result, c.result) << c.player << ":" << c.opponent;
        // Exactly two notices may go out, with the play panel hidden before the result is shown.
        ASSERT_EQ(sent.size(), 2u);
        EXPECT_EQ(sent[0].name, PNotice::HIDE_CARDGAMEPLAY);
        EXPECT_EQ(sent[1].name, PNotice::SHOW_CARDRESULT);
        EXPECT_EQ(M()->state, CardGameState::OPPONENTROUND);  // keeps its last turn value
    }
}

TEST_F(Contest, RepeatContestStartsClean) {
    Deal(1, {101, 102, 103});
    M()->Game_Play(7);
    // At 0.6 seconds the hand has come down and the cards are in the air, so steps of the old
    // contest are still pending.
    Run(0.6f);
    M()->Game_Ready();  // from the result screen, while nothing should be left
    EXPECT_EQ(M()->state, CardGameState::SELECTED);
    EXPECT_TRUE(M()->gameCards.empty());
    EXPECT_TRUE(M()->selectedCards.empty());
    EXPECT_TRUE(M()->opponentCards.empty());
    EXPECT_EQ(M()->PlayerCards + M()->OpponentCards, 0);
    // Four seconds outlast what remained of the old turn, so a surviving step would have changed
    // the state by now.
    Run(4);
    EXPECT_EQ(M()->state, CardGameState::SELECTED);  // no step of the old contest ran on
    EXPECT_EQ(ctx.scenes().GetActiveScene().name(), "CardGame");
}

// Leaving at any moment of a turn (the back button loads the arcade): every pending step dies with the
// controller and its cards, and nothing of the contest runs on in the next scene.
TEST_F(Contest, LeavingMidTurnCancelsEveryPendingStep) {
    struct Case {
        const char* moment;
        bool opponentTurn;  // the opponent slaps instead of the player
        float flips;        // every card's base chance
        float leaveAfter;   // seconds after the slap (or the opponent's turn) begins
    };
    const Case cases[] = {
        {"the player's hand rising", false, 500, 0.2f}, {"cards in the air", false, 500, 1.2f},
        {"taken cards on their way", false, 500, 2.6f}, {"the pause before the next tip", false, -500, 3.0f},
        {"the opponent thinking", true, -500, 0.3f},    {"the opponent's cards in the air", true, 500, 1.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moment);
        // The case before ended in the arcade without a controller, so each pass loads the contest
        // scene again and runs a frame to start it.
        ctx.scenes().LoadScene("CardGame");
        Run(1.f / 60);
        sent.clear();
        Deal(4, {101, 102, 103, 104, 105, 106});
        if (c.opponentTurn) {
            // The opponent's turn is set directly, and Game_Round then stands for the end of its
            // tip.
            M()->state = CardGameState::OPPONENTROUND;
            SetBase(c.flips);
            M()->Game_Round();
        } else {
            SetBase(c.flips);
            M()->Game_Play(14);
        }
        Run(c.leaveAfter);
        // Rolls and notices are counted just before leaving; any step that outlived the scene
        // would raise one of them in the five seconds after.
        const size_t lines = FlopLines().size();
        const size_t notices = sent.size();
        ctx.scenes().LoadScene("ArcadeIdle");
        Run(5);
        EXPECT_EQ(CardGameMgr::Instance(), nullptr);
        EXPECT_EQ(ctx.scenes().GetActiveScene().name(), "ArcadeIdle");
        EXPECT_EQ(FlopLines().size(), lines);
        EXPECT_EQ(sent.size(), notices);
        EXPECT_EQ(Count(PNotice::SHOW_CARDRESULT), 0);
        // The static calls must work without a controller: the stake counts as empty and no state
        // matches.
        EXPECT_EQ(CardGameMgr::SelectedCards(), 0);
        EXPECT_FALSE(CardGameMgr::CompareState(CardGameState::PLAYERROUND));
    }
}

class TutorialContest : public crtest::ContestFixture {
protected:
    // Passing true leaves the contest tutorial pending, which the other tests switch off.
    TutorialContest() : ContestFixture(true) {}
};

// SetBase is not used here and the slap asks for force 0, yet every roll logs a force of 100.
// Added to a level's base of 5 to 15, that passes 100, so all eight cards flip.
TEST_F(TutorialContest, FirstSlapFlipsEverythingAndWins) {
    ASSERT_TRUE(cr::GuideManager::Guiding());
    Deal(2, {101, 102, 103, 104});
    M()->Game_Play(0);
    Run(0.4f + 2 + 0.6f);
    EXPECT_EQ(M()->PlayerCards, 8);
    for (const std::string& line : FlopLines()) EXPECT_NE(line.find("力度100%"), std::string::npos) << line;
    Run(0.5f);
    EXPECT_EQ(M()->result, CardGameResult::WIN);
}

}  // namespace
