// The tile the bot presses in the roster and the card frames: the best one within reach (unlocked, a coin
// price it can pay, a video it chose to watch; never a mission lock, never a greyed tile), nothing when
// that one is in use; and the price it comes back for, which only a better tile than it owns sets.
#include "autoplay/tile_choice.h"

#include <gtest/gtest.h>

namespace cr::autoplay {
namespace {

using nlohmann::json;

// A roster tile as `state.roster` shows it.
json Character(const std::string& name, int power, const std::string& lock, int cost = 0, bool worn = false,
               bool interactable = true) {
    return {{"path", "R/" + name},
            {"interactable", interactable},
            {"name", name},
            {"power", power},
            {"lockState", lock != "None"},
            {"lockType", lock},
            {"cost", cost},
            {"worn", worn},
            {"visible", true},
            {"point", {300, 900}}};
}

std::string Chosen(const json& tiles, int coins, bool video) {
    const auto pick = ChooseTile(RosterTiles({{"tiles", tiles}}), coins, video);
    return pick ? pick->name : "-";
}

TEST(TileChoice, TheBestTileWithinReachUnlessItIsInUse) {
    const json worn = Character("Default", 70, "None", 0, true);
    struct Case {
        json extra;
        int coins;
        bool video;
        std::string pressed;
    } cases[] = {
        {json::array(), 1000, true, "-"},
        {{Character("Pirate", 78, "Coin", 300)}, 300, false, "Pirate"},  // the price exactly
        {{Character("Pirate", 78, "Coin", 300)}, 299, true, "-"},
        {{Character("Ninja", 75, "Video")}, 0, false, "-"},
        {{Character("Ninja", 75, "Video")}, 0, true, "Ninja"},
        {{Character("Knight", 80, "Mission")}, 5000, true, "-"},
        {{Character("Robot", 100, "Mission"), Character("Ninja", 75, "Video")}, 0, true, "Ninja"},
        {{Character("King", 110, "Coin", 3000, false, false)}, 5000, true, "-"},  // greyed out
        {{Character("Pirate", 78, "Coin", 300), Character("Viking", 95, "Video")}, 300, true, "Viking"},
        {{Character("Knight", 80, "None")}, 0, false, "Knight"},  // unlocked and better: worn
    };
    for (const Case& c : cases) {
        json tiles = json::array({worn});
        for (const json& t : c.extra) tiles.push_back(t);
        EXPECT_EQ(Chosen(tiles, c.coins, c.video), c.pressed) << c.extra.dump() << " coins " << c.coins;
    }
    // The best one is worn already: a weaker one is not bought.
    EXPECT_EQ(
        Chosen({Character("Viking", 95, "None", 0, true), Character("Pirate", 78, "Coin", 300)}, 900, true),
        "-");
}

TEST(TileChoice, FramesRankByTheirPlaceInTheTable) {
    const json frames = {
        {"tiles",
         {{{"name", "Level0"},
           {"onLock", false},
           {"lockType", "None"},
           {"inUse", true},
           {"interactable", true}},
          {{"name", "Level1"}, {"onLock", true}, {"lockType", "Video"}, {"interactable", true}},
          {{"name", "Level2"},
           {"onLock", true},
           {"lockType", "Coin"},
           {"cost", 300},
           {"interactable", true}}}}};
    const auto tiles = FrameTiles(frames);
    EXPECT_EQ(ChooseTile(tiles, 300, true)->name, "Level2");
    EXPECT_EQ(ChooseTile(tiles, 0, true)->name, "Level1");
    EXPECT_FALSE(ChooseTile(tiles, 0, false));
    EXPECT_EQ(PriceOfBetter(tiles), 300);
}

TEST(TileChoice, ThePriceToComeBackForIsThatOfABetterTileThanTheBestOwned) {
    const json low = Character("Pirate", 78, "Coin", 300), high = Character("Samurai", 85, "Coin", 800);
    EXPECT_EQ(PriceOfBetter(RosterTiles({{"tiles", {Character("Default", 70, "None", 0, true), high, low}}})),
              300);
    // Owning something better than the cheap one: only the dearer one is worth coming back for.
    EXPECT_EQ(PriceOfBetter(RosterTiles({{"tiles", {Character("Knight", 80, "None"), low, high}}})), 800);
    EXPECT_FALSE(PriceOfBetter(RosterTiles({{"tiles", {Character("Viking", 95, "None"), low, high}}})));
}

}  // namespace
}  // namespace cr::autoplay
