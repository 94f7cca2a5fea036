// A boss level whose road gave too little power for three library cards, played through the real
// executable: the one card the power pays for goes into a slot, the library then offers nothing, the fight
// button shows with two slots empty, the boss is fought with one card, and the revive prepares afresh.
#include "scripted_player.h"

using nlohmann::json;
using namespace flow;

namespace {

// The collection: one cheap card (price 13) and two that no road of level 5 pays for (price 121).
const char* kPoorCollection = "set player.Lv 4\nset cards.101 1\nset cards.522 2\n";

json TapBossSlot(LivePlay& play, const json& slot) {
    const double x = slot["x"], y = slot["y"];
    return play.Then(Pointer("down", x, y) + "wait 0.05\n" + Pointer("up", x, y) + "wait 1\nstate\n");
}

const json* LibraryItemOf(const json& library, int id) {
    for (auto& item : library["items"])
        if (item["id"] == id) return &item;
    return nullptr;
}

bool AnyLibraryPick(const json& library) {
    for (auto& item : library["items"])
        if (item["interactable"] == true) return true;
    return false;
}

}  // namespace

TEST(BossPowerScenario, APowerForOneCardFightsTheBossWithOneSlotAndTheReviveStartsAfresh) {
    ScenarioRun prep;
    LivePlay play({"--channel", "none", "--seed", "5", "--video-seconds", "1"},
                  PreparedSave(prep, kPoorCollection));
    json battle = RunToBattle(play);
    ASSERT_EQ(battle["runner"]["gameState"], "BattleReadiness") << battle["runner"].dump();
    ASSERT_EQ(battle["runner"]["battleType"], "CrossLine");
    const int power = battle["runner"]["curPower"];
    ASSERT_GE(power, 13);
    ASSERT_LT(power, 13 + 121) << "the road paid for a second card; the case needs a poorer road";
    EXPECT_EQ(battle["hud"]["fightButton"]["shown"], false);  // the cheap card is still to be bought
    const json slots = battle["runner"]["slots"];
    ASSERT_EQ(slots.size(), 3u);

    json open = TapBossSlot(play, slots[0]);
    ASSERT_EQ(open["library"]["shown"], true);
    const json* cheap = LibraryItemOf(open["library"], 101);
    ASSERT_NE(cheap, nullptr);
    ASSERT_EQ(play.Then("library show 101\n")["path"], (*cheap)["path"]);
    json placed = play.Then(Click(*cheap) + "wait 1\nstate\n");
    ASSERT_TRUE(placed["runner"]["boss"]["bossL"].is_object()) << placed["runner"]["boss"].dump();
    EXPECT_EQ(placed["runner"]["curPower"], power - 13);
    EXPECT_EQ(placed["hud"]["fightButton"]["shown"], true) << placed["hud"].dump();

    // The library still opens on an empty slot and shows the cards it cannot sell; it closes by its button.
    json poor = TapBossSlot(play, slots[1]);
    ASSERT_EQ(poor["library"]["shown"], true);
    EXPECT_FALSE(AnyLibraryPick(poor["library"])) << poor["library"].dump();
    json closed = play.Then("click " + poor["library"]["backBtn"].get<std::string>() + "\nwait 1\nstate\n");
    EXPECT_EQ(closed["library"]["shown"], false);
    EXPECT_EQ(closed["runner"]["disableRays"], false);
    ASSERT_EQ(closed["hud"]["fightButton"]["shown"], true);

    // One level-1 card against a level-3 boss with triple hit points: the duel is lost.
    json end = play.Then(Click(closed["hud"]["fightButton"]) + "wait 20\nstate\n");
    const json& boss = end["runner"]["boss"];
    EXPECT_TRUE(boss["bossM"].is_null() && boss["bossR"].is_null()) << boss.dump();
    EXPECT_EQ(boss["bossL"]["hp"], 0);
    EXPECT_GT(boss["card"]["hp"].get<int>(), 0);
    EXPECT_EQ(boss["vs"], "失败");
    ASSERT_EQ(end["runner"]["gameState"], "BattleOver") << end["runner"].dump();
    ASSERT_EQ(end["failPanel"]["shown"], true) << end.dump();
    json asked = play.Then(Click(end["failPanel"]["reviveBtn"]) + "state\n");
    ASSERT_EQ(asked["video"]["pending"], true);
    json revived = play.Then("video grant\nwait 2\nstate\n");
    ASSERT_EQ(revived["runner"]["gameState"], "BattleReadiness") << revived["runner"].dump();
    EXPECT_EQ(revived["runner"]["curPower"], power);  // the slot card's price came back
    for (auto& slot : revived["runner"]["slots"]) EXPECT_EQ(slot["filled"], false);
    EXPECT_EQ(revived["runner"]["boss"]["vs"], "VS");
    EXPECT_EQ(revived["hud"]["fightButton"]["shown"], false);  // the cheap card can be bought again
    EXPECT_TRUE(play.End());
}
