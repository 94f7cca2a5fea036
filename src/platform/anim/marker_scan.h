#pragma once
// Which markers a playhead passed: each marker fires once per pass over its time, also when a frame steps
// over it, and once per loop of a looping clip. Times are normalized and unwrapped (1.25 is a quarter into
// the second loop); `fresh` includes a marker exactly at the starting time.
#include <cmath>

#include "platform/anim/animation_clip.h"

namespace eng {

enum class MarkerScanStep { Continue, Stop, Destroyed };

// Calls `fire(event)` in time order; answers false when a call reported the player destroyed.
template <class Fire>
bool ScanMarkers(const AnimationClip& clip, double from, double to, bool fresh, Fire&& fire) {
    if (to < from || clip.length <= 0) return true;  // markers fire going forwards only
    constexpr double kMaxLoopsPerFrame = 16;         // a tiny looping clip must not stall a frame
    double first = 0, last = 0;
    if (clip.loop) first = std::floor(from), last = std::min(std::floor(to), first + kMaxLoopsPerFrame);
    for (double loop = first; loop <= last; ++loop)
        for (const AnimationEvent& e : clip.events()) {
            double at = loop + static_cast<double>(e.time) / clip.length;
            if (at > to) break;
            if (at < from || (at == from && !fresh)) continue;
            MarkerScanStep step = fire(e);
            if (step == MarkerScanStep::Destroyed) return false;
            if (step == MarkerScanStep::Stop) return true;
        }
    return true;
}

}  // namespace eng
