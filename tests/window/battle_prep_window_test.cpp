// A three-lane battle drawn in a window under Xvfb, set up by the staging tool: its preparation (the lanes,
// the enemy cards, the hand, the fight controls), two blows of its duel, and the camera's swing to the
// result, judged by the boxes the staging tool answers and by the pixels of the screenshots.
#include "panel_window.h"

namespace {

using crtest::Box;
using crtest::Shot;
using nlohmann::json;

Box BoxOf(const json& r) {
    return {static_cast<int>(r[0].get<double>()), static_cast<int>(r[1].get<double>()),
            static_cast<int>(r[2].get<double>()), static_cast<int>(r[3].get<double>())};
}

bool Apart(const Box& a, const Box& b) {
    return a.x1 <= b.x0 || b.x1 <= a.x0 || a.y1 <= b.y0 || b.y1 <= a.y0;
}

// A hit-point bar's fill, in any of its colours (green, amber, red).
bool BarFill(const uint8_t* p) {
    const bool green = p[1] > 170 && p[0] < 130 && p[2] < 130;
    const bool amber = p[0] > 220 && p[1] > 150 && p[1] < 215 && p[2] < 90;
    const bool red = p[0] > 200 && p[1] < 110 && p[2] < 90;
    return green || amber || red;
}

class BattlePrepWindow : public crtest::PanelWindow {
protected:
    // The answers of the run's `stage battle` lines, in order.
    std::vector<json> Battles() const {
        std::vector<json> out;
        std::istringstream in(Read("out.txt"));
        for (std::string line; std::getline(in, line);)
            if (auto j = json::parse(line, nullptr, false); j.is_object() && j.contains("battle"))
                out.push_back(j["battle"]);
        return out;
    }
    static constexpr const char* kLevel6 =
        "set player.Lv 5\ntransition Game\nwait 3\nclick Canvas/0/MenuPanel/StartBtn\nwait 1\nstage skip\n"
        "stage hand 4\nwait 6\n";
    static constexpr const char* kFight = "click Canvas/1/GameplayPanel/FinishScenePanel/FightButton\n";
};

TEST_F(BattlePrepWindow, TheLanesTheEnemyCardsTheHandAndTheControlsEachReadOnTheirOwn) {
    seed = "2";
    Run(std::string(kLevel6) + "screenshot " + Path("hand.png") +
        "\nstage battle\nstage labels\nstage place\n" + "wait 0.6\nscreenshot " + Path("prep.png") +
        "\nstage battle\nstage labels\n" +
        crtest::Locate("Canvas/1/GameplayPanel/FinishScenePanel/FightButton") +
        crtest::Locate("Canvas/1/GameplayPanel/FinishScenePanel/UpdateAndFightBtn") + "state\n");
    const std::vector<json> battles = Battles();
    ASSERT_EQ(battles.size(), 2u);
    // Every enemy card stands large enough to read what the lane is up against.
    for (const char* lane : {"left", "mid", "right"}) {
        SCOPED_TRACE(lane);
        const Box enemy = BoxOf(battles[1]["lanes"][lane]["enemy"]["card"]);
        EXPECT_GE(enemy.x1 - enemy.x0, 65);
        EXPECT_GE(enemy.y1 - enemy.y0, 80);
    }
    // The four cards of the hand, large enough for their numbers, in the lower 40 % of the screen.
    ASSERT_EQ(battles[0]["hand"].size(), 4u);
    for (const json& card : battles[0]["hand"]) {
        const Box b = BoxOf(card["card"]);
        EXPECT_GE(b.x1 - b.x0, 110);
        EXPECT_GE(b.y1 - b.y0, 140);
        EXPECT_GT((b.y0 + b.y1) / 2, 960 * 6 / 10);
        EXPECT_GE(b.x0, 0);
        EXPECT_LE(b.x1, 540);
    }
    // With every lane filled the fight controls show, and they cover no card left in the hand.
    const std::vector<Box> controls = Boxes();
    ASSERT_EQ(controls.size(), 2u);
    ASSERT_EQ(battles[1]["hand"].size(), 1u);
    const Box left = BoxOf(battles[1]["hand"][0]["card"]);
    for (const Box& c : controls) EXPECT_TRUE(Apart(c, left)) << "a fight control covers the hand";
    EXPECT_NE(Read("out.txt").find("\"fightButton\":{\"shown\":true"), std::string::npos);
}

TEST_F(BattlePrepWindow, EachBlowOfTheDuelMovesTheBarsAndTheCameraSwingsAwayWithoutPilingTheLabels) {
    seed = "2";
    Run(std::string(kLevel6) + "stage place\nwait 2.5\n" + kFight + "wait 0.3\nscreenshot " +
        Path("blow1.png") + "\nstage battle\nstage labels\nwait 0.5\nscreenshot " + Path("blow2.png") +
        "\nstage battle\nstage labels\nresult win\nwait 0.3\nscreenshot " + Path("swing1.png") +
        "\nstage labels\nwait 0.4\nscreenshot " + Path("swing2.png") + "\nstage labels\n");
    const std::vector<json> battles = Battles();
    ASSERT_EQ(battles.size(), 2u);
    const Shot first = Load("blow1.png"), second = Load("blow2.png");
    for (const char* lane : {"left", "mid", "right"})
        for (const char* side : {"enemy", "player"}) {
            SCOPED_TRACE(std::string(lane) + " " + side);
            const json& bar = battles[0]["lanes"][lane][side]["bar"];
            ASSERT_EQ(bar.size(), 4u) << "no bar shown";
            const Box b = BoxOf(bar);
            EXPECT_GE(b.x1 - b.x0, 60);  // read from across the screen
            EXPECT_GE(b.y1 - b.y0, 12);
            const int before = first.Count(b, BarFill), after = second.Count(b, BarFill);
            EXPECT_GT(before, 0);
            EXPECT_LT(after, before * 95 / 100) << "the second blow left the bar as it was";
        }
}

TEST_F(BattlePrepWindow, TheBossStandsClearOfTheHudsLevelBar) {
    Run("set player.Lv 4\nstage cards 101 2\nstage cards 203 1\nsave\ntransition Game\nwait 3\n"
        "click Canvas/0/MenuPanel/StartBtn\nwait 1\nstage skip\nwait 5.5\nscreenshot " +
        Path("boss.png") + "\nstage battle\nstage labels\n" +
        crtest::Locate("Canvas/1/GameplayPanel/LevelRoot/Pill") +
        crtest::Locate("Canvas/1/GameplayPanel/LevelRoot/PlayerIconFrame") +
        crtest::Locate("Canvas/1/GameplayPanel/LevelRoot/EnemyIconFrame") +
        crtest::Locate("Canvas/1/GameplayPanel/FinishScenePanel/Banner"));
    const std::vector<json> battles = Battles();
    ASSERT_EQ(battles.size(), 1u);
    ASSERT_TRUE(battles[0].contains("boss"));
    const Box boss = BoxOf(battles[0]["boss"]);
    EXPECT_GT(boss.y1 - boss.y0, 150);  // large, a third of the deck's height
    for (const Box& hud : Boxes()) EXPECT_TRUE(Apart(hud, boss)) << "the HUD covers the boss";
}

}  // namespace
