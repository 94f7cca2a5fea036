// Leaving a scene by any way there is takes the panels shown over it along, so the next scene comes up
// with its own panels only and takes its presses; the contest cannot be entered before the start-up has
// decided where play begins (its own scene change would leave the contest's panel behind).
#include "scenario_run.h"

using nlohmann::json;

namespace {

struct Step {
    const char* commands;  // ending in `state`
    const char* scene;
    std::vector<const char*> shown, gone;
};

void Play(const std::vector<Step>& steps) {
    std::string script;
    for (const Step& s : steps) script += s.commands;
    ScenarioRun run;
    run.Run(script, "--channel none --seed 3");
    ASSERT_EQ(run.status, 0) << run.stderrText;
    for (const json& a : run.answers) EXPECT_EQ(a["ok"], true) << a.dump();
    size_t line = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.commands);
        for (const char* c = s.commands; *c; ++c) line += *c == '\n';
        ASSERT_GE(run.answers.size(), line) << run.stderrText;
        const json& state = run.answers[line - 1];
        EXPECT_EQ(state["scene"], s.scene) << state.dump();
        for (const char* panel : s.shown) EXPECT_TRUE(Has(state["panels"], panel)) << panel << state.dump();
        for (const char* panel : s.gone) EXPECT_FALSE(Has(state["panels"], panel)) << panel << state.dump();
    }
}

}  // namespace

TEST(SceneExitScenario, EveryWayOutOfASceneTakesItsPanelsAlong) {
    Play({
        {"wait 3\ncontest 1\nwait 2\nstate\n", "CardGame", {"CardGamePanel"}, {"MenuPanel", "EnvUI"}},
        // The runner restarted from the contest without its own buttons.
        {"transition Game\nwait 3\nstate\n", "Game", {"MenuPanel", "EnvUI"}, {"CardGamePanel"}},
        // The contest loaded straight from the menu.
        {"transition CardGame\nwait 2\nstate\n", "CardGame", {"CardGamePanel"}, {"MenuPanel", "EnvUI"}},
        {"transition ArcadeIdle\nwait 2\nstate\n", "ArcadeIdle", {}, {"CardGamePanel", "MenuPanel"}},
        {"transition Game\nwait 3\nstate\n", "Game", {"MenuPanel"}, {"CardGamePanel"}},
        // Nothing left over covers the menu: its start button starts the level.
        {"click Canvas/0/MenuPanel/StartBtn\nwait 1\nstate\n", "Game", {"GameplayPanel"}, {"MenuPanel"}},
    });
}

TEST(SceneExitScenario, TheContestWaitsForTheLoadingScreenToGo) {
    ScenarioRun run;
    run.Run(
        "wait 0.1\ncontest 2\ntransition CardGame\nwait 3\nstate\nclick Canvas/0/MenuPanel/StartBtn\n"
        "wait 1\nstate\n",
        "--channel none --seed 3");
    ASSERT_EQ(run.status, 0) << run.stderrText;
    ASSERT_EQ(run.answers.size(), 8u) << run.stderrText;
    EXPECT_EQ(run.answers[1]["error"],
              "the game is still loading; enter the contest once the loading screen has gone");
    EXPECT_EQ(run.answers[2]["error"],
              "the game is still loading; change to CardGame once the loading screen has gone");
    const json& menu = run.answers[4];
    EXPECT_EQ(menu["scene"], "Game");
    EXPECT_EQ(menu["panels"], json::array({"MenuPanel", "EnvUI"})) << menu.dump();
    EXPECT_EQ(run.answers[7]["gameState"], "Running") << run.answers[7].dump();
}
