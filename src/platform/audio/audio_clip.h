#pragma once
// A sound: mono float samples in -1..1 at a sample rate. Clips are shared and never change once made.
#include <string>
#include <vector>

namespace eng {

struct AudioClip {
    std::string name;  // the last segment of the path it was loaded by ("Sound/Click" -> "Click")
    std::vector<float> samples;
    int sampleRate = 22050;
    // A stand-in made without synthesis, where nothing can hear it: no samples, this many seconds long.
    float silentSeconds = 0;

    float length() const {
        if (samples.empty()) return silentSeconds;
        return sampleRate > 0 ? static_cast<float>(samples.size()) / sampleRate : 0.f;
    }
};

}  // namespace eng
