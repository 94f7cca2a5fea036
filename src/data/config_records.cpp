/*
 * Gives lock types their driver names and advances mission counters.
 */
#include "data/config_records.h"

#include <algorithm>

namespace cr {

const char* LockName(LockType t) {
    switch (t) {
        case LockType::Video:
            return "Video";
        case LockType::Coin:
            return "Coin";
        case LockType::Mission:
            return "Mission";
        default:
            return "None";
    }
}

void MissionInfo::IncreaseTaskProgress(int n) {
    long long next = static_cast<long long>(currentNum) + n;
    // std::clamp needs ordered bounds, so a negative target counts as 0. With target 10, 8 plus 5
    // stops at 10.
    currentNum = static_cast<int>(std::clamp<long long>(next, 0, std::max(targetNum, 0)));
}

}  // namespace cr
