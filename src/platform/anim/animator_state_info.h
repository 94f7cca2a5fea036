#pragma once
// What listeners and callers learn about an animator state: a copy, safe to keep.
#include <string>
#include <string_view>

namespace eng {

struct AnimatorStateInfo {
    std::string name;
    float normalizedTime = 0;  // unwrapped: 2.25 is a quarter into the third loop
    float length = 0;          // seconds of one pass at speed 1
    float speed = 1;
    bool loop = false;
    int layer = 0;

    bool IsName(std::string_view n) const { return name == n; }
    // Listeners that only want the name may take it as a string.
    operator const std::string&() const { return name; }
};

}  // namespace eng
