#pragma once
// Where the runner should be across the road, and how far to move the finger to get there. A sensible
// player's rules: never into a trap, never into a card it cannot pay for, toward the best card it can pay
// for, picking up money and keys on the way; what is near counts more than what is far.
#include <vector>

#include "autoplay/bot_view.h"

namespace cr::autoplay {

struct SteerRules {
    double reach = 2;            // the steering offset runs from -reach to +reach
    double runnerRadius = 0.45;  // half the runner's width
    double lookAhead = 14;
    double behind =
        1.2;  // road units behind the runner an item may still touch it       // road units ahead that count
    double margin = 0.1;  // kept from a trap's edge (it turns and swings)
};

// What touching `item` is worth to the player with `money` (negative: to avoid); `shortfall` is the
// money still missing for the cheapest card in sight.
double ItemValue(const RoadItem& item, int money, int shortfall = 0);

// The money still missing for the cheapest card ahead in sight (0 when none or affordable).
int Shortfall(const std::vector<RoadItem>& road, int money);

// The offset to steer to, from the items ahead; with nothing worth a move it stays at `offset`.
double ChooseOffset(const std::vector<RoadItem>& road, double offset, int money,
                    const SteerRules& rules = {});

// Canvas points to move the held pointer this frame to bring `offset` to `target` (0 when close enough).
float PointerStep(double offset, double target);

}  // namespace cr::autoplay
