/*
 * Renders notes into a float buffer and turns the sum into a clip. Add computes each note sample
 * by sample, with its pitch, wave shape and envelope, and mixes it over what is there. Finish
 * scales and soft-limits the result and empties the track, so it comes after the last Add. Lookup
 * tables replace the costly functions in the inner loops.
 */
#include "platform/audio/synth.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace eng::synth {

namespace {

constexpr float kTwoPi = 6.28318530718f;

// Functions sampled finely enough that linear interpolation is within 1e-6 of them: the inner loops read
// these instead of calling sin, pow and tanh for every sample.
template <int N>
struct Table {
    // The two extra entries keep v[i + 1] inside the array even when x lands exactly on the end of
    // the range, where i is N.
    std::array<float, N + 2> v{};
    float scale = 0;  // table steps per unit of input
    float At(float x) const {
        float f = x * scale;
        auto i = static_cast<int>(f);
        return v[i] + (v[i + 1] - v[i]) * (f - static_cast<float>(i));
    }
};

// sin(2 pi phase) for a phase in [0, 1).
const Table<4096>& SineTable() {
    // A function-local static is built once even if two threads arrive together, which matters
    // because makers may run on a worker thread.
    static const Table<4096> t = [] {
        Table<4096> s;
        for (int i = 0; i < 4096 + 2; ++i) s.v[i] = static_cast<float>(std::sin(2 * M_PI * i / 4096));
        s.scale = 4096;
        return s;
    }();
    return t;
}

// tanh(x) for x in [0, kTanhRange]: the soft limiter never sees more (the peak maps to 1.2).
constexpr float kTanhRange = 1.25f;
const Table<2048>& TanhTable() {
    static const Table<2048> t = [] {
        Table<2048> s;
        for (int i = 0; i < 2048 + 2; ++i) s.v[i] = static_cast<float>(std::tanh(kTanhRange * i / 2048.0));
        s.scale = 2048 / kTanhRange;
        return s;
    }();
    return t;
}

// tanh is odd, so the table holds only the positive half and the sign is put back afterwards.
float SoftLimit(float x) {
    float a = std::min(std::fabs(x), kTanhRange);
    float y = TanhTable().At(a);
    return x < 0 ? -y : y;
}

}  // namespace

// Twelve semitones double the frequency: 81 gives 880 Hz and 57 gives 220 Hz.
float NoteHz(float midi) {
    return 440.f * std::pow(2.f, (midi - 69.f) / 12.f);
}

Track::Track(float seconds, int sampleRate, bool wrap)
    : mix_(static_cast<size_t>(std::max(0.f, seconds) * sampleRate)), rate_(sampleRate), wrap_(wrap) {}

// A xorshift step never turns a nonzero state into zero, so the noise does not die out. The
// division maps the 32-bit state onto -1..1.
float Track::NextNoise() {
    noiseState_ ^= noiseState_ << 13;
    noiseState_ ^= noiseState_ >> 17;
    noiseState_ ^= noiseState_ << 5;
    return static_cast<float>(noiseState_) / 2147483648.f - 1.f;
}

void Track::Add(const Note& n) {
    if (mix_.empty() || n.duration <= 0) return;
    const long size = static_cast<long>(mix_.size());
    const long first = std::lround(n.start * rate_);
    const long count = std::lround(n.duration * rate_);
    const float dt = 1.f / static_cast<float>(rate_);
    // Pitch, vibrato and decay move by a constant factor or step per sample, so each is carried along.
    const double glide = n.freqEnd > 0 ? std::pow(static_cast<double>(n.freqEnd) / n.freq, 1.0 / count) : 1.0;
    double freq = n.freq;
    const bool vibrato = n.vibratoDepth > 0;
    std::array<float, 258> vib{};  // 2^(depth * sin / 12) over one vibrato cycle
    if (vibrato)
        for (int k = 0; k < 258; ++k)
            vib[k] = std::exp2(n.vibratoDepth * std::sin(kTwoPi * static_cast<float>(k) / 256.f) / 12.f);
    const float vibStep = n.vibratoHz * dt;
    const float decayStep = n.decay > 0 ? std::exp(-n.decay * dt) : 1.f;
    const auto& sine = SineTable();
    float phase = 0, vibPhase = 0, filtered = 0, decayed = 1;
    bool decaying = false;
    long at = first;
    // The second modulo handles negative starts: with a size of 100, -30 becomes 70 and 250
    // becomes 50.
    if (wrap_) at = ((at % size) + size) % size;
    for (long i = 0; i < count; ++i, ++at) {
        if (wrap_) {
            if (at >= size) at -= size;
        } else if (at < 0 || at >= size) {
            // Samples outside the track are not mixed, but glide and vibrato still advance, so a
            // note that begins before the track enters at the right pitch.
            freq *= glide;
            vibPhase += vibStep, vibPhase -= std::floor(vibPhase);
            continue;
        }
        const float t = static_cast<float>(i) * dt;
        float f = static_cast<float>(freq);
        freq *= glide;
        if (vibrato) {
            float x = vibPhase * 256.f;
            auto k = static_cast<int>(x);
            f *= vib[k] + (vib[k + 1] - vib[k]) * (x - static_cast<float>(k));
            vibPhase += vibStep;
            vibPhase -= std::floor(vibPhase);
        }
        // Adding up phase, instead of computing it from t, keeps the wave continuous while the
        // frequency changes.
        phase += f * dt;
        phase -= std::floor(phase);
        float s = 0;
        switch (n.wave) {
            case Wave::Sine:
                s = sine.At(phase);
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
        if (t < n.attack) {
            env = t / n.attack;
        } else if (n.decay > 0) {
            // The first decaying sample is computed exactly from t, since it may lie past the end
            // of the attack; later ones just multiply by decayStep.
            if (!decaying) decayed = std::exp(-(t - n.attack) * n.decay), decaying = true;
            env = decayed;
            decayed *= decayStep;
        }
        const float left = n.duration - t;
        // With a release of 0.02, a sample 0.005 seconds before the end is scaled by 0.25.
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
        // The loudest sample enters the limiter at 1.2 and leaves at peak. With peak 0.8 and a
        // maximum of 2, in is 0.6, so 2 gives 0.8 while 1 gives about 0.52, more than half.
        const float in = 1.2f * gain / peak, out = peak / norm;
        for (float& s : clip.samples) s = out * SoftLimit(in * s);
    }
    mix_.clear();
    return clip;
}

}  // namespace eng::synth
