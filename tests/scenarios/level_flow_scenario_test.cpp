// Whole levels played through the real executable as a player plays them, with a fixed seed: the road run,
// the cards dragged into the lanes at the points the state gives, the HUD's fight button pressed, and the
// result panels answered by their buttons. A headless run is deterministic for a seed and takes a fraction
// of a second, so each step replays the script so far and reads the next paths and points from its state.
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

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

// What an item on the road is worth to a player with `money` to spend: traps and cards out of reach
// hurt, cards most wanted, then keys and money.
double Worth(const json& item, int money) {
    const std::string kind = item["kind"];
    if (kind == "trap") return -100;
    if (kind == "card") return money < item["price"].get<int>() ? -60 : 40 + item["lv"].get<int>() * 5;
    if (kind == "key") return 12;
    if (kind == "money" || kind == "bigMoney") return 4 + item.value("amount", 0) / 60.0;
    return 0;
}

// The offset across the road (-2..2) a player heads for: the most worth touched in the next few
// units, the nearest counting most, moving for nothing costing a little.
double Heading(const json& runner) {
    const double offset = runner["horOffset"];
    const int money = runner["curMoney"];
    double best = offset, bestScore = -1e18;
    for (int i = 0; i <= 80; ++i) {
        const double c = -2 + i * 0.05;
        double score = -0.5 * std::abs(c - offset);
        for (auto& item : runner["road"]) {
            const double ahead = item["ahead"];
            if (ahead < -1 || ahead > 14) continue;
            const double worth = Worth(item, money);
            const double radius = item["kind"] == "trap" ? 0.8 : worth < 0 ? 0.5 : 0.25;
            const double drift = item.value("moves", false) ? 1.5 : 0;
            if (c + radius > item["from"].get<double>() - drift &&
                c - radius < item["to"].get<double>() + drift)
                score += worth / (1 + std::max(0.0, ahead) / 4);
        }
        if (score > bestScore + 1e-9) best = c, bestScore = score;
    }
    return best;
}

// Starts the level and steers it to its battle by drags, looking at the road ahead every half second;
// answers the state once battle preparation has settled (the enemies in place, the camera still).
json RunToBattle(Replay& play) {
    json s = play.Then("wait 6\nclick Canvas/0/MenuPanel/StartBtn\nwait 0.5\nstate\n");
    int x = 540;  // where the finger rests; about a hundred points move the runner one unit
    for (int step = 0; step < 120 && s["runner"]["gameState"] == "Running"; ++step) {
        const int dx = static_cast<int>(
            std::lround((Heading(s["runner"]) - s["runner"]["horOffset"].get<double>()) * 100));
        std::string move;
        if (std::abs(dx) >= 4) {
            const int from = x + dx < 40 || x + dx > 1040 ? 540 : x;
            move = "drag " + std::to_string(from) + " 700 " + std::to_string(from + dx) + " 700 0.1\n";
            x = from + dx;
        }
        s = play.Then(move + "wait 0.5\nstate\n");
    }
    return play.Then("wait 2\nstate\n");
}

// Prepares a save with `commands` (run values set before the level starts).
std::filesystem::path PreparedSave(ScenarioRun& prep, const std::string& commands) {
    prep.Run("wait 1\n" + commands + "save\n", "--channel none");
    EXPECT_EQ(prep.status, 0) << prep.stderrText;
    for (auto& a : prep.answers) EXPECT_EQ(a["ok"], true) << a.dump();
    return prep.dataDir();
}

// The hand's cards by id, lowest (the first level's weakest) first.
std::vector<json> WeakestFirst(const json& hand) {
    std::vector<json> cards(hand.begin(), hand.end());
    std::stable_sort(cards.begin(), cards.end(),
                     [](const json& a, const json& b) { return a["id"] < b["id"]; });
    return cards;
}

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

TEST(LevelFlowScenario, ALostFightIsRevivedByAVideoIntoAFreshBattleThatIsFoughtAgain) {
    ScenarioRun prep;
    Replay play("--channel none --seed 5 --video-seconds 5");
    play.save = PreparedSave(prep, "set player.Lv 6\n");
    json battle = RunToBattle(play);
    ASSERT_EQ(battle["runner"]["gameState"], "BattleReadiness") << battle["runner"].dump();
    ASSERT_EQ(battle["runner"]["battleType"], "ThreeLine");
    const json slots = battle["runner"]["slots"];
    ASSERT_EQ(slots.size(), 3u);
    const std::vector<json> hand = WeakestFirst(battle["runner"]["hand"]);
    ASSERT_GE(hand.size(), 3u);

    // The three weakest cards against enemies a level six road brings: two lanes and the fight lost.
    std::string place;
    for (size_t lane = 0; lane < 3; ++lane) place += Drag(hand[lane], slots[lane]);
    json ready = play.Then(place + "state\n");
    ASSERT_EQ(ready["hud"]["fightButton"]["shown"], true) << ready["runner"].dump();
    json lost = play.Then(Click(ready["hud"]["fightButton"]) + "wait 12\nstate\n");
    ASSERT_EQ(lost["runner"]["gameState"], "BattleOver") << lost["runner"]["lanes"].dump();
    const json& fail = lost["failPanel"];
    ASSERT_EQ(fail["shown"], true);
    EXPECT_EQ(lost["successPanel"]["shown"], false);
    ASSERT_EQ(fail["reviveBtn"]["interactable"], true);

    // Revive: the video asked for, watched, and battle preparation again with its enemies at full health.
    json asked = play.Then(Click(fail["reviveBtn"]) + "state\n");
    EXPECT_EQ(asked["video"]["pending"], true);
    EXPECT_EQ(asked["failPanel"]["shown"], true);  // nothing granted before the video is watched
    json revived = play.Then("video grant\nwait 2\nstate\n");
    EXPECT_EQ(revived["failPanel"]["shown"], false);
    ASSERT_EQ(revived["runner"]["gameState"], "BattleReadiness");
    const json& lanes = revived["runner"]["lanes"];
    for (const char* lane : {"left", "mid", "right"}) {
        SCOPED_TRACE(lane);
        EXPECT_TRUE(lanes[lane]["player"].is_null());
        ASSERT_TRUE(lanes[lane]["enemy"].is_object());
        EXPECT_GT(lanes[lane]["enemy"]["hp"].get<int>(), 0);
        EXPECT_EQ(lanes[lane]["vs"], "VS");
    }
    for (auto& slot : revived["runner"]["slots"]) EXPECT_EQ(slot["filled"], false);

    // The battle fought again, this time with the strongest cards, to its end and its panel.
    const std::vector<json> again = WeakestFirst(revived["runner"]["hand"]);
    ASSERT_GE(again.size(), 3u);
    place.clear();
    for (size_t lane = 0; lane < 3; ++lane)
        place += Drag(again[again.size() - 1 - lane], revived["runner"]["slots"][lane]);
    json refilled = play.Then(place + "state\n");
    ASSERT_EQ(refilled["hud"]["fightButton"]["shown"], true) << refilled["runner"].dump();
    json end = play.Then(Click(refilled["hud"]["fightButton"]) + "wait 12\nstate\n");
    const std::string over = end["runner"]["gameState"];
    EXPECT_TRUE(over == "Over" || over == "BattleOver") << over;
    EXPECT_NE(end["successPanel"]["shown"] == true, end["failPanel"]["shown"] == true) << end.dump();
}

namespace {

// The cheapest card of the open library that can still be picked.
const json* CheapestPick(const json& library) {
    const json* best = nullptr;
    for (auto& item : library["items"])
        if (item["interactable"] == true && (!best || item["price"] < (*best)["price"])) best = &item;
    return best;
}

}  // namespace

TEST(LevelFlowScenario, ABossLevelIsReachedAndItsThreeSlotsArePickedFromTheLibrary) {
    ScenarioRun prep;
    Replay play("--channel none --seed 5");
    play.save = PreparedSave(prep, "set player.Lv 4\nset cards.101 2\nset cards.205 1\nset cards.401 1\n");
    json battle = RunToBattle(play);
    ASSERT_EQ(battle["runner"]["gameState"], "BattleReadiness") << battle["runner"].dump();
    EXPECT_EQ(battle["runner"]["battleType"], "CrossLine");
    EXPECT_EQ(battle["hud"]["bossHint"], true);
    ASSERT_TRUE(battle["runner"]["boss"]["card"].is_object());
    const json slots = battle["runner"]["slots"];
    ASSERT_EQ(slots.size(), 3u);
    int power = battle["runner"]["curPower"];

    std::vector<int> picked;
    json s = battle;
    for (auto& slot : slots) {
        const std::string lane = slot["lane"];
        SCOPED_TRACE(lane);
        const double x = slot["x"], y = slot["y"];
        json open =
            play.Then(Pointer("down", x, y) + "wait 0.05\n" + Pointer("up", x, y) + "wait 1\nstate\n");
        ASSERT_EQ(open["library"]["shown"], true) << open["runner"].dump();
        EXPECT_EQ(open["library"]["power"], std::to_string(power));
        const json* pick = CheapestPick(open["library"]);
        ASSERT_NE(pick, nullptr) << open["library"].dump();
        const int id = (*pick)["id"], price = (*pick)["price"];
        play.Then("library show " + std::to_string(id) + "\n");
        ASSERT_EQ(play.last->answers.back()["path"], (*pick)["path"]);
        s = play.Then(Click(*pick) + "wait 1\nstate\n");
        EXPECT_EQ(s["library"]["shown"], false);
        ASSERT_TRUE(s["runner"]["boss"][lane].is_object()) << s["runner"]["boss"].dump();
        EXPECT_EQ(s["runner"]["boss"][lane]["id"], id);
        power -= price;
        EXPECT_EQ(s["runner"]["curPower"], power);
        picked.push_back(id);
    }
    for (auto& slot : s["runner"]["slots"]) EXPECT_EQ(slot["filled"], true);
    ASSERT_EQ(s["hud"]["fightButton"]["shown"], true) << s["hud"].dump();

    json end = play.Then(Click(s["hud"]["fightButton"]) + "wait 20\nstate\n");
    const std::string over = end["runner"]["gameState"];
    EXPECT_TRUE(over == "Over" || over == "BattleOver") << end["runner"]["boss"].dump();
    EXPECT_NE(end["successPanel"]["shown"] == true, end["failPanel"]["shown"] == true) << end.dump();
}
