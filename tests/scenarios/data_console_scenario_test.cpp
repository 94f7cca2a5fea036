/*
 * Runs one script of console commands to its end and then checks the answers by position. Each
 * command gives one answer, counted from 0, so the three `rules` are answers 2, 5 and 7.
 */
#include "scenario_run.h"

using nlohmann::json;

// The debug console: values changed with `set` drive the progression values `rules` reports, and
// `save` stores them at once.
TEST(Scenario, SetFieldsThenRulesAndSave) {
    ScenarioRun run;
    run.Run(
        "wait 0.1\n"
        "set player.Lv 3\n"
        "rules\n"
        "set player.Lv 5\n"
        "set player.attackLv 5\n"
        "rules\n"
        "set player.Lv 75\n"
        "rules\n"
        "set player.Lv nonsense\n"
        "set player.noSuchField 1\n"
        "set guide.GuideArc2 0\n"
        "save\n"
        "prefs\n",
        "--channel none");
    ASSERT_EQ(run.status, 0) << run.stderrText;
    ASSERT_EQ(run.answers.size(), 13u);
    EXPECT_EQ(run.answers[2]["rules"]["cardProbs"], json::parse("[40,45,15,0,0]"));
    EXPECT_EQ(run.answers[5]["rules"]["cardProbs"], json::parse("[65,30,5,0,0]"));
    EXPECT_EQ(run.answers[5]["rules"]["defaultAttack"], 76);
    EXPECT_EQ(run.answers[5]["rules"]["bossSortIdx"], 1);
    EXPECT_EQ(run.answers[7]["rules"]["bossSortIdx"], 15);
    // The refused value must also leave the level alone: the stored Lv below is still 75.
    EXPECT_EQ(run.answers[8]["ok"], false);
    EXPECT_EQ(run.answers[9]["ok"], false);
    auto prefs = run.answers[12]["prefs"];
    // PlayerData is stored as JSON text and needs a second parse, while GuideArc2 is a plain
    // number.
    EXPECT_EQ(json::parse(prefs["PlayerData"].get<std::string>())["Lv"], 75);
    EXPECT_EQ(prefs["GuideArc2"], 0);
}
