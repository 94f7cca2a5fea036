#pragma once
// The yard's errands as the arcade's state shows them: each band's state and zones, the truck's zones and
// sell rows, the pay-in zones with what they still cost, the upgrades, the card draw's buttons.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace cr::autoplay {

struct GroundPoint {
    bool known = false;
    double x = 0, z = 0;
};

struct YardBand {
    std::string name;  // "card", "monster", "connect"
    bool shown = false, locked = true;
    int price = 0, input = 0, output = 0;
    GroundPoint pay, input1, input2, outputAt;  // input2: the connect band's level-2 side
};

struct YardSellRow {
    int propLv = 0, stock = 0, count = 0;
    std::string sell, more;  // the row's sell button and its count's + button
};

struct YardPayIn {
    std::string name;
    int cost = 0;
    bool shown = false;
    GroundPoint at;
};

struct YardUpgrade {
    int type = 0, level = 0, price = 0;
    bool video = false;
    std::string path;
};

struct ArcadeYard {
    bool known = false;
    int coins = 0;
    int stock[3] = {0, 0, 0};  // props of levels 1 to 3
    std::vector<YardBand> bands;
    GroundPoint coinZone, upgradeAt, upgradeFront, cardDrawAt, cardDrawFront;
    int truckCoins = 0;
    std::vector<YardSellRow> sellRows;
    std::vector<YardPayIn> payIns;
    std::vector<YardUpgrade> upgrades;
    std::string drawOnce, drawCollect, drawClose, drawInfoClose;
    bool drawRewardsShown = false;
    const YardBand* Band(const std::string& name) const;
    // What has been bought so far: bands opened, upgrade levels, pay-in zones paid off (a zone that shows
    // its next piece's cost after a lower one, or hides, was paid); counted between two looks.
    static int BoughtBetween(const ArcadeYard& before, const ArcadeYard& after);
};

// Reads the keys of `state.arcade` the errands use.
ArcadeYard ParseYard(const nlohmann::json& arcade);

}  // namespace cr::autoplay
