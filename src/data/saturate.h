#pragma once
// Integer arithmetic on game values that cannot overflow: results are held within a range.
#include <algorithm>
#include <climits>

namespace cr {

inline int Saturate(long long v, long long lo = INT_MIN, long long hi = INT_MAX) {
    return static_cast<int>(std::clamp(v, lo, hi));
}

inline int SatAdd(int a, long long b, long long lo = INT_MIN, long long hi = INT_MAX) {
    // Both operands fit in 62 bits here, so the sum itself cannot overflow.
    return Saturate(static_cast<long long>(a) + std::clamp<long long>(b, INT_MIN, INT_MAX), lo, hi);
}

}  // namespace cr
