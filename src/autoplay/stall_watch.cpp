#include "autoplay/stall_watch.h"

namespace cr::autoplay {

void StallWatch::Observe(double time, const std::string& signature) {
    // The clock going backwards is a new run of the clock, not a long stall.
    if (!started_ || signature != signature_ || time < last_) {
        started_ = true;
        signature_ = signature;
        since_ = time;
    }
    last_ = time;
}

}  // namespace cr::autoplay
