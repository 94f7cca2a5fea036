// Whole levels played through the real executable as a player plays them, with a fixed seed: the road run,
// the cards dragged into the lanes at the points the state gives, the HUD's fight button pressed, and the
// result panels answered by their buttons. A headless run is deterministic for a seed and takes a fraction
// of a second, so each step replays the script so far and reads the next paths and points from its state.
#include <memory>

#include "scenario_run.h"

using nlohmann::json;

namespace {

// A script grown step by step, each step replayed from the same prepared save.
struct Replay {
    explicit Replay(std::string runArgs) : args(std::move(runArgs)) {}
    std::string args;
    std::string script;
    std::filesystem::path save;  // copied into every run's data folder when not empty
    std::unique_ptr<ScenarioRun> last;

    // Appends `more`, runs the whole script and answers the last answer (a failed one fails the test).
    json Then(const std::string& more) {
        script += more;
        last = std::make_unique<ScenarioRun>();
        if (!save.empty())
            std::filesystem::copy(save, last->dataDir(), std::filesystem::copy_options::recursive);
        last->Run(script, args);
        EXPECT_EQ(last->status, 0) << last->stderrText;
        for (auto& a : last->answers) EXPECT_EQ(a["ok"], true) << a.dump();
        return last->answers.empty() ? json() : last->answers.back();
    }
};

std::string Pointer(const char* kind, double x, double y) {
    return std::string("pointer ") + kind + " " + std::to_string(x) + " " + std::to_string(y) + "\n";
}

// A finger's drag from a card of the hand to a lane's slot, in a few moves.
std::string Drag(const json& from, const json& to) {
    const double x0 = from["x"], y0 = from["y"], x1 = to["x"], y1 = to["y"];
    std::string s = Pointer("down", x0, y0) + "wait 0.05\n";
    for (int i = 1; i <= 4; ++i)
        s += Pointer("move", x0 + (x1 - x0) * i / 4, y0 + (y1 - y0) * i / 4) + "wait 0.05\n";
    return s + "wait 0.3\n" + Pointer("up", x1, y1) + "wait 0.1\n";
}

std::string Click(const json& button) {
    return "click " + button["path"].get<std::string>() + "\n";
}

// The first level's road with seed 5: right through the first cards, left round the obstacle.
const char* kFirstRoad =
    "wait 6\n"
    "click Canvas/0/MenuPanel/StartBtn\n"
    "drag 540 700 740 700 0.5\n"
    "wait 8\n"
    "drag 740 700 240 700 0.5\n"
    "wait 28.1\n"
    "state\n";

const json* FreeCard(const json& panel) {
    for (auto& item : panel["cardItems"])
        if (item["video"] == false) return &item;
    return nullptr;
}

}  // namespace

TEST(LevelFlowScenario, AWonLevelPaysItsCoinsAndTheNextStartShowsTheNextLevel) {
    Replay play{"--channel none --seed 5"};
    json prep = play.Then(kFirstRoad);
    ASSERT_EQ(prep["runner"]["gameState"], "BattleReadiness") << prep.dump();
    ASSERT_EQ(prep["player"]["Lv"], 0);
    const int coins = prep["player"]["coins"];
    const json hand = prep["runner"]["hand"], slots = prep["runner"]["slots"];
    ASSERT_FALSE(hand.empty());
    ASSERT_EQ(slots.size(), 1u);
    EXPECT_EQ(prep["hud"]["fightButton"]["shown"], false);  // nothing placed yet

    json placed = play.Then(Drag(hand.back(), slots[0]) + "state\n");
    EXPECT_EQ(placed["runner"]["slots"][0]["filled"], true);
    EXPECT_EQ(placed["runner"]["lanes"]["mid"]["player"]["id"], hand.back()["id"]);
    ASSERT_EQ(placed["hud"]["fightButton"]["shown"], true);

    json won = play.Then(Click(placed["hud"]["fightButton"]) + "wait 9\nstate\n");
    EXPECT_EQ(won["runner"]["lanes"]["mid"]["vs"], "胜利");
    const json& panel = won["successPanel"];
    ASSERT_EQ(panel["shown"], true) << won.dump();
    ASSERT_EQ(panel["overlay"], true);
    const int earned = panel["earnNum"];
    EXPECT_GT(earned, 0);
    const json* free = FreeCard(panel);
    ASSERT_NE(free, nullptr) << panel.dump();

    json turned = play.Then(Click(*free) + "wait 0.6\nstate\n");
    const json* card = FreeCard(turned["successPanel"]);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ((*card)["received"], true);
    const int cardId = (*card)["cardId"];
    ASSERT_EQ(turned["successPanel"]["rewardCancel"]["interactable"], true);

    json wheel = play.Then(Click(turned["successPanel"]["rewardCancel"]) + "wait 1\nstate\n");
    ASSERT_EQ(wheel["successPanel"]["skipBtn"]["interactable"], true) << wheel.dump();
    json next = play.Then(Click(wheel["successPanel"]["skipBtn"]) + "wait 6\nstate\n");
    EXPECT_EQ(next["successPanel"]["shown"], false);
    EXPECT_EQ(next["runner"]["gameState"], "InitCompete");
    EXPECT_EQ(next["player"]["coins"], coins + earned);
    EXPECT_EQ(next["player"]["Lv"], 1);

    // A new start on the same save: the next level, the coins and the card kept.
    ScenarioRun again;
    std::filesystem::copy(play.last->dataDir(), again.dataDir(), std::filesystem::copy_options::recursive);
    again.Run("wait 6\nstate\nprefs\n", "--channel none --seed 5");
    ASSERT_EQ(again.status, 0) << again.stderrText;
    ASSERT_EQ(again.answers.size(), 3u) << again.stderrText;
    const json& restarted = again.answers[1];
    EXPECT_EQ(restarted["player"]["Lv"], 1);
    EXPECT_EQ(restarted["player"]["coins"], coins + earned);
    const json cards = json::parse(again.answers[2]["prefs"]["CardDataList"].get<std::string>());
    bool kept = false;
    for (auto& c : cards["data"]) kept |= c["id"] == cardId;
    EXPECT_TRUE(kept) << cards.dump();
}
