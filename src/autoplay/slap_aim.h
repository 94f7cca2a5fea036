#pragma once
// When to stop the force meter: the hand sweeps 0..500 and back at a fixed speed; the bot counts the
// steps until the hand stands inside the aimed range, well (green) or badly (outside both zones).
#include <nlohmann/json.hpp>

#include "autoplay/seeded_choice.h"

namespace cr::autoplay {

struct Meter {
    float position = 0, speed = 0;
    int dir = 1;
    float yellow[2] = {0, 0}, green[2] = {0, 0};  // [low, high) of the hand's position
};

// Reads `state.contest.meter`; a malformed one throws std::runtime_error.
Meter ParseMeter(const nlohmann::json& meter);

// The range to stop in: green for a good aim; for a bad one the wider stretch outside the yellow zone
// (which holds the green one).
struct AimRange {
    float low = 0, high = 0;
};
AimRange AimFor(const Meter& m, bool good);

// The hand's steps until it stands in [low, high), at least one; -1 when it never gets there.
int StepsInto(const Meter& m, AimRange range);

// A turn's slap: whether the seed aims it well, and the frames to let pass before the press (the press
// itself advances the last one). A range the hand never reaches is pressed at once.
struct SlapPlan {
    bool good = false;
    int waitFrames = 0;
};
SlapPlan PlanSlap(const Meter& m, SeededChoice& choice, double goodChance);

}  // namespace cr::autoplay
