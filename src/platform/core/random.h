#pragma once
// The seeded random source every game draw comes from. The same seed gives the same sequence on
// every platform (the ranges are computed here, not by the standard distributions).
#include <cstdint>
#include <random>

namespace eng {

class Random {
public:
    explicit Random(uint64_t seed = 5489u) : gen_(seed) {}
    void Seed(uint64_t seed) { gen_.seed(seed); }
    // Integer in [minInclusive, maxExclusive); returns min when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // Float in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);
    // Float in [0, 1].
    float value() { return Range(0.f, 1.f); }
    uint64_t NextBits() { return gen_(); }

private:
    std::mt19937_64 gen_;
};

}  // namespace eng
