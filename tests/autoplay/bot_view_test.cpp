// Reading the state answer: the values a player sees, defaults for what the game does not show yet.
#include "autoplay/bot_view.h"

#include <gtest/gtest.h>

namespace cr::autoplay {
namespace {

// All four parts of the answer are filled in here: the top level, runner, player and video. The
// hand and slots are left out on purpose, which the last check relies on.
TEST(BotView, ReadsTheRunnerThePlayerAndThePanels) {
    auto v = ParseView(nlohmann::json::parse(R"({"scene":"Game","time":12.5,"panels":["CurrencyPanel"],
        "runner":{"gameState":"Running","allowControl":true,"horOffset":-1.25,"distance":40.5,"curMoney":320,
                  "ownerCards":[201,305],
                  "road":[{"kind":"card","id":305,"lv":3,"price":40,"hp":150,"atk":18,"def":5,"ahead":6.5,"from":0.49,"to":2.31}]},
        "player":{"Lv":7,"coins":90,"keys":2},"video":{"pending":true}})"));
    EXPECT_EQ(v.scene, "Game");
    EXPECT_DOUBLE_EQ(v.time, 12.5);
    EXPECT_TRUE(v.HasPanel("CurrencyPanel"));
    EXPECT_FALSE(v.HasPanel("MenuPanel"));
    EXPECT_EQ(v.gameState, "Running");
    EXPECT_TRUE(v.allowControl);
    EXPECT_DOUBLE_EQ(v.horOffset, -1.25);
    EXPECT_EQ(v.curMoney, 320);
    // The list of ids is reduced to its length: [201,305] reads as 2.
    EXPECT_EQ(v.ownerCards, 2);
    ASSERT_EQ(v.road.size(), 1u);
    EXPECT_EQ(v.road[0].kind, "card");
    EXPECT_EQ(v.road[0].price, 40);
    EXPECT_DOUBLE_EQ(v.road[0].to, 2.31);
    EXPECT_TRUE(v.hasPlayer);
    EXPECT_EQ(v.lv, 7);
    EXPECT_EQ(v.keys, 2);
    EXPECT_TRUE(v.videoPending);
    EXPECT_FALSE(v.showsHand) << "no hand listed is not an empty hand";
}

TEST(BotView, TellsAnEmptyHandFromOneNotShown) {
    auto v = ParseView(
        nlohmann::json::parse(R"({"runner":{"hand":[],"slots":[{"lane":"mid","x":540,"y":900}]}})"));
    // An empty array is enough to set the flag, so showsHand has to be read before an empty hand
    // can be taken to mean that no cards are left.
    EXPECT_TRUE(v.showsHand);
    EXPECT_TRUE(v.hand.empty());
    ASSERT_EQ(v.slots.size(), 1u);
    EXPECT_FLOAT_EQ(v.slots[0].y, 900);
}

// All three texts are valid JSON, so the throw comes from ParseView and not from parse. The type
// matters too: the JSON library's own exceptions do not derive from std::runtime_error, so one
// that passed through unconverted would fail these checks.
TEST(BotView, AMalformedAnswerIsRefused) {
    EXPECT_THROW(ParseView(nlohmann::json::parse("[1,2]")), std::runtime_error);
    EXPECT_THROW(ParseView(nlohmann::json::parse(R"({"runner":{"horOffset":"left"}})")), std::runtime_error);
    EXPECT_THROW(ParseView(nlohmann::json::parse(R"({"panels":[3]})")), std::runtime_error);
}

}  // namespace
}  // namespace cr::autoplay
