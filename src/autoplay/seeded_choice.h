#pragma once
// The bot's own seeded coin: whether to watch a video, which reward to take. It never draws from the
// game's generator, so the bot's choices leave the game's draws as a player's taps would.
#include <cstdint>

namespace cr::autoplay {

class SeededChoice {
public:
    explicit SeededChoice(uint64_t seed) : state_(seed) {}
    // True with the given probability (0..1).
    bool Chance(double probability);
    uint64_t Next();

private:
    uint64_t state_;
};

}  // namespace cr::autoplay
