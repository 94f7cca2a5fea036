// The menu's settings, badge and missions panels through the real executable, pressed only by `click`:
// the sound switched off, the badges looked at, every mission claimed and every tier collected, the
// character it wins worn from the roster; then a restart on the same save finds every choice kept and
// switches the sound back on.
#include "scripted_player.h"

using nlohmann::json;
using namespace flow;

namespace {

// A guide value of 0 marks that tutorial as done. The transition comes after the values are set,
// so the scene is entered with them in place. There is no `state` at the end, so the caller adds
// the command whose answer it wants.
const char* kPastTutorials =
    "wait 1\nset guide.guide_Game 0\nset guide.guide_Arc1 0\nset guide.guide_Arc4 0\nset guide.guide_Fail 0\n"
    "transition Game\nwait 3\n";

// A `click` for a path that may end in a blank (the mission rows' go button).
std::string Quoted(const json& button) {
    // The quotes keep a blank at the end of the path as part of the argument.
    return "click \"" + button["path"].get<std::string>() + "\"\n";
}

// The text searched for means "does not exist". One log line containing it is enough to fail, and
// the line is printed.
void ExpectNoMissingPanel(const json& log) {
    for (auto& line : log["lines"])
        EXPECT_EQ(line["text"].get<std::string>().find("不存在"), std::string::npos) << line;
}

// Null when no tile has the name; otherwise it points into `tiles`, which must outlive the result.
const json* Tile(const json& tiles, const std::string& name) {
    for (auto& t : tiles)
        if (t["name"] == name) return &t;
    return nullptr;
}

// Sound off through the settings window, and back to the menu.
void SoundOff(LivePlay& play) {
    json open = play.Then("click Canvas/0/MenuPanel/SetBtn\nwait 0.6\nstate\n");
    ASSERT_EQ(open["settings"]["shown"], true) << open["panels"];
    EXPECT_EQ(open["gameState"], "Pause");
    EXPECT_EQ(open["settings"]["musicPlaying"], true);
    json off = play.Then(Click(open["settings"]["soundBtn"]) + "state\n");
    // One press has to reach the window's value, the player's record, the music and the icon
    // together.
    EXPECT_EQ(off["settings"]["sound"], 0);
    EXPECT_EQ(off["player"]["sound"], 0);
    EXPECT_EQ(off["settings"]["musicPlaying"], false);
    EXPECT_EQ(off["settings"]["icon"], "SoundIcon/Off");
    json back = play.Then(Click(off["settings"]["backBtn"]) + "wait 0.5\nstate\n");
    EXPECT_EQ(back["settings"]["shown"], false);
    EXPECT_EQ(back["gameState"], "InitCompete");
}

// A failed ASSERT in this helper leaves only the helper, and the test goes on with the missions.
void LookAtBadges(LivePlay& play) {
    json open = play.Then("click Canvas/0/MenuPanel/BadgeBtn\nwait 2.6\nstate\n");
    ASSERT_EQ(open["badges"]["shown"], true);
    ASSERT_EQ(open["badges"]["tiles"].size(), 12u);
    EXPECT_EQ(Tile(open["badges"]["tiles"], "Newcomer")->at("locked"), false);
    EXPECT_EQ(Tile(open["badges"]["tiles"], "Legend")->at("locked"), true);
    ASSERT_EQ(open["badges"]["turnoffBtn"]["interactable"], true);
    json closed = play.Then(Click(open["badges"]["turnoffBtn"]) + "wait 0.5\nstate\n");
    EXPECT_EQ(closed["badges"]["shown"], false);
}

// Every mission made ready, claimed row by row and every tier collected; answers the state after.
json CompleteTheMissions(LivePlay& play) {
    json first = play.Then("click Canvas/0/MenuPanel/LeftButtons/MissionBtn\nwait 0.6\nstate\n");
    // Not an ASSERT, because a fatal assertion needs a function returning void and this one
    // returns the state.
    EXPECT_EQ(first["missions"]["rows"].size(), 5u);
    json gone = play.Then(Quoted(first["missions"]["rows"][0]["goBtn"]) + "wait 0.5\nstate\n");
    EXPECT_EQ(gone["missions"]["shown"], false) << "the go button's path ends in a blank";
    json missions = gone["player"]["currentMissions"];
    // Changes only the local copy, so a mission with a target of 3 gets a progress of 3. The game
    // learns of it through the `set` below.
    for (auto& m : missions) m["currentNum"] = m["targetNum"];
    // `dump()` without an indent writes no line breaks, so the whole array fits in one command. It
    // is set while the panel is closed, and opening the panel then shows rows that can be claimed.
    json open = play.Then("set player.currentMissions " + missions.dump() +
                          "\nclick Canvas/0/MenuPanel/LeftButtons/MissionBtn\nwait 0.6\nstate\n");
    std::string claims;
    for (auto& row : open["missions"]["rows"]) {
        EXPECT_EQ(row["claimBtn"]["interactable"], true) << row;
        claims += Click(row["claimBtn"]);
    }
    json claimed = play.Then(claims + "state\n");
    std::string tiers;
    for (auto& tier : claimed["missions"]["tiers"]) {
        EXPECT_EQ(tier["claimBtn"]["interactable"], true) << tier;
        tiers += Click(tier["claimBtn"]);
    }
    EXPECT_EQ(claimed["missions"]["rewardCharacter"], "Knight");
    // No wait before this state: the caller checks the panel as it stands before it is redrawn.
    return play.Then(tiers + "state\n");
}

void WearTheKnight(LivePlay& play) {
    json roster = play.Then("click Canvas/0/MenuPanel/RightButtons/PlayerListBtn\nwait 3\nstate\n");
    // Needs the missions completed first: the last helper's rewards include this character, which
    // must now be neither locked nor waiting for a mission.
    const json* knight = Tile(roster["roster"]["tiles"], "Knight");
    ASSERT_NE(knight, nullptr);
    EXPECT_EQ(knight->at("lockState"), false);
    EXPECT_EQ(knight->at("mission"), false);
    json worn = play.Then(Click(*knight) + "state\n");
    EXPECT_EQ(worn["player"]["character"], "Knight");
    EXPECT_EQ(Tile(worn["roster"]["tiles"], "Knight")->at("worn"), true);
    play.Then(Click(worn["roster"]["turnOffBtn"]) + "wait 2\n");
}

}  // namespace

TEST(MenuPanelsScenario, SettingsBadgesAndMissionsArePressedThroughAndARestartKeepsEveryChoice) {
    LivePlay play({"--channel", "none", "--seed", "3"});
    json menu = play.Then(std::string(kPastTutorials) + "state\n");
    ASSERT_TRUE(Has(menu["panels"], "MenuPanel")) << menu["panels"];
    const int coins = menu["player"]["coins"];
    SoundOff(play);
    LookAtBadges(play);
    json done = CompleteTheMissions(play);
    // The rewards add up to 240 coins, so a menu that showed 0 must now show 240.
    EXPECT_EQ(done["player"]["coins"], coins + 30 + 50 + 70 + 90);
    for (auto& tier : done["missions"]["tiers"])
        EXPECT_EQ(tier["claimedSign"], true) << "shown before the redraw";
    for (auto& row : done["missions"]["rows"])
        EXPECT_EQ(row["description"], "任务已完成") << "the old set, still";
    // The player's data already holds the new set while the rows still show the old one. This copy
    // is compared again after the restart.
    const json drawn = done["player"]["currentMissions"];
    for (auto& m : drawn) EXPECT_EQ(m["finish"], false) << "a new set";
    play.Then(Click(done["missions"]["turnOffBtn"]) + "wait 0.5\n");
    WearTheKnight(play);
    // Asked for before the game is ended, since only a running game can answer.
    ExpectNoMissingPanel(play.Then("log\n"));
    ASSERT_TRUE(play.End()) << play.game->Stderr();

    // Same data folder but another seed, so a mission set equal to `drawn` points to the save and
    // not to the same random draws repeated.
    LivePlay again({"--channel", "none", "--seed", "4"}, play.folder.dataDir());
    json back = again.Then("wait 3\nstate\n");
    EXPECT_EQ(back["player"]["sound"], 0);
    EXPECT_EQ(back["settings"]["musicPlaying"], false) << "a silent launch";
    EXPECT_EQ(back["player"]["character"], "Knight");
    EXPECT_EQ(back["player"]["currentMissions"], drawn);
    // With the new set, all five tiers are open to be collected again.
    EXPECT_EQ(back["player"]["RewardCollectionStatus"], json::array({false, false, false, false, false}));
    json open = again.Then("click Canvas/0/MenuPanel/SetBtn\nwait 0.6\nstate\n");
    EXPECT_EQ(open["settings"]["icon"], "SoundIcon/Off");
    json on = again.Then(Click(open["settings"]["soundBtn"]) + "wait 0.2\nstate\n");
    EXPECT_EQ(on["settings"]["sound"], 1);
    EXPECT_EQ(on["settings"]["musicPlaying"], true);
    EXPECT_EQ(on["settings"]["music"], "Bgm");
    // `save` goes ahead of `prefs`, so the records are read after the sound was switched back on
    // and saved.
    json prefs = again.Then(Click(on["settings"]["backBtn"]) + "wait 0.5\nsave\nprefs\n");
    const json player = json::parse(prefs["prefs"]["PlayerData"].get<std::string>());
    EXPECT_EQ(player["sound"], 1);
    EXPECT_EQ(player["character"], "Knight");
    const json characters = json::parse(prefs["prefs"]["CharacterList"].get<std::string>());
    bool knight = false;
    // The assignment binds last, so an entry counts only if it has both the name and the open
    // lock.
    for (auto& c : characters["list"]) knight |= c["name"] == "Knight" && c["lockState"] == false;
    EXPECT_TRUE(knight) << characters;
    ExpectNoMissingPanel(again.Then("log\n"));
    ASSERT_TRUE(again.End()) << again.game->Stderr();
}
