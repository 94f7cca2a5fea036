// The chest ceremony after a won level, driven through the overlay's buttons as a player would.
#include <algorithm>

#include "chest_fixture.h"
#include "shell/panels/p_notice.h"
#include "shell/panels/view_name.h"

using namespace cr;
using crtest::ChestFixture;

namespace {

// One row of the key rule: the keys held, the chests opened so far, and whether a ceremony should
// follow. The name becomes the suffix of the generated test's name.
struct KeyRuleCase {
    const char* name;
    int keys, chestsOpened;
    bool ceremony;
};

class ChestKeyRule : public ChestFixture, public testing::WithParamInterface<KeyRuleCase> {};

// Without a ceremony the callback must have run by the time Start returns; with one it must not
// have run yet. Both outcomes are checked again after half a second, which catches a delayed
// second call.
TEST_P(ChestKeyRule, RunsTheCeremonyOrCallsBackAtOnce) {
    const KeyRuleCase& c = GetParam();
    Start(c.keys, c.chestsOpened);
    EXPECT_EQ(callbackRuns, c.ceremony ? 0 : 1);
    EXPECT_EQ(Chest().running(), c.ceremony);
    EXPECT_EQ(PanelShown(), c.ceremony);
    EXPECT_EQ(Shown(Chest().root.get()), c.ceremony);
    if (c.ceremony) {
        EXPECT_EQ(Chest().chestAni->currentStateName(), "ChestAnim");
        EXPECT_EQ(Chest().shownModel(), "normal");
        EXPECT_EQ(Host().lastState(), 8);
    }
    Wait(0.5f);
    EXPECT_EQ(callbackRuns, c.ceremony ? 0 : 1) << "the callback ran again";
    EXPECT_EQ(Player().keys, c.keys) << "keys are spent only by the tap";
}

// The rows sit on both sides of each limit. Three keys are too few and four are enough; with four
// keys, 18 opened chests still allow a ceremony and 19 do not. Six keys show that a surplus is
// accepted.
INSTANTIATE_TEST_SUITE_P(
    Chest, ChestKeyRule,
    testing::Values(KeyRuleCase{"ThreeKeys", 3, 0, false}, KeyRuleCase{"FourKeys", 4, 0, true},
                    KeyRuleCase{"EighteenOpened", 4, 18, true}, KeyRuleCase{"NineteenOpened", 4, 19, false},
                    KeyRuleCase{"SixKeys", 6, 0, true}, KeyRuleCase{"NoKeys", 0, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChestFixture, TheChestWaitsForTheTapBeforeAnythingIsSpent) {
    Start(4, 0);
    EXPECT_FALSE(Shown(Panel().tapToUnLock.get())) << "the tap is offered before the chest has landed";
    ASSERT_TRUE(WaitFor([this] { return Shown(Panel().tapToUnLock.get()); }, 5));
    // A speed of zero freezes the animation while the chest waits for the tap.
    EXPECT_EQ(Chest().chestAni->speed, 0.f) << "the chest does not hold still";
    // Idle time alone must change nothing: keys, opened count, claim button and drawn card all
    // stay as they were.
    Wait(3);
    EXPECT_EQ(Player().keys, 4);
    EXPECT_EQ(Player().chestOpenNum, 0);
    EXPECT_FALSE(Shown(Panel().claim.get()));
    EXPECT_EQ(Chest().card.id, 0) << "a reward was drawn before the chest opened";
}

// With 18 opened, this chest is number 19 and the limit is reached. Its claim therefore runs the
// callback and closes the panel in the same call, where an earlier chest's claim would lead on to
// the upgrade offer.
TEST_F(ChestFixture, TheLastChestOfALifetimeMakesNoOfferAndTheClaimLeaves) {
    // Counted before the start, because the check below is about the one card added and not about
    // how many were owned.
    const int before = Cards(3);
    Start(4, 18);
    OpenChest();
    EXPECT_EQ(Player().chestOpenNum, 19);
    EXPECT_EQ(Player().keys, 0);
    EXPECT_EQ(Tasks(EventName::OpenChest), 1);
    EXPECT_EQ(Chest().card.lv, 3);
    EXPECT_EQ(Cards(3), before + 1);
    EXPECT_EQ(D().GetCardCount(Chest().card.id), 1);
    EXPECT_TRUE(Shown(Panel().itemTitle.get()));
    EXPECT_TRUE(WaitFor([this] { return Shown(Chest().chestCard.get()); }, 2));

    Panel().claim->onClick.Invoke();
    EXPECT_EQ(callbackRuns, 1);
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(Tasks(EventName::ClickClaimChest), 1);
    // Longer than the 1.5 s after which an offer would appear, so a wrongly scheduled one would be
    // visible by now.
    Wait(2);
    EXPECT_FALSE(Shown(Panel().oneMoreBtns.get())) << "a 20th chest was offered";
    EXPECT_EQ(callbackRuns, 1);
}

// The tap empties the key count instead of taking the four that are required: 6 goes to 0, not to
// 2.
TEST_F(ChestFixture, SixKeysAreAllSpentByOneChest) {
    Start(6, 0);
    OpenChest();
    EXPECT_EQ(Player().keys, 0);
    EXPECT_EQ(Player().chestOpenNum, 1);
}

// Follows the whole upgrade path: open, claim, wait for the offer, watch the video, open again,
// claim again. The first claim only moves the chest into its transition; the second one leaves.
// Both cards must be kept, one of level 3 and one of level 4.
TEST_F(ChestFixture, TheUpgradeGivesALevelFourCardBesideTheLevelThreeCard) {
    const int level3 = Cards(3), level4 = Cards(4);
    Start(4, 0);
    OpenChest();
    // Saved now because the second draw replaces the chest's current card.
    const int first = Chest().card.id;
    Panel().claim->onClick.Invoke();
    EXPECT_EQ(callbackRuns, 0) << "the first chest's claim left the area";
    EXPECT_EQ(Chest().chestAni->currentStateName(), "ChestTrans");
    EXPECT_FALSE(Shown(Chest().chestCard.get()));
    Wait(1.3f);
    EXPECT_FALSE(Shown(Panel().oneMoreBtns.get())) << "the offer came before its 1.5 s";
    // Together with the 1.3 s above this allows 2.3 s, so the offer is pinned to after 1.3 s and
    // before that end.
    ASSERT_TRUE(WaitFor([this] { return Shown(Panel().oneMoreBtns.get()); }, 1));
    EXPECT_TRUE(Shown(Panel().noThanks.get()));
    EXPECT_TRUE(Shown(Panel().turnOffBtn.get()));

    Panel().oneMoreChest->onClick.Invoke();
    ASSERT_TRUE(Host().videoShowing());
    Wait(1);
    EXPECT_EQ(Chest().chestAni->currentStateName(), "ChestTrans") << "the upgrade ran before the video ended";
    // Counts as a watched video, since the upgrade follows it; CancelVideo in the next test does
    // not.
    Host().SkipVideo();
    EXPECT_FALSE(Shown(Panel().oneMoreBtns.get()));
    EXPECT_FALSE(Shown(Panel().turnOffBtn.get()));
    Wait(0.1f);
    EXPECT_EQ(Chest().chestAni->currentStateName(), "ChestUpgradeAnim");

    // The upgraded chest needs its own tap. It opens although the first chest already used up the
    // keys.
    OpenChest();
    EXPECT_EQ(Chest().shownModel(), "upgraded");
    EXPECT_EQ(Chest().card.lv, 4);
    EXPECT_EQ(Cards(3), level3 + 1);
    EXPECT_EQ(Cards(4), level4 + 1);
    EXPECT_EQ(D().GetCardCount(first), 1);
    EXPECT_EQ(Player().chestOpenNum, 2);
    EXPECT_EQ(Tasks(EventName::OpenChest), 2);

    Panel().claim->onClick.Invoke();
    EXPECT_EQ(callbackRuns, 1) << "the upgraded chest's claim does not leave";
    EXPECT_EQ(Tasks(EventName::ClickClaimChest), 2);
    EXPECT_FALSE(PanelShown());
}

TEST_F(ChestFixture, AnUnwatchedVideoCreditsNothing) {
    Start(4, 0);
    OpenChest();
    Panel().claim->onClick.Invoke();
    ASSERT_TRUE(WaitFor([this] { return Shown(Panel().oneMoreChest.get()); }, 3));
    // Taken after the first chest has opened, so only a card from the cancelled video could change
    // it.
    const int level4 = Cards(4);
    Panel().oneMoreChest->onClick.Invoke();
    Host().CancelVideo();
    // Long enough for a late upgrade to show in the animation, the model, the cards or the opened
    // count.
    Wait(5);
    EXPECT_EQ(Chest().chestAni->currentStateName(), "ChestTrans");
    EXPECT_EQ(Chest().shownModel(), "normal");
    EXPECT_EQ(Cards(4), level4);
    EXPECT_EQ(Player().chestOpenNum, 1);
    EXPECT_TRUE(Shown(Panel().oneMoreBtns.get())) << "the offer went away with the closed video";

    Panel().noThanks->onClick.Invoke();
    EXPECT_EQ(callbackRuns, 1);
    EXPECT_FALSE(PanelShown());
}

TEST_F(ChestFixture, TheCallbackRunsOnceWhateverIsPressedAfterLeaving) {
    Start(4, 0);
    OpenChest();
    Panel().claim->onClick.Invoke();
    ASSERT_TRUE(WaitFor([this] { return Shown(Panel().turnOffBtn.get()); }, 3));
    Panel().turnOffBtn->onClick.Invoke();
    Panel().noThanks->onClick.Invoke();
    auto& bus = EventManager::Instance();
    // These go straight to the bus, past the hidden buttons, so the ceremony must ignore them by
    // its own state once it has ended.
    bus.EventTrigger(EventName::ExitChestPanel);
    bus.EventTrigger(EventName::ClickClaimChest);
    bus.EventTrigger(EventName::ClickTapToUnLock);
    Wait(2);
    EXPECT_EQ(callbackRuns, 1);
    EXPECT_EQ(Player().chestOpenNum, 1) << "a stray tap after leaving opened another chest";
}

TEST_F(ChestFixture, TheRewardDisplayShowsTheDrawnCard) {
    Start(4, 0);
    OpenChest();
    const CardInfo& card = Chest().card;
    EXPECT_EQ(Chest().cardImage->sprite, card.card);
    EXPECT_EQ(Chest().cardSign->sprite, card.sign);
    EXPECT_EQ(Chest().cardName->text, card.name);
    EXPECT_EQ(Chest().cardHp->text, "生命:" + std::to_string(card.hp));
    EXPECT_EQ(Chest().cardAtk->text, "攻击:" + std::to_string(card.atk));
    EXPECT_EQ(Chest().cardDef->text, "防御:" + std::to_string(card.def));
    // The card scales up from small, so the test waits for it to come close to full size instead
    // of reading the scale at once.
    EXPECT_TRUE(WaitFor([this] { return Chest().chestCard->transform()->localScale().x > 0.999f; }, 2));
}

}  // namespace

namespace {

TEST_F(ChestFixture, TheRewardCaptionGrowsInBeforeTheClaimIsOffered) {
    Start(4, 0);
    ASSERT_TRUE(WaitFor([this] { return Shown(Panel().tapToUnLock.get()); }, 5));
    // Taps directly instead of calling OpenChest, to stop at the moment the caption appears, while
    // its scale is still zero.
    Panel().tapToUnLock->onClick.Invoke();
    ASSERT_TRUE(WaitFor([this] { return Shown(Panel().itemTitle.get()); }, 3));
    eng::Transform* title = Panel().itemTitle.get();
    EXPECT_EQ(title->localScale().x, 0.f);
    Wait(0.45f);
    EXPECT_EQ(title->localScale().x, 0.f) << "the caption did not wait its half second";
    // Brings the total to 1.05 s: past the half-second pause and well into the growth, yet before
    // the claim button is due.
    Wait(0.6f);
    EXPECT_GT(title->localScale().x, 0.5f);
    EXPECT_FALSE(Shown(Panel().claim.get())) << "the claim came before the caption had grown";
    EXPECT_TRUE(WaitFor([this] { return Shown(Panel().claim.get()); }, 0.6f));
    EXPECT_NEAR(title->localScale().x, 1.f, 1e-3f);
}

TEST_F(ChestFixture, TheTapToClaimNoticeShowsTheClaimButton) {
    Start(4, 0);
    ASSERT_FALSE(Shown(Panel().claim.get()));
    // Sent before any tap, so the notice alone, not the progress of the ceremony, brings up the
    // button.
    GameFacade::Send(PNotice::SHOW_TAPTOCLAIM);
    EXPECT_TRUE(Shown(Panel().claim.get()));
}

}  // namespace
