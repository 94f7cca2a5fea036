#include "platform/audio/synth.h"

#include <algorithm>
#include <cmath>

namespace eng::synth {

namespace {
constexpr float kTwoPi = 6.28318530718f;
}

float NoteHz(float midi) {
    return 440.f * std::pow(2.f, (midi - 69.f) / 12.f);
}

Track::Track(float seconds, int sampleRate, bool wrap)
    : mix_(static_cast<size_t>(std::max(0.f, seconds) * sampleRate)), rate_(sampleRate), wrap_(wrap) {}

float Track::NextNoise() {
    noiseState_ ^= noiseState_ << 13;
    noiseState_ ^= noiseState_ >> 17;
    noiseState_ ^= noiseState_ << 5;
    return static_cast<float>(noiseState_) / 2147483648.f - 1.f;
}

void Track::Add(const Note& n) {
    if (mix_.empty() || n.duration <= 0) return;
    const long first = std::lround(n.start * rate_);
    const long count = std::lround(n.duration * rate_);
    const float ratio = n.freqEnd > 0 ? n.freqEnd / n.freq : 1.f;
    float phase = 0, filtered = 0;
    for (long i = 0; i < count; ++i) {
        long at = first + i;
        if (wrap_) {
            at %= static_cast<long>(mix_.size());
        } else if (at < 0 || at >= static_cast<long>(mix_.size())) {
            continue;
        }
        const float t = static_cast<float>(i) / rate_;
        const float progress = static_cast<float>(i) / count;
        float freq = n.freq * std::pow(ratio, progress);
        if (n.vibratoDepth > 0)
            freq *= std::pow(2.f, n.vibratoDepth * std::sin(kTwoPi * n.vibratoHz * t) / 12.f);
        phase += freq / rate_;
        phase -= std::floor(phase);
        float s = 0;
        switch (n.wave) {
            case Wave::Sine:
                s = std::sin(kTwoPi * phase);
                break;
            case Wave::Square:
                s = phase < n.duty ? 1.f : -1.f;
                break;
            case Wave::Triangle:
                s = 4.f * std::fabs(phase - 0.5f) - 1.f;
                break;
            case Wave::Saw:
                s = 2.f * phase - 1.f;
                break;
            case Wave::Noise:
                filtered += n.lowpass * (NextNoise() - filtered);
                s = filtered;
                break;
        }
        float env = 1;
        if (t < n.attack)
            env = t / n.attack;
        else if (n.decay > 0)
            env = std::exp(-(t - n.attack) * n.decay);
        const float left = n.duration - t;
        if (left < n.release) env *= std::max(0.f, left / n.release);
        mix_[static_cast<size_t>(at)] += s * env * n.amp;
    }
}

AudioClip Track::Finish(float peak) {
    float maxAbs = 0;
    for (float s : mix_) maxAbs = std::max(maxAbs, std::fabs(s));
    AudioClip clip;
    clip.sampleRate = rate_;
    clip.samples = std::move(mix_);
    if (maxAbs > 0) {
        const float gain = peak / maxAbs;
        // tanh keeps the shape of the loudest moments instead of clipping them flat.
        const float norm = std::tanh(1.2f);
        for (float& s : clip.samples) s = peak * std::tanh(1.2f * s * gain / peak) / norm;
    }
    mix_.clear();
    return clip;
}

}  // namespace eng::synth
