#pragma once
// Which of the menu's panels the bot opens at a visit between levels, at the rate a player looks around:
// the missions whenever a mission is ready to claim, the roster or the card frames once the coins reach
// the price of a better tile seen there, and every third visit one panel of a round (the roster, the
// album, the card frames, the badges, the settings) whose first panel the seed picks.
#include <cstdint>
#include <optional>
#include <string>

namespace cr::autoplay {

struct MenuPlan {
    bool missions = false, roster = false, frames = false;
    std::string look;  // "album", "badges", "settings", or empty for none
};

class MenuRound {
public:
    explicit MenuRound(uint64_t seed);
    MenuPlan Next(bool missionReady, int coins);
    // The price of a better tile when the roster or the card frames were last seen (none: none to buy).
    void SawRoster(std::optional<int> price) { rosterPrice_ = price; }
    void SawFrames(std::optional<int> price) { framePrice_ = price; }

private:
    int visits_ = 0, start_ = 0;
    std::optional<int> rosterPrice_, framePrice_;
};

}  // namespace cr::autoplay
