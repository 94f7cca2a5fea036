// The bot's reading of `state.contest`: the chooser's cards, the buttons usable now (null ones absent),
// the tap point, the meter only while shown, and the result's face-down cards and losses.
#include "autoplay/contest_view.h"

#include <gtest/gtest.h>

#include "autoplay/contest_record.h"

namespace cr::autoplay {
namespace {

using nlohmann::json;

TEST(ContestView, ReadsTheChooserAndTheButtonsUsableNow) {
    // The keys of cardData are strings here because JSON allows no others; the lookup of 203 below
    // shows that the parser turns them into integers.
    const json state = json::parse(R"({
      "state": "SELECTED", "tier": 2, "result": "WIN", "cardData": {"101": 3, "203": 1},
      "panel": {"subPanel": "chooser", "roundTip": "轮到你了",
        "selectCards": [{"id": 101, "available": 3, "path": "G/SelectCard_101/Card", "pickable": true,
                         "visible": true, "point": [300, 900]},
                        {"id": 103, "available": 0, "path": "G/SelectCard_103/Card", "pickable": false}],
        "gridWindow": [60, 200, 1020, 1200],
        "stake": [{"id": 101, "path": "S/0"}], "confirm": null, "close": "P/Close", "tapPoint": null},
      "meter": {"shown": false, "position": 0, "speed": 6, "dir": 1, "yellow": [1, 2], "green": [1, 2]}})");
    const ContestView c = ParseContest(state);
    EXPECT_TRUE(c.shown);
    EXPECT_EQ(c.subPanel, "chooser");
    EXPECT_EQ(c.tier, 2);
    EXPECT_EQ(c.cardData.at(203), 1);
    // ASSERT rather than EXPECT, so that a wrong size ends the test before the indexing below
    // reads past the vector.
    ASSERT_EQ(c.selectCards.size(), 2u);
    EXPECT_TRUE(c.selectCards[0].pickable);
    EXPECT_FALSE(c.selectCards[1].pickable);
    EXPECT_TRUE(c.selectCards[0].visible);
    // Card 103 has no "visible" key at all, so a missing flag has to read as false.
    EXPECT_FALSE(c.selectCards[1].visible);
    EXPECT_EQ(c.selectCards[0].y, 900);
    ASSERT_TRUE(c.gridWindow);
    // The window is a flat array of four numbers, and top is the last of them: 1200 out of [60,
    // 200, 1020, 1200].
    EXPECT_EQ(c.gridWindow->top, 1200);
    // staked is the number of entries in the stake array, not a card id: one entry gives 1.
    EXPECT_EQ(c.staked, 1);
    EXPECT_EQ(c.Button("close"), "P/Close");
    EXPECT_EQ(c.Button("confirm"), "") << "a null button is not usable";
    EXPECT_EQ(c.Button("roundTip"), "") << "the tip's text is no button";
    EXPECT_FALSE(c.tapPoint);
    EXPECT_FALSE(c.meter) << "a hidden meter is not aimed at";
}

TEST(ContestView, ReadsTheTurnAndTheResult) {
    const ContestView turn = ParseContest(json::parse(R"({"state": "PLAY", "panel": {"subPanel": "play",
        "tap": "P/Touched", "tapPoint": [540, 1500]},
        "meter": {"shown": true, "position": 120, "speed": 6, "dir": -1, "yellow": [150, 300], "green": [200, 240]}})"));
    ASSERT_TRUE(turn.tapPoint);
    EXPECT_EQ(turn.tapPoint->second, 1500);
    ASSERT_TRUE(turn.meter);
    EXPECT_EQ(turn.meter->dir, -1);
    EXPECT_EQ(turn.meter->green[1], 240);

    const ContestView result = ParseContest(json::parse(R"({"result": "FAIL", "panel": {"subPanel": "result",
        "rewardCards": [{"path": "R/0", "received": true}, {"path": "R/1", "received": false}, {"path": null, "received": false}],
        "takeCard": false, "lostCards": 2, "leave": "P/Leave"}})"));
    // Of the three cards only R/0 has received set, so the count is 1.
    EXPECT_EQ(result.rewardsReceived, 1);
    // R/0 drops out because it is already received and the third card because its path is null,
    // which leaves R/1.
    EXPECT_EQ(result.rewardCards, std::vector<std::string>{"R/1"})
        << "only face-down cards that take a press";
    EXPECT_EQ(result.lostCards, 2);
    EXPECT_EQ(result.Button("leave"), "P/Leave");
}

TEST(ContestView, OutsideTheContestItIsNotShownAndBadStateIsRefused) {
    // A null state is an ordinary case and gives a view that is not shown, while a value of the
    // wrong type below throws.
    EXPECT_FALSE(ParseContest(json(nullptr)).shown);
    // The json library's own type errors do not derive from std::runtime_error, so the parser has
    // to raise or translate the error itself for this to pass.
    EXPECT_THROW(ParseContest(json::parse(R"({"tier": "two"})")), std::runtime_error);
    EXPECT_THROW(ParseContest(json::parse(R"({"panel": {"tapPoint": ["a", 1]}})")), std::runtime_error);
}

TEST(ContestRecord, TheProgressLineAndTheSummaryEntrySayTheSame) {
    // The fields are filled by position, so reordering the struct would shift these values: 2 is
    // the contest, 3 the tier, 1 and 0 the cards won and lost, 30 the coins, 40 the fee.
    const ContestRecord r{2, 3, "WIN", 1, 0, 30, 9, true, 40};
    EXPECT_EQ(ContestLine(r), "contest 2 (tier 3): WIN, cards +1 -0, coins +30, fee 40, video");
    const auto j = ContestsJson({r});
    ASSERT_EQ(j.size(), 1u);
    EXPECT_EQ(j[0]["tier"], 3);
    EXPECT_EQ(j[0]["cardsTaken"], 1);
    EXPECT_EQ(j[0]["coins"], 30);
    EXPECT_EQ(j[0]["fee"], 40);
}

}  // namespace
}  // namespace cr::autoplay
