#include "autoplay/seeded_choice.h"

namespace cr::autoplay {

// SplitMix64: small, fast, and every seed (0 too) gives a full-period sequence.
uint64_t SeededChoice::Next() {
    uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

bool SeededChoice::Chance(double probability) {
    if (probability <= 0) return false;
    if (probability >= 1) return true;
    return static_cast<double>(Next() >> 11) * 0x1.0p-53 < probability;
}

}  // namespace cr::autoplay
