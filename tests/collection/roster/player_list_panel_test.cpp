/*
 * Opens the character list in a running game and checks its tiles against the character records,
 * the ways to unlock a character, and the timing of the opening and closing. The tests press tiles
 * found by character name, then compare three things that must agree: the record's lock, the worn
 * character in the player data, and the mark on the tile. Coins unlock at the press, a video once
 * it has been watched, and a mission character stays locked here. The last tests leave or close
 * the panel while an animation or a video is still pending.
 */
#include <nlohmann/json.hpp>

#include "platform/prefs/prefs.h"
#include "roster_fixture.h"

using namespace cr;

namespace {

struct Roster : crtest::RosterGame {
    PlayerListPanelMediator& panel() { return Mediator<PlayerListPanelMediator>(); }
    PlayerListPanelMediator& Opened() { return Open<PlayerListPanelMediator>(ViewName::PlayerListPanel, 3); }
    // A reference must be returned, so ASSERT cannot be used here; a missing name records a
    // failure and falls back to the first tile, which keeps the test running. Empty handler
    // references are skipped.
    CharacterItemHandler& Tile(const std::string& name) {
        for (auto& ref : panel().characterItemHandlers)
            if (ref && ref->info.name == name) return *ref.get();
        ADD_FAILURE() << "no tile " << name;
        return *panel().characterItemHandlers.front().get();
    }
    // The reference leads into the data manager's own list, so calling this again after a press
    // shows the lock state the press left.
    CharacterInfo& Record(const std::string& name) {
        for (auto& c : data().characterList.list)
            if (c.name == name) return c;
        ADD_FAILURE() << "no character " << name;
        return data().characterList.list.front();
    }
    // The first locked character of the table that unlocks by `type`.
    std::string LockedBy(LockType type) {
        // The answer follows the current locks: once that character is unlocked, the same call
        // finds another one or fails. Tests therefore keep the name from before the press.
        for (auto& c : data().characterList.list)
            if (c.lockState && c.lockType == type) return c.name;
        ADD_FAILURE() << "no locked character of that kind";
        return {};
    }
    std::string Worn() { return data().GetPlayerData().character; }
    // Which mark shows: "equipment", "reward", "price", "mission" or "" for none.
    static std::string Mark(const CharacterItemHandler& t) {
        // Marks are joined, so two showing at once give a string such as "rewardprice", which
        // equals none of the expected values.
        std::string s;
        if (t.equipmentSign->activeSelf()) s += "equipment";
        if (t.rewardSign->activeSelf()) s += "reward";
        if (t.priceSign->activeSelf()) s += "price";
        if (t.missionSign->activeSelf()) s += "mission";
        return s;
    }
};

// Alpha is left out of the comparison; red, green and blue may each differ by less than 0.001.
bool Near(eng::Color a, eng::Color b) {
    return std::abs(a.r - b.r) < 1e-3f && std::abs(a.g - b.g) < 1e-3f && std::abs(a.b - b.b) < 1e-3f;
}

}  // namespace

TEST_F(Roster, OneTilePerCharacterWithItsPowerColoursAndUnlockMark) {
    auto& m = Opened();
    ASSERT_EQ(m.characterItemHandlers.size(), data().characterList.list.size());
    const int base = DataManager::GetDefaultPlayerAttack();
    // Tile i must belong to record i, so the order of the list is checked along with its length.
    for (size_t i = 0; i < data().characterList.list.size(); ++i) {
        const CharacterInfo& c = data().characterList.list[i];
        SCOPED_TRACE(c.name);
        const CharacterItemHandler& t = *m.characterItemHandlers[i].get();
        EXPECT_EQ(t.info.name, c.name);
        EXPECT_EQ(t.powerText->text(), std::to_string(base + c.attackBuff));
        EXPECT_EQ(t.characterIcon->sprite, "Icons/" + c.name);
        const bool worn = c.name == Worn();
        const TileColors colors = TileColorsFor(worn);
        EXPECT_TRUE(Near(t.unLockCap->color(), colors.frame));
        EXPECT_TRUE(Near(t.itemBtn->targetGraphic->color(), colors.background));
        // The lock is asked before its type: an unlocked character shows "equipment" if worn and
        // nothing otherwise, whatever its lockType says.
        const std::string expected = !c.lockState                      ? (worn ? "equipment" : "")
                                     : c.lockType == LockType::Video   ? "reward"
                                     : c.lockType == LockType::Coin    ? "price"
                                     : c.lockType == LockType::Mission ? "mission"
                                                                       : "";
        EXPECT_EQ(Mark(t), expected);
        if (expected == "price") {
            EXPECT_EQ(t.priceTextSign->text(), std::to_string(c.cost));
        }
    }
    // The loop compares tiles with TileColorsFor itself and would not notice a wrong value in it;
    // these literal colours pin two of its results.
    EXPECT_TRUE(Near(TileColorsFor(true).background, eng::Color(0.376f, 0.819f, 0.388f)));
    EXPECT_TRUE(Near(TileColorsFor(false).frame, eng::Color(1, 0.7764706f, 0.2509804f)));
}

TEST_F(Roster, ACoinCharacterUnlocksOnlyWithEnoughCoinsAndIsWornAtOnce) {
    auto& m = Opened();
    const std::string name = LockedBy(LockType::Coin);
    const int cost = Record(name).cost;
    // One coin short of the price: the press must change neither the lock, the coins nor the worn
    // character.
    data().GetPlayerData().coins = cost - 1;
    ASSERT_TRUE(Press(Tile(name).itemBtn.get()));
    EXPECT_TRUE(Record(name).lockState);
    EXPECT_EQ(data().GetPlayerData().coins, cost - 1);
    EXPECT_EQ(Worn(), "Default");

    // Five coins over the price, so a remainder of 5 proves that exactly the cost was taken.
    data().GetPlayerData().coins = cost + 5;
    ASSERT_TRUE(Press(Tile(name).itemBtn.get()));
    EXPECT_FALSE(Record(name).lockState);
    EXPECT_EQ(data().GetPlayerData().coins, 5);
    EXPECT_EQ(Worn(), name);
    EXPECT_EQ(Mark(Tile(name)), "equipment");
    EXPECT_EQ(Mark(Tile("Default")), "");
    EXPECT_TRUE(Near(Tile(name).unLockCap->color(), TileColorsFor(true).frame));
    // The unlock is stored as soon as it is paid for, the coins and the worn character with the record.
    const auto table = nlohmann::json::parse(eng::PlayerPrefs::GetString("CharacterList"));
    bool stored = false;
    // Name and open lock must match in the same entry, so another character's unlock does not
    // count.
    for (auto& c : table["list"]) stored |= c["name"] == name && c["lockState"] == false;
    EXPECT_TRUE(stored) << table.dump();
    const auto player = nlohmann::json::parse(eng::PlayerPrefs::GetString("PlayerData"));
    EXPECT_EQ(player["coins"], 5);
    EXPECT_EQ(player["character"], name);
    (void)m;
}

TEST_F(Roster, AVideoCharacterUnlocksWhenTheVideoIsWatchedAndAMissionOneNeverFromHere) {
    Opened();
    const std::string video = LockedBy(LockType::Video), mission = LockedBy(LockType::Mission);
    ASSERT_TRUE(Press(Tile(video).itemBtn.get()));
    EXPECT_TRUE(Record(video).lockState);
    // Closing the video early grants nothing, yet the tile can be pressed again to start a new
    // one.
    Close();
    EXPECT_TRUE(Record(video).lockState);
    ASSERT_TRUE(Press(Tile(video).itemBtn.get()));
    Watch();
    EXPECT_FALSE(Record(video).lockState);
    EXPECT_EQ(Worn(), video);

    ASSERT_TRUE(Press(Tile(mission).itemBtn.get()));
    // A press on a mission tile starts no video and leaves the worn character as it was.
    EXPECT_FALSE(host->videoShowing());
    EXPECT_TRUE(Record(mission).lockState);
    EXPECT_EQ(Worn(), video);

    ASSERT_TRUE(Press(Tile("Default").itemBtn.get()));  // an unlocked one is worn at a tap
    EXPECT_EQ(Worn(), "Default");
    EXPECT_EQ(Mark(Tile(video)), "");
}

TEST_F(Roster, TheOpeningGrowsTheListThenTheHeaderThenTheTilesAndOnlyThenLetsTheListGo) {
    GameFacade::ShowView(ViewName::PlayerListPanel);
    Wait(0.05f);
    auto& m = panel();
    auto& v = *m.View();
    EXPECT_FALSE(v.turnOffBtn->IsInteractable());
    EXPECT_FALSE(v.scrollList->enabled());
    EXPECT_EQ(host->lastState(), 13);
    // About 0.65 s in, the list has its full height while the header is still short of its final
    // scale of 2, which it has reached by about 1.05 s.
    Wait(0.6f);
    EXPECT_NEAR(v.playerList->localScale().y, 1, 1e-3);
    EXPECT_LT(v.headBk->localScale().x, 2);
    Wait(0.4f);
    EXPECT_NEAR(v.headBk->localScale().x, 2, 1e-3);
    const size_t n = m.characterItemHandlers.size();
    // Enabled after half the tiles have started: 0.9 s + (n / 2) x 0.1 s.
    const float usable = 0.9f + static_cast<float>(n / 2) * 0.1f;
    // Stops 0.05 s before the expected moment; the next wait ends 0.05 s after it. With 10 tiles,
    // usable is 1.4 s, so the checks fall at about 1.35 s and 1.45 s. The division n / 2 drops a
    // remainder, so 9 tiles count as 4, and fewer than four tiles would make this wait negative.
    Wait(usable - 1.05f - 0.05f);
    EXPECT_FALSE(v.turnOffBtn->IsInteractable());
    Wait(0.1f);
    EXPECT_TRUE(v.turnOffBtn->IsInteractable());
    EXPECT_TRUE(v.scrollList->enabled());
    Wait(0.1f * static_cast<float>(n) + 0.5f);
    for (auto& t : m.characterItemHandlers) EXPECT_NEAR(t->transform()->localScale().x, 1, 1e-3);
}

TEST_F(Roster, TilesAreMadeOnceAndTheCloseButtonGivesTheMenuBack) {
    auto& m = Opened();
    auto* first = m.characterItemHandlers.front().get();
    // Set to another state first, so that InitCompete at the end can be put down to the closing.
    gm().gameState = GameState::Pause;
    ASSERT_TRUE(Press(m.View()->turnOffBtn.get()));
    Wait(0.5f);
    EXPECT_FALSE(Shown(ViewName::PlayerListPanel));
    Wait(0.7f);
    EXPECT_EQ(gm().gameState, GameState::InitCompete);
    Opened();
    // The same address after reopening shows that the tiles were reused; the size check shows that
    // none were added.
    EXPECT_EQ(m.characterItemHandlers.front().get(), first);
    EXPECT_EQ(m.characterItemHandlers.size(), data().characterList.list.size());
}

// The test body ends while the opening still runs, so what is exercised is the teardown of the
// fixture with the animation unfinished.
TEST_F(Roster, TheGameEndsMidOpening) {
    GameFacade::ShowView(ViewName::PlayerListPanel);
    Wait(0.7f);
    ASSERT_TRUE(panel().Animating());
}

TEST_F(Roster, TheGameEndsWithAnUnlockVideoPendingAndTheListFolding) {
    Opened();
    const std::string video = LockedBy(LockType::Video);
    ASSERT_TRUE(Press(Tile(video).itemBtn.get()));
    GameFacade::HideView(ViewName::PlayerListPanel);
    // Short enough that the list is still folding, with the video open as well, when the fixture
    // is torn down.
    Wait(0.1f);
    ASSERT_TRUE(panel().Animating());
    ASSERT_TRUE(host->videoShowing());
}

TEST_F(Roster, AnUnlockVideoWatchedAfterTheListClosedUnlocksNothing) {
    Opened();
    const std::string video = LockedBy(LockType::Video);
    ASSERT_TRUE(Press(Tile(video).itemBtn.get()));
    GameFacade::HideView(ViewName::PlayerListPanel);
    // Unlike the test above, this waits until the list is hidden before the video is watched, so
    // the reward arrives with no list open and must leave the record locked.
    Wait(0.5f);
    ASSERT_FALSE(Shown(ViewName::PlayerListPanel));
    Watch();
    EXPECT_TRUE(Record(video).lockState);
    EXPECT_EQ(Worn(), "Default");
}
