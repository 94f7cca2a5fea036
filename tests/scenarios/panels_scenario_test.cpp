// The HUD's and the card library's parts of the driver's `state`, and `library show`, on the real
// executable.
#include <gtest/gtest.h>

#include "scenario_run.h"

namespace {

// These are seven commands, answers 0 to 6, so a test's own first command is answer 7. Changing
// their number moves every index used in the tests below.
const char* kPastTutorials =
    "wait 3\nset guide.guide_Game 0\nset guide.guide_Arc1 0\nset guide.guide_Arc4 0\nset guide.guide_Fail 0\n"
    "transition Game\nwait 3\n";

// The pointer leads into the JSON passed in, so that answer must outlive it. An id that is not
// listed gives null.
const nlohmann::json* Item(const nlohmann::json& library, int id) {
    for (const auto& item : library["items"])
        if (item["id"] == id) return &item;
    return nullptr;
}

}  // namespace

TEST(PanelsScenario, TheStateTellsTheHudAndItsFightControls) {
    ScenarioRun run;
    run.Run(std::string(kPastTutorials) + "state\nclick Canvas/0/MenuPanel/StartBtn\nwait 0.5\nstate\n",
            "--channel none");
    ASSERT_EQ(run.status, 0) << run.stderrText;
    // Answer 7 is the state at the menu; the click and the wait are 8 and 9, which puts the state
    // of the running level at 10.
    const auto& before = run.answers.at(7);
    EXPECT_EQ(before["hud"]["shown"], false);
    const auto& hud = run.answers.at(10)["hud"];
    EXPECT_EQ(hud["shown"], true);
    EXPECT_EQ(hud["level"], "第1关");
    EXPECT_EQ(hud["keys"], "0/4");
    EXPECT_EQ(hud["fightPanel"], false);
    EXPECT_EQ(hud["fightButton"]["shown"], false);
    // The paths are told even while the controls are hidden, so a script can know what to click
    // before they appear.
    EXPECT_EQ(hud["fightButton"]["path"], "Canvas/1/GameplayPanel/FinishScenePanel/FightButton");
    EXPECT_EQ(hud["updateAndFight"]["path"], "Canvas/1/GameplayPanel/FinishScenePanel/UpdateAndFightBtn");
}

TEST(PanelsScenario, TheLibraryListsEveryCardAndScrollsOneIntoViewForAClick) {
    ScenarioRun run;
    run.Run(std::string(kPastTutorials) +
                "click Canvas/0/MenuPanel/LeftButtons/KakuBtn\nwait 0.7\nstate\n"  // 8, 9
                "library show 512\nstate\n"                                        // 10, 11
                "library show 999\n"                                               // 12
                "click Canvas/3/KakuPanel/Content/BackBtn\nwait 0.5\nstate\n",     // 13, 14, 15
            "--channel none");
    ASSERT_EQ(run.status, 0) << run.stderrText;
    const auto& open = run.answers.at(9);
    // Stops the test here if the panel did not open, as the items read below would then mean
    // nothing.
    ASSERT_EQ(open["library"]["shown"], true);
    EXPECT_EQ(open["runner"]["gameState"], "Pause");
    EXPECT_TRUE(open["library"]["power"].is_null()) << "no power display from the menu";
    EXPECT_EQ(open["library"]["backBtn"], "Canvas/3/KakuPanel/Content/BackBtn");
    const auto* first = Item(open["library"], 101);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ((*first)["count"], 0);
    EXPECT_EQ((*first)["interactable"], false);
    EXPECT_EQ((*first)["visible"], true);
    EXPECT_EQ((*first)["path"], "Canvas/3/KakuPanel/Content/Scroll/Grid/Card_101");
    // Card 512 must start out of view; otherwise the check after `library show` would pass without
    // any scrolling.
    EXPECT_EQ((*Item(open["library"], 512))["visible"], false);
    EXPECT_EQ(run.answers.at(10)["path"], "Canvas/3/KakuPanel/Content/Scroll/Grid/Card_512");
    const auto& scrolled = run.answers.at(11)["library"];
    EXPECT_EQ((*Item(scrolled, 512))["visible"], true);
    // The first card has left the view, so the list really moved and did not just report 512 as
    // visible.
    EXPECT_EQ((*Item(scrolled, 101))["visible"], false);
    EXPECT_EQ(run.answers.at(12)["ok"], false);
    EXPECT_EQ(run.answers.at(15)["library"]["shown"], false);
    // Opening the library paused the game, and the back button has to return it to the state of
    // the waiting menu.
    EXPECT_EQ(run.answers.at(15)["runner"]["gameState"], "InitCompete");
}
