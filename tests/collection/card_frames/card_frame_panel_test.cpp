// The card frames in the whole game: each lock type's mark and unlock, a coin price at its boundary, the
// choice stored as `cardSkin`, and the close that makes every card already on the road wear the frame.
#include <nlohmann/json.hpp>

#include "../roster/roster_fixture.h"
#include "collection/card_frames/card_frame_panel.h"
#include "data/config.h"
#include "platform/prefs/prefs.h"
#include "runner/cards/card_group.h"
#include "runner/cards/card_holder.h"
#include "shell/bus/event_manager.h"
#include "shell/bus/event_name.h"

using namespace cr;

namespace {

// Fixture of the frame tests. Its helpers look at a choice from four sides: the tile's mark, the
// record in memory, the stored preferences and the cards on the road, which need not change at the
// same moment.
struct Frames : crtest::RosterGame {
    CardFramePanelMediator& panel() { return Mediator<CardFramePanelMediator>(); }
    CardFramePanelMediator& Opened() { return Open<CardFramePanelMediator>(ViewName::CardFramePanel, 2); }
    CardFrameItemHandler& Tile(const std::string& name) {
        for (auto& ref : panel().cardFrameItemHandlers)
            if (ref && ref->info.name == name) return *ref.get();
        // A missing name fails the test without stopping it, and the first tile is returned only
        // to give the caller a valid reference; the list must therefore not be empty.
        ADD_FAILURE() << "no tile " << name;
        return *panel().cardFrameItemHandlers.front().get();
    }
    // Returns the live record, not a copy, so a test sees the lock state as a press has left it.
    CardFrameInfo& Record(const std::string& name) {
        for (auto& f : data().cardFrameList.list)
            if (f.name == name) return f;
        ADD_FAILURE() << "no frame " << name;
        return data().cardFrameList.list.front();
    }
    std::string LockedBy(LockType type) {
        // Takes the first frame still locked, so a second call after an unlock names a different
        // frame of the same kind.
        for (auto& f : data().cardFrameList.list)
            if (f.onLock && f.lockType == type) return f.name;
        ADD_FAILURE() << "no locked frame of that kind";
        return {};
    }
    std::string InUse() { return data().GetPlayerData().cardSkin; }
    // Joins the names of all active signs: two marks up at once would give something like
    // "rewardprice", which matches no expected value.
    static std::string Mark(const CardFrameItemHandler& t) {
        std::string s;
        if (t.equipmentSign->activeSelf()) s += "equipment";
        if (t.rewardSign->activeSelf()) s += "reward";
        if (t.priceSign->activeSelf()) s += "price";
        return s;
    }
    // Parses the saved text instead of the table in memory, so it catches an unlock that was made
    // but never stored; a name that is not in the text counts as locked.
    bool StoredUnlocked(const std::string& name) {
        const auto table = nlohmann::json::parse(eng::PlayerPrefs::GetString("CardFrameList"));
        for (auto& f : table["list"])
            if (f["name"] == name) return f["onLock"] == false;
        return false;
    }
    // The frame every card of the road's pairs wears.
    std::set<std::string> RoadFrames() {
        // A set drops repeats, so equality with a set of one name says two things: there is at
        // least one card on the road, and no card wears another frame.
        std::set<std::string> frames;
        for (auto* scene : ctx.scenes().loadedScenes())
            for (auto* root : scene->GetRootGameObjects())
                for (auto* group : root->GetComponentsInChildren<CardGroup>(true))
                    for (auto& card : group->cardHolders)
                        if (card)
                            if (auto* frame = card->transform()->Find("Model/Frame"))
                                frames.insert(frame->gameObject()->GetComponent<eng::SpriteRenderer>()->sprite);
        return frames;
    }
};

TEST_F(Frames, EveryTileShowsTheMarkOfItsLockTypeOrThatItIsInUse) {
    auto& m = Opened();
    ASSERT_EQ(m.cardFrameItemHandlers.size(), data().cardFrameList.list.size());
    for (const CardFrameInfo& f : data().cardFrameList.list) {
        SCOPED_TRACE(f.name);
        const CardFrameItemHandler& t = Tile(f.name);
        const bool used = f.name == InUse();
        // Being in use matters only for an unlocked frame; a lock that is neither Video nor Coin
        // is expected to show no mark at all.
        const std::string expected = !f.onLock                       ? (used ? "equipment" : "")
                                     : f.lockType == LockType::Video ? "reward"
                                     : f.lockType == LockType::Coin  ? "price"
                                                                     : "";
        EXPECT_EQ(Mark(t), expected);
        if (expected == "price") {
            EXPECT_EQ(t.priceTextSign->text(), std::to_string(f.cost));
        }
        EXPECT_EQ(t.cardFrameIcon->sprite, "CardFrame/" + f.name);
        EXPECT_EQ(t.unLockCap->color() == Config::unLockCharacterFrameColor, used);
    }
    EXPECT_EQ(host->lastState(), 7);
}

TEST_F(Frames, ACoinFrameTakesExactlyItsPriceAndIsInUseAtOnce) {
    Opened();
    const std::string name = LockedBy(LockType::Coin);
    const int cost = Record(name).cost;
    // One coin short: the press still reaches the button, but lock, purse and frame in use must
    // all stay as they were.
    data().GetPlayerData().coins = cost - 1;
    ASSERT_TRUE(Press(Tile(name).itemBtn.get()));
    EXPECT_TRUE(Record(name).onLock);
    EXPECT_EQ(data().GetPlayerData().coins, cost - 1);
    EXPECT_EQ(InUse(), "Level0");

    // The price exactly, so the purse ends at 0; a comparison that asked for more than the price
    // would fail here.
    data().GetPlayerData().coins = cost;
    ASSERT_TRUE(Press(Tile(name).itemBtn.get()));
    EXPECT_FALSE(Record(name).onLock);
    EXPECT_EQ(data().GetPlayerData().coins, 0);
    EXPECT_EQ(InUse(), name);
    EXPECT_EQ(Mark(Tile(name)), "equipment");
    // The mark has to leave the old tile as well, so a purchase must refresh more than the tile
    // pressed.
    EXPECT_EQ(Mark(Tile("Level0")), "");
    // The unlock and the player's coins and choice are stored under separate keys, so each is
    // checked on its own.
    EXPECT_TRUE(StoredUnlocked(name));
    const auto player = nlohmann::json::parse(eng::PlayerPrefs::GetString("PlayerData"));
    EXPECT_EQ(player["coins"], 0);
    EXPECT_EQ(player["cardSkin"], name);

    // An unlocked frame is chosen at a tap, at no cost; choosing the one in use only refreshes.
    ASSERT_TRUE(Press(Tile("Level0").itemBtn.get()));
    EXPECT_EQ(InUse(), "Level0");
    ASSERT_TRUE(Press(Tile("Level0").itemBtn.get()));
    EXPECT_EQ(InUse(), "Level0");
    EXPECT_EQ(Mark(Tile("Level0")), "equipment");
    EXPECT_EQ(data().GetPlayerData().coins, 0);
}

TEST_F(Frames, AVideoFrameUnlocksOnlyWhenTheVideoIsWatchedWhileThePanelIsUp) {
    Opened();
    const std::string name = LockedBy(LockType::Video);
    ASSERT_TRUE(Press(Tile(name).itemBtn.get()));
    // The first video is closed early and must leave the frame locked, yet the same tile has to be
    // able to ask again.
    Close();
    EXPECT_TRUE(Record(name).onLock);
    ASSERT_TRUE(Press(Tile(name).itemBtn.get()));
    Watch();
    EXPECT_FALSE(Record(name).onLock);
    EXPECT_EQ(InUse(), name);
    EXPECT_TRUE(StoredUnlocked(name));

    // The first video frame is unlocked by now, so this finds another one; the table needs at
    // least two for the test to run.
    const std::string other = LockedBy(LockType::Video);
    ASSERT_TRUE(Press(Tile(other).itemBtn.get()));
    GameFacade::HideView(ViewName::CardFramePanel);
    Wait(0.5f);
    Watch();
    EXPECT_TRUE(Record(other).onLock) << "a video watched after the panel closed unlocks nothing";
    EXPECT_EQ(InUse(), name);
}

TEST_F(Frames, ClosingRedrawsEveryCardAlreadyOnTheRoadInTheChosenFrame) {
    // Fixes the starting point: all cards wear the default frame, so a different one later can
    // only come from the choice made here.
    ASSERT_EQ(RoadFrames(), std::set<std::string>{"CardFrame/Level0"});
    auto& m = Opened();
    data().GetPlayerData().coins = 5000;
    const std::string name = LockedBy(LockType::Coin);
    ASSERT_TRUE(Press(Tile(name).itemBtn.get()));
    EXPECT_EQ(RoadFrames(), std::set<std::string>{"CardFrame/Level0"}) << "the cards change only at the close";
    int changes = 0;
    // Only the address of this constant is used, as the listener's key.
    static const int kKey = 0;
    EventManager::Instance().AddEventListener<>(EventName::ChangeCardFrame,
                                                Listener<>::Bound(&ctx.root(), &kKey, [&changes] { ++changes; }));
    gm().gameState = GameState::Pause;
    ASSERT_TRUE(Press(m.View()->turnOffBtn.get()));
    // Checked with no Wait after the press: the event is sent and the cards are redrawn within the
    // press itself, before the panel has folded away.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(gm().gameState, GameState::InitCompete);
    EXPECT_EQ(RoadFrames(), std::set<std::string>{"CardFrame/" + name});
    Wait(0.5f);
    EXPECT_FALSE(Shown(ViewName::CardFramePanel));

    // Closing without a change still tells the cards.
    Opened();
    // Uses the mediator from the first opening, which stays valid across the close; the count runs
    // on from 1, so this close adds exactly one more event.
    ASSERT_TRUE(Press(m.View()->turnOffBtn.get()));
    EXPECT_EQ(changes, 2);
}

TEST_F(Frames, TheGameEndsWithTheFramesFoldingAndAVideoPending) {
    Opened();
    ASSERT_TRUE(Press(Tile(LockedBy(LockType::Video)).itemBtn.get()));
    GameFacade::HideView(ViewName::CardFramePanel);
    Wait(0.1f);
    // Confirms that the fold is still running 0.1 s after the hide. The body then ends with that
    // animation and an unanswered video both open, and the teardown has to cope with them.
    ASSERT_TRUE(panel().Animating());
}

}  // namespace
