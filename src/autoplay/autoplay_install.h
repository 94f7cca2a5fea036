#pragma once
// The autoplay bot inside the game process: the driver command `autoplay N [SEED]` and the run of
// `--autoplay N`, both driving the game through the running automation driver.
#include <cstdint>
#include <iosfwd>

namespace eng {
class AutomationDriver;
class Context;
}  // namespace eng

namespace cr::autoplay {

// Registers the driver command `autoplay N [SEED [CONTESTS [TIER]]]`: plays N levels, then CONTESTS
// card-slap contests from the arcade (of TIER, or a seeded tier each); the answer carries the summary, a
// fault is a refusal with its message.
void InstallAutoplay(eng::Context& ctx);

// Plays `levels` levels through `driver`: a progress line per level on `err`, the summary JSON on `out`.
// Answers 0, or 1 after a fault (its message on `err`, and in the summary as "fault").
// `contests` contests follow the levels.
int RunAutoplay(eng::AutomationDriver& driver, int levels, uint64_t seed, std::ostream& out,
                std::ostream& err, int contests = 0);

}  // namespace cr::autoplay
