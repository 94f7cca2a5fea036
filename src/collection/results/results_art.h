#pragma once
// The result panels' own art, painted in code under "Results/": the multiplier wheel ("Results/Wheel",
// a half disc of 2X 3X 5X 3X 2X sectors from right to left, centre at the bottom middle), its needle
// ("Results/Needle", pointing right from a hub at 1/8 of its width), a sunburst ("Results/Rays"), a
// ribbon banner ("Results/Ribbon", white to be tinted) and the reward card back ("Results/CardBack").
namespace eng {
class Context;
}

namespace cr {

// The wheel's sectors: a needle at angle z (degrees, 0 = right, 180 = left) shows this multiplier.
int MultiplierAt(float z);

void RegisterResultArt(eng::Context& ctx);

}  // namespace cr
