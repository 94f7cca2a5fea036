#pragma once
// Which of the menu's panels the bot opens at a visit between levels, at the rate a player looks around:
// the missions whenever a mission is ready to claim, the roster or the card frames once the coins reach
// the price of a better tile seen there, the character upgrades once the coins reach the price of the
// cheapest one seen there (before the first look, once they reach the first price), and every third visit one
// panel of a round (the roster, the album, the card frames, the badges, the settings) whose first panel the
// seed picks.
#include <cstdint>
#include <optional>
#include <string>

namespace cr::autoplay {

struct MenuPlan {
    bool missions = false, roster = false, frames = false, upgrades = false;
    std::string look;  // "album", "badges", "settings", or empty for none
};

class MenuRound {
public:
    explicit MenuRound(uint64_t seed);
    MenuPlan Next(bool missionReady, int coins);
    // The price of a better tile when the roster or the card frames were last seen (none: none to buy).
    void SawRoster(std::optional<int> price) { rosterPrice_ = price; }
    void SawFrames(std::optional<int> price) { framePrice_ = price; }
    // The cheapest upgrade bought with coins when the upgrades were last seen (none: every one at its top).
    void SawUpgrades(std::optional<int> price) { upgradePrice_ = price; }
    // Coins the first look at the upgrades waits for: the first level's price.
    static constexpr int kFirstUpgradePrice = 10;

private:
    int visits_ = 0, start_ = 0;
    std::optional<int> rosterPrice_, framePrice_;
    std::optional<int> upgradePrice_ = kFirstUpgradePrice;
};

}  // namespace cr::autoplay
