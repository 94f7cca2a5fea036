#pragma once
// Small building blocks for sounds made in code: notes of a few wave shapes with an attack, an
// exponential decay, a pitch glide and vibrato, mixed into a track that becomes a clip. Noise comes
// from a fixed-seed generator of the track, so a sound is the same on every run and never draws from
// the game's random source.
#include <cstdint>

#include "platform/audio/audio_clip.h"

namespace eng::synth {

enum class Wave { Sine, Square, Triangle, Saw, Noise };

struct Note {
    float start = 0;  // seconds into the track
    float duration = 0.1f;
    float freq = 440;
    float freqEnd = 0;  // > 0: the pitch glides (exponentially) to this by the end of the note
    Wave wave = Wave::Sine;
    float amp = 0.5f;
    float attack = 0.004f;
    float release = 0.02f;  // fade at the end of the note, so no note ends in a click
    float decay = 0;        // > 0: the level falls by e each 1/decay seconds after the attack
    float vibratoHz = 0;
    float vibratoDepth = 0;  // in semitones
    float duty = 0.5f;       // square waves
    float lowpass = 1;       // noise: one-pole smoothing, 1 = raw, smaller = darker
};

// Frequency of a MIDI note number (69 = A4 = 440 Hz).
float NoteHz(float midi);

class Track {
public:
    // `wrap`: notes running past the end continue at the start, for clips that loop seamlessly.
    explicit Track(float seconds, int sampleRate = 22050, bool wrap = false);
    void Add(const Note& n);
    // Scales the mix so its peak is `peak` (soft-limited), and hands it over as a clip.
    AudioClip Finish(float peak = 0.8f);
    int sampleRate() const { return rate_; }

private:
    float NextNoise();
    std::vector<float> mix_;
    int rate_;
    bool wrap_;
    uint32_t noiseState_ = 0x9E3779B9u;
};

}  // namespace eng::synth
