#pragma once
// Integer arithmetic on game values that cannot overflow: results are held within a range.
#include <algorithm>
#include <climits>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "data/json_fwd.h"

namespace cr {

inline int Saturate(long long v, long long lo = INT_MIN, long long hi = INT_MAX) {
    return static_cast<int>(std::clamp(v, lo, hi));
}

inline int SatAdd(int a, long long b, long long lo = INT_MIN, long long hi = INT_MAX) {
    // Both operands fit in 62 bits here, so the sum itself cannot overflow.
    return Saturate(static_cast<long long>(a) + std::clamp<long long>(b, INT_MIN, INT_MAX), lo, hi);
}

// Adds `n` to `field`, an integer member of `record`, held within the range a load of the record accepts
// for it (`Record::Range(name)`), so the game never saves a value its next start would repair.
template <class Record>
void SatRaise(Record& record, int& field, long long n) {
    bool found = false;
    Record::Fields(record, [&](const char* name, auto& member) {
        if constexpr (std::is_same_v<std::decay_t<decltype(member)>, int>) {
            if (&member != &field) return;
            const auto [lo, hi] = Record::Range(name);
            field = SatAdd(field, n, lo, hi);
            found = true;
        }
    });
    if (!found) throw std::logic_error("SatRaise: not a stored integer of this record");
}

// Brings every integer member of `record` back into its `Record::Range(name)`, one issue per change.
template <class Record>
void ClampIntegers(Record& record, json::Issues& issues, const std::string& path) {
    Record::Fields(record, [&](const char* name, auto& member) {
        if constexpr (std::is_same_v<std::decay_t<decltype(member)>, int>) {
            const auto [lo, hi] = Record::Range(name);
            const int fixed = std::clamp(member, lo, hi);
            if (fixed == member) return;
            issues.Add(path + "." + name, std::to_string(member) + " out of range",
                       "set to " + std::to_string(fixed));
            member = fixed;
        }
    });
}

}  // namespace cr
