// The album and the card frames through the real executable: both opened from the menu by `click`, the
// album's pictures all arrived, a frame bought with coins given through the driver and chosen, the road's
// cards in the new frame once the panel closes, and the choice still there after a restart on the same
// data folder.
#include "scripted_player.h"

using nlohmann::json;
using namespace flow;

namespace {

const char* kPastTheTutorial =
    "wait 3\nset guide.guide_Game 0\nset guide.guide_Fail 0\nset guide.guide_Arc1 0\nset guide.guide_Arc4 0\n"
    "set player.coins 350\ntransition Game\nwait 4\n";

const json& TileNamed(const json& tiles, const std::string& name) {
    for (auto& t : tiles)
        if (t["name"] == name) return t;
    static const json none;
    ADD_FAILURE() << "no tile " << name << " in " << tiles.dump();
    return none;
}

// Paths of the road's cards built from the template of frame `frame` (a card is named after it).
size_t RoadCardsIn(LivePlay& play, const std::string& frame) {
    size_t n = 0;
    const json found = play.Then("find " + frame + "\n");
    EXPECT_TRUE(found.contains("paths")) << found.dump();
    for (auto& path : found["paths"]) n += path.get<std::string>().rfind("Canvas/", 0) != 0;
    return n;
}

bool LogSays(const json& log, const std::string& fragment) {
    for (auto& l : log["lines"])
        if (l["text"].get<std::string>().find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace

TEST(CollectionScenario, TheAlbumAndTheCardFramesOpenFromTheMenuAndAFrameBoughtThereDressesTheRoad) {
    LivePlay play({"--channel", "none", "--seed", "5"});
    play.Then(kPastTheTutorial);
    const size_t roadCards = RoadCardsIn(play, "Level0");
    ASSERT_GT(roadCards, 0u);

    json album = play.Then("click Canvas/0/MenuPanel/MonsterListBtn\nwait 3\nstate\n")["album"];
    ASSERT_EQ(album["shown"], true);
    EXPECT_EQ(album["loading"], 0);
    ASSERT_EQ(album["tiles"].size(), 33u);
    for (auto& t : album["tiles"]) {
        EXPECT_EQ(t["picture"], "CardCover/" + t["name"].get<std::string>()) << t.dump();
        EXPECT_EQ(t["mark"], t["onLock"] == true ? "Lock" : "Tick") << t.dump();
    }
    EXPECT_EQ(album["collected"], 3);
    ASSERT_EQ(album["turnOffBtn"]["interactable"], true);
    json menu = play.Then(Click(album["turnOffBtn"]) + "wait 1\nstate\n");
    EXPECT_EQ(menu["album"]["shown"], false);
    EXPECT_EQ(menu["runner"]["gameState"], "InitCompete");

    json frames = play.Then("click Canvas/0/MenuPanel/LeftButtons/CardFrameBtn\nwait 2\nstate\n")["cardFrames"];
    ASSERT_EQ(frames["shown"], true);
    EXPECT_EQ(frames["inUse"], "Level0");
    const json& gold = TileNamed(frames["tiles"], "Level4");
    EXPECT_EQ(gold["price"], true);
    EXPECT_EQ(gold["cost"], 800);
    json tooDear = play.Then(Click(gold) + "state\n");
    EXPECT_EQ(tooDear["cardFrames"]["inUse"], "Level0") << "350 coins do not buy an 800 frame";
    EXPECT_EQ(tooDear["player"]["coins"], 350);

    const json& sea = TileNamed(frames["tiles"], "Level2");
    ASSERT_EQ(sea["cost"], 300);
    json bought = play.Then(Click(sea) + "state\n");
    EXPECT_EQ(bought["cardFrames"]["inUse"], "Level2");
    EXPECT_EQ(bought["player"]["coins"], 50);
    EXPECT_EQ(TileNamed(bought["cardFrames"]["tiles"], "Level2")["equipment"], true);
    EXPECT_EQ(RoadCardsIn(play, "Level2"), 0u) << "the road's cards change when the panel closes";

    json closed = play.Then(Click(bought["cardFrames"]["turnOffBtn"]) + "wait 1\nstate\n");
    EXPECT_EQ(closed["cardFrames"]["shown"], false);
    EXPECT_EQ(RoadCardsIn(play, "Level2"), roadCards);
    EXPECT_EQ(RoadCardsIn(play, "Level0"), 0u);
    json log = play.Then("log\n");
    EXPECT_FALSE(LogSays(log, "不存在")) << log.dump();
    EXPECT_FALSE(LogSays(log, "资源加载失败")) << log.dump();
    ASSERT_TRUE(play.End()) << play.game->Stderr();

    // The same data folder again: the frame bought and chosen is still the one in use.
    GameProcess again({"--channel", "none", "--data-dir", play.folder.dataDir().string()}, play.folder.dir / "again.txt");
    json state = again.Ask("wait 3");
    state = again.Ask("state");
    EXPECT_EQ(state["player"]["cardSkin"], "Level2");
    EXPECT_EQ(state["player"]["coins"], 50);
    state = again.Ask("click Canvas/0/MenuPanel/LeftButtons/CardFrameBtn");
    state = again.Ask("wait 2");
    state = again.Ask("state");
    EXPECT_EQ(state["cardFrames"]["inUse"], "Level2");
    EXPECT_EQ(TileNamed(state["cardFrames"]["tiles"], "Level2")["onLock"], false);
    again.CloseInput();
    again.Rest();
    EXPECT_EQ(again.Wait(), 0);
}
