// Whole levels played through the real executable as a player plays them, with a fixed seed: the road run,
// the cards dragged into the lanes at the points the state gives, the HUD's fight button pressed, and the
// result panels answered by their buttons, each press read from the state the last one left.
#include <algorithm>
#include <vector>

#include "scripted_player.h"

using nlohmann::json;
using namespace flow;

namespace {

// The pointer leads into `panel`, so the JSON it came from must stay alive as long as the result
// is used. It is null when every item is offered for a video.
const json* FreeCard(const json& panel) {
    for (auto& item : panel["cardItems"])
        if (item["video"] == false) return &item;
    return nullptr;
}

}  // namespace

// The coins read before the fight and the amount the panel announces make one sum, and both the
// running game and the restarted one must show it. If the panel says 20, the total must be up by
// exactly 20 each time, neither lost nor paid twice.
TEST(LevelFlowScenario, AWonLevelPaysItsCoinsAndTheNextStartShowsTheNextLevel) {
    LivePlay play({"--channel", "none", "--seed", "5"});
    json prep = play.Then(std::string(kFirstRoadToBattle) + "state\n");
    ASSERT_EQ(prep["runner"]["gameState"], "BattleReadiness") << prep.dump();
    ASSERT_EQ(prep["player"]["Lv"], 0);
    const int coins = prep["player"]["coins"];
    const json hand = prep["runner"]["hand"], slots = prep["runner"]["slots"];
    ASSERT_FALSE(hand.empty());
    // One slot means one lane at this level, the middle one, which is why the checks below look
    // only at `mid`.
    ASSERT_EQ(slots.size(), 1u);
    EXPECT_EQ(prep["hud"]["fightButton"]["shown"], false);  // nothing placed yet

    json placed = play.Then(Drag(hand.back(), slots[0]) + "state\n");
    EXPECT_EQ(placed["runner"]["slots"][0]["filled"], true);
    EXPECT_EQ(placed["runner"]["lanes"]["mid"]["player"]["id"], hand.back()["id"]);
    ASSERT_EQ(placed["hud"]["fightButton"]["shown"], true);

    // A state is a snapshot of the moment it is asked for, so the wait has to cover the whole
    // fight and the opening of the panel.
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
    // Looked up again in the new state, because `free` still points into `won` and would show the
    // card as it was before the click.
    const json* card = FreeCard(turned["successPanel"]);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ((*card)["received"], true);
    const int cardId = (*card)["cardId"];
    ASSERT_EQ(turned["successPanel"]["rewardCancel"]["interactable"], true);

    // The skip button can be pressed only once the card overlay has been left, so this step has to
    // come before it.
    json wheel = play.Then(Click(turned["successPanel"]["rewardCancel"]) + "wait 1\nstate\n");
    ASSERT_EQ(wheel["successPanel"]["skipBtn"]["interactable"], true) << wheel.dump();
    json next = play.Then(Click(wheel["successPanel"]["skipBtn"]) + "wait 6\nstate\n");
    EXPECT_EQ(next["successPanel"]["shown"], false);
    EXPECT_EQ(next["runner"]["gameState"], "InitCompete");
    EXPECT_EQ(next["player"]["coins"], coins + earned);
    EXPECT_EQ(next["player"]["Lv"], 1);

    // A new start on the same save: the next level, the coins and the card kept.
    ScenarioRun again;
    // The first game is ended before its data folder is copied, so the second run starts from what
    // the first one left behind.
    ASSERT_TRUE(play.End()) << play.game->Stderr();
    std::filesystem::copy(play.folder.dataDir(), again.dataDir(), std::filesystem::copy_options::recursive);
    // Three commands give three answers, in order: 0 for `wait`, 1 for `state` and 2 for `prefs`.
    again.Run("wait 6\nstate\nprefs\n", "--channel none --seed 5");
    ASSERT_EQ(again.status, 0) << again.stderrText;
    ASSERT_EQ(again.answers.size(), 3u) << again.stderrText;
    const json& restarted = again.answers[1];
    EXPECT_EQ(restarted["player"]["Lv"], 1);
    EXPECT_EQ(restarted["player"]["coins"], coins + earned);
    // The record is itself JSON text stored in a string, so it has to be parsed a second time.
    const json cards = json::parse(again.answers[2]["prefs"]["CardDataList"].get<std::string>());
    bool kept = false;
    for (auto& c : cards["data"]) kept |= c["id"] == cardId;
    EXPECT_TRUE(kept) << cards.dump();
}

TEST(LevelFlowScenario, ALostFightIsRevivedByAVideoIntoAFreshBattleThatIsFoughtAgain) {
    ScenarioRun prep;
    LivePlay play({"--channel", "none", "--seed", "5", "--video-seconds", "5"},
                  PreparedSave(prep, "set player.Lv 6\n"));
    json battle = RunToBattle(play);
    ASSERT_EQ(battle["runner"]["gameState"], "BattleReadiness") << battle["runner"].dump();
    ASSERT_EQ(battle["runner"]["battleType"], "ThreeLine");
    const json slots = battle["runner"]["slots"];
    ASSERT_EQ(slots.size(), 3u);
    const std::vector<json> hand = WeakestFirst(battle["runner"]["hand"]);
    ASSERT_GE(hand.size(), 3u);

    // The three weakest cards against enemies a level six road brings: two lanes and the fight lost.
    std::string place;
    // The drags are joined into one script and all use points from the state read before any card
    // was moved: card 0 goes to slot 0, card 1 to slot 1 and card 2 to slot 2.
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
    // The click only asks for the video. It stays pending until `video grant` answers it, so the
    // state in between can be checked.
    EXPECT_EQ(asked["video"]["pending"], true);
    EXPECT_EQ(asked["failPanel"]["shown"], true);  // nothing granted before the video is watched
    json revived = play.Then("video grant\nwait 2\nstate\n");
    EXPECT_EQ(revived["failPanel"]["shown"], false);
    ASSERT_EQ(revived["runner"]["gameState"], "BattleReadiness");
    const json& lanes = revived["runner"]["lanes"];
    for (const char* lane : {"left", "mid", "right"}) {
        SCOPED_TRACE(lane);
        EXPECT_TRUE(lanes[lane]["player"].is_null());
        // This must be fatal: reading `hp` by name from a null enemy would throw instead of
        // reporting which lane failed.
        ASSERT_TRUE(lanes[lane]["enemy"].is_object());
        EXPECT_GT(lanes[lane]["enemy"]["hp"].get<int>(), 0);
        EXPECT_EQ(lanes[lane]["vs"], "VS");
    }
    for (auto& slot : revived["runner"]["slots"]) EXPECT_EQ(slot["filled"], false);
    // The placed cards back in the hand, the HUD's fight panel up again.
    std::vector<int> before, after;
    // Only `after` is sorted below. `before` keeps the order of `hand`, so the comparison also
    // relies on WeakestFirst giving ascending ids.
    for (auto& card : hand) before.push_back(card["id"]);
    for (auto& card : revived["runner"]["hand"]) {
        after.push_back(card["id"]);
        EXPECT_EQ(card["placed"], false);
    }
    std::sort(after.begin(), after.end());
    EXPECT_EQ(after, before);
    EXPECT_EQ(revived["hud"]["shown"], true);
    EXPECT_EQ(revived["hud"]["fightPanel"], true);

    // The battle fought again, this time with the strongest cards, to its end and its panel.
    const std::vector<json> again = WeakestFirst(revived["runner"]["hand"]);
    ASSERT_GE(again.size(), 3u);
    // The string still holds the drags of the lost fight, which would otherwise be played again
    // ahead of the new ones.
    place.clear();
    // Counts back from the strongest card: with five cards, lanes 0, 1 and 2 get indexes 4, 3 and
    // 2. The check for at least three cards keeps the unsigned subtraction from wrapping.
    for (size_t lane = 0; lane < 3; ++lane)
        place += Drag(again[again.size() - 1 - lane], revived["runner"]["slots"][lane]);
    json refilled = play.Then(place + "state\n");
    ASSERT_EQ(refilled["hud"]["fightButton"]["shown"], true) << refilled["runner"].dump();
    json end = play.Then(Click(refilled["hud"]["fightButton"]) + "wait 12\nstate\n");
    const std::string over = end["runner"]["gameState"];
    // Either outcome is accepted, since the point is that the revived battle can be fought to an
    // end.
    EXPECT_TRUE(over == "Over" || over == "BattleOver") << over;
    // Comparing two booleans for inequality demands exactly one panel: both shown fails, and so
    // does neither.
    EXPECT_NE(end["successPanel"]["shown"] == true, end["failPanel"]["shown"] == true) << end.dump();
}

namespace {

// The cheapest card of the open library that can still be picked.
const json* CheapestPick(const json& library) {
    // Stays null when nothing can be picked. The strict comparison keeps the first of equal
    // prices, so prices 3, 2, 2 give the second item. The result points into `library`.
    const json* best = nullptr;
    for (auto& item : library["items"])
        if (item["interactable"] == true && (!best || item["price"] < (*best)["price"])) best = &item;
    return best;
}

}  // namespace

TEST(LevelFlowScenario, ABossLevelIsReachedAndItsThreeSlotsArePickedFromTheLibrary) {
    ScenarioRun prep;
    LivePlay play({"--channel", "none", "--seed", "5"},
                  PreparedSave(prep, "set player.Lv 4\nset cards.101 2\nset cards.205 1\nset cards.401 1\n"));
    json battle = RunToBattle(play);
    ASSERT_EQ(battle["runner"]["gameState"], "BattleReadiness") << battle["runner"].dump();
    EXPECT_EQ(battle["runner"]["battleType"], "CrossLine");
    EXPECT_EQ(battle["hud"]["bossHint"], true);
    ASSERT_TRUE(battle["runner"]["boss"]["card"].is_object());
    const json slots = battle["runner"]["slots"];
    ASSERT_EQ(slots.size(), 3u);
    // A running total kept beside the game's own. Each pick takes its price off, so 10 with a card
    // costing 3 must show as 7 both in the state and in the library opened next.
    int power = battle["runner"]["curPower"];

    std::vector<int> picked;
    // Holds the state after the latest pick, so that after the loop it shows all three slots
    // filled.
    json s = battle;
    for (auto& slot : slots) {
        const std::string lane = slot["lane"];
        SCOPED_TRACE(lane);
        const double x = slot["x"], y = slot["y"];
        // Down and up at the same point make a press without a drag, aimed by the coordinates the
        // state gives for the slot.
        json open =
            play.Then(Pointer("down", x, y) + "wait 0.05\n" + Pointer("up", x, y) + "wait 1\nstate\n");
        ASSERT_EQ(open["library"]["shown"], true) << open["runner"].dump();
        EXPECT_EQ(open["library"]["power"], std::to_string(power));
        // Taking the cheapest card leaves as much power as possible for the slots still to be
        // filled.
        const json* pick = CheapestPick(open["library"]);
        ASSERT_NE(pick, nullptr) << open["library"].dump();
        const int id = (*pick)["id"], price = (*pick)["price"];
        // The command must answer with the same path the state gave for this card before the card
        // is clicked.
        ASSERT_EQ(play.Then("library show " + std::to_string(id) + "\n")["path"], (*pick)["path"]);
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
