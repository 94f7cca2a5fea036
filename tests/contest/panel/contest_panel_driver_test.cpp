// The contest as the driver lists it: a result button counts as usable only while a tap at its centre
// reaches it, so a client that presses what is listed never taps the card overlay by mistake.
#include <gtest/gtest.h>

#include "contest/panel/contest_panel_driver.h"
#include "contest/panel/select_card_item.h"
#include "contest_run.h"

namespace cr::test {
namespace {

TEST(ContestDriverView, ResultButtonsUnderTheCardOverlayAreNotListedUntilItCloses) {
    ContestRun run;
    run.Own({{101, 2}, {102, 2}, {103, 2}});
    run.Enter(1);
    run.Stake({101, 102, 103});
    run.Finish(CardGameResult::WIN, {run.data().GetCardInfo(201), run.data().GetCardInfo(202)});
    run.Wait(1);  // the result's own buttons have scaled in behind the overlay
    CardGamePanelView& v = run.view();
    ASSERT_TRUE(run.Shown(run.result().cardReward.get()));
    ASSERT_TRUE(run.Shown(v.cancleBtn.get()) && v.cancleBtn->IsInteractable());
    auto state = ContestPanelState(v);
    for (const char* key : {"leave", "claim", "retry"}) EXPECT_TRUE(state[key].is_null()) << key << state.dump();
    EXPECT_FALSE(state["rewardCards"][0]["path"].is_null()) << "the overlay's own cards are in front";
    run.TakeFirstCardAndClose();
    state = ContestPanelState(v);
    ASSERT_TRUE(state["leave"].is_string()) << state.dump();
    // What is listed is what a tap reaches: pressing it leaves the contest.
    ASSERT_TRUE(run.Press(v.cancleBtn.get()));
    run.Wait(1.5f);
    EXPECT_EQ(run.ctx.scenes().GetActiveScene().name(), "ArcadeIdle");
}

}  // namespace
}  // namespace cr::test
