#include "shell/audio/game_sounds.h"

#include <functional>
#include <utility>

#include "data/config.h"
#include "platform/audio/synth.h"

namespace cr {

namespace {

using eng::AudioClip;
using eng::synth::Note;
using eng::synth::NoteHz;
using eng::synth::Track;
using eng::synth::Wave;

constexpr int kRate = 22050;

// Note numbers: C4 = 60.
constexpr float C4 = 60, D4 = 62, E4 = 64, F4 = 65, G4 = 67, A4 = 69, B4 = 71;
constexpr float C5 = 72, D5 = 74, E5 = 76, G5 = 79, A5 = 81, B5 = 83, C6 = 84, E6 = 88, G6 = 91, C7 = 96;

Note Tone(float start, float duration, float midi, Wave wave, float amp, float decay = 0) {
    Note n;
    n.start = start, n.duration = duration, n.freq = NoteHz(midi), n.wave = wave, n.amp = amp,
    n.decay = decay;
    return n;
}

Note Noise(float start, float duration, float amp, float lowpass, float decay) {
    Note n;
    n.start = start, n.duration = duration, n.wave = Wave::Noise, n.amp = amp, n.lowpass = lowpass;
    n.decay = decay, n.attack = 0.001f, n.release = 0.005f;
    return n;
}

Note Glide(float start, float duration, float fromHz, float toHz, Wave wave, float amp, float decay = 0) {
    Note n;
    n.start = start, n.duration = duration, n.freq = fromHz, n.freqEnd = toHz, n.wave = wave, n.amp = amp;
    n.decay = decay;
    return n;
}

// A low body thump: a falling sine with a dull noise hit.
void Thump(Track& t, float at, float fromHz, float toHz, float length, float amp) {
    t.Add(Glide(at, length, fromHz, toHz, Wave::Sine, amp, 9));
    t.Add(Noise(at, length * 0.5f, amp * 0.5f, 0.12f, 18));
}

AudioClip Click() {
    Track t(0.07f, kRate);
    t.Add(Glide(0, 0.06f, 1900, 1200, Wave::Sine, 0.6f, 60));
    t.Add(Noise(0, 0.01f, 0.3f, 0.7f, 300));
    return t.Finish(0.6f);
}

AudioClip CardLevelUp() {
    // A rising sparkle: a bright arpeggio with a shimmer on top.
    Track t(0.8f, kRate);
    const float steps[] = {C6, E6, G6, C7};
    for (int i = 0; i < 4; ++i) {
        Note n = Tone(i * 0.07f, 0.45f, steps[i], Wave::Triangle, 0.5f, 6);
        n.vibratoHz = 7, n.vibratoDepth = 0.15f;
        t.Add(n);
        t.Add(Tone(i * 0.07f + 0.02f, 0.3f, steps[i] + 12, Wave::Sine, 0.2f, 10));
    }
    return t.Finish(0.7f);
}

AudioClip GetAndPut() {
    Track t(0.14f, kRate);
    t.Add(Glide(0, 0.12f, 620, 300, Wave::Sine, 0.7f, 25));
    t.Add(Noise(0, 0.03f, 0.25f, 0.3f, 80));
    return t.Finish(0.6f);
}

AudioClip BackUpAndDown() {
    // Up, then down: a soft hop of a piece onto a pile.
    Track t(0.28f, kRate);
    t.Add(Glide(0, 0.12f, 300, 700, Wave::Triangle, 0.5f));
    t.Add(Glide(0.12f, 0.15f, 700, 350, Wave::Triangle, 0.5f, 8));
    return t.Finish(0.55f);
}

AudioClip OpenChest() {
    // A wooden creak as the lid lifts, then a bright burst of treasure.
    Track t(1.2f, kRate);
    Note creak = Glide(0, 0.35f, 130, 95, Wave::Saw, 0.25f);
    creak.vibratoHz = 23, creak.vibratoDepth = 1.5f;
    t.Add(creak);
    t.Add(Noise(0.33f, 0.08f, 0.4f, 0.2f, 30));
    for (float n : {C6, E6, G6, C7}) t.Add(Tone(0.38f, 0.8f, n, Wave::Triangle, 0.3f, 4));
    for (int i = 0; i < 6; ++i)
        t.Add(Tone(0.45f + i * 0.06f, 0.15f, C7 + (i % 3) * 4, Wave::Sine, 0.15f, 20));
    return t.Finish(0.75f);
}

AudioClip Attack() {
    // Sword hit: a sharp noise slash and a metallic ring.
    Track t(0.4f, kRate);
    t.Add(Noise(0, 0.12f, 0.8f, 0.85f, 35));
    t.Add(Glide(0, 0.35f, 2600, 2450, Wave::Sine, 0.3f, 10));
    t.Add(Glide(0, 0.3f, 3720, 3600, Wave::Sine, 0.2f, 14));
    t.Add(Glide(0, 0.1f, 220, 90, Wave::Sine, 0.5f, 25));
    return t.Finish(0.75f);
}

AudioClip FootSound() {
    // Two steps; the clip loops while walking.
    Track t(0.5f, kRate, true);
    for (float at : {0.f, 0.25f}) {
        t.Add(Noise(at, 0.07f, 0.7f, 0.18f, 45));
        t.Add(Glide(at, 0.06f, 160, 80, Wave::Sine, 0.4f, 40));
    }
    return t.Finish(0.45f);
}

AudioClip TouchingObstacles() {
    Track t(0.35f, kRate);
    Thump(t, 0, 120, 45, 0.3f, 0.9f);
    t.Add(Noise(0, 0.05f, 0.4f, 0.5f, 60));
    return t.Finish(0.8f);
}

AudioClip FallToTheGround() {
    // A falling whistle, then the body landing.
    Track t(0.9f, kRate);
    t.Add(Glide(0, 0.5f, 900, 220, Wave::Sine, 0.35f));
    Thump(t, 0.5f, 110, 40, 0.35f, 0.9f);
    return t.Finish(0.8f);
}

AudioClip Success() {
    // A bright major jingle ending on a held chord.
    Track t(1.4f, kRate);
    const float run[] = {C5, E5, G5, C6};
    for (int i = 0; i < 4; ++i) {
        Note n = Tone(i * 0.11f, 0.14f, run[i], Wave::Square, 0.22f, 4);
        n.duty = 0.25f;
        t.Add(n);
    }
    for (float n : {C5, E5, G5, C6}) t.Add(Tone(0.46f, 0.9f, n, Wave::Triangle, 0.3f, 3));
    t.Add(Tone(0.46f, 0.9f, C4, Wave::Triangle, 0.35f, 3));
    return t.Finish(0.7f);
}

AudioClip Fail() {
    // A sad falling "wah wah wah waaah".
    Track t(1.6f, kRate);
    const float fall[] = {G4, G4 - 1, G4 - 2};
    for (int i = 0; i < 3; ++i) t.Add(Tone(i * 0.3f, 0.26f, fall[i], Wave::Triangle, 0.5f, 2));
    Note last = Tone(0.9f, 0.65f, E4, Wave::Triangle, 0.5f, 1.5f);
    last.vibratoHz = 6, last.vibratoDepth = 0.4f;
    t.Add(last);
    Note low = Tone(0.9f, 0.65f, E4 - 12, Wave::Square, 0.12f, 2);
    low.duty = 0.3f;
    t.Add(low);
    return t.Finish(0.65f);
}

AudioClip PickUpMoney() {
    // The coin: a short note and a higher ringing one.
    Track t(0.4f, kRate);
    Note a = Tone(0, 0.07f, B5, Wave::Square, 0.3f);
    Note b = Tone(0.07f, 0.32f, E6, Wave::Square, 0.3f, 8);
    a.duty = b.duty = 0.5f;
    t.Add(a);
    t.Add(b);
    return t.Finish(0.55f);
}

AudioClip GetKey() {
    // A little key ring shaking: quick metallic tinkles.
    Track t(0.5f, kRate);
    const float hz[] = {2900, 3400, 3100, 3700, 3250};
    for (int i = 0; i < 5; ++i) {
        t.Add(Glide(i * 0.055f, 0.2f, hz[i], hz[i] * 0.98f, Wave::Sine, 0.35f, 22));
        t.Add(Glide(i * 0.055f, 0.12f, hz[i] * 1.5f, hz[i] * 1.47f, Wave::Sine, 0.12f, 30));
    }
    return t.Finish(0.6f);
}

AudioClip Clap() {
    // A hand clap: a few noise bursts close together, then a short tail.
    Track t(0.22f, kRate);
    for (float at : {0.f, 0.011f, 0.022f}) t.Add(Noise(at, 0.012f, 0.8f, 0.55f, 60));
    t.Add(Noise(0.033f, 0.18f, 0.6f, 0.5f, 28));
    return t.Finish(0.7f);
}

AudioClip MonsterLanding() {
    Track t(0.6f, kRate);
    Thump(t, 0, 85, 35, 0.55f, 1.f);
    t.Add(Noise(0.02f, 0.3f, 0.3f, 0.08f, 10));
    return t.Finish(0.85f);
}

// Eighth-note steps of a tune; a negative pitch is a rest.
void Melody(Track& t, float start, float eighth, const std::vector<float>& notes, Wave wave, float amp,
            float duty) {
    for (size_t i = 0; i < notes.size(); ++i) {
        if (notes[i] < 0) continue;
        Note n = Tone(start + i * eighth, eighth * 0.9f, notes[i], wave, amp, 3);
        n.duty = duty, n.release = 0.03f;
        t.Add(n);
    }
}

// Eight bars of four beats: 120 beats a minute for the light loop, 150 for the battle.
constexpr float kBgmBeat = 0.5f, kBattleBeat = 0.4f;
constexpr float kBgmSeconds = kBgmBeat * 4 * 8, kBattleSeconds = kBattleBeat * 4 * 8;

AudioClip Bgm() {
    // A light, cheerful loop: C, A minor, F, G over eight bars at 120 beats a minute.
    const float beat = kBgmBeat, eighth = beat / 2, bar = beat * 4;
    Track t(kBgmSeconds, kRate, true);
    const float roots[] = {C4 - 12, A4 - 24, F4 - 12, G4 - 12, C4 - 12, A4 - 24, F4 - 12, G4 - 12};
    const float chords[][3] = {{C4, E4, G4},           {A4 - 12, C4, E4},     {F4 - 12, A4 - 12, C4},
                               {G4 - 12, B4 - 12, D4}, {C4, E4, G4},          {A4 - 12, C4, E4},
                               {F4 - 12, A4 - 12, C4}, {G4 - 12, B4 - 12, D4}};
    for (int b = 0; b < 8; ++b) {
        for (int q = 0; q < 4; ++q) {
            float at = b * bar + q * beat;
            t.Add(Tone(at, beat * 0.8f, roots[b] + (q % 2 ? 7 : 0), Wave::Triangle, 0.35f, 2));
            if (q % 2 == 1)
                for (float n : chords[b]) t.Add(Tone(at, beat * 0.45f, n, Wave::Triangle, 0.08f, 5));
        }
        for (int e = 0; e < 8; ++e)
            t.Add(Noise(b * bar + e * eighth, 0.04f, e % 2 ? 0.05f : 0.09f, 0.9f, 70));
    }
    const float R = -1;
    const std::vector<float> tune = {
        E5, G5, C6, G5, E5,      D5, C5, R, A5, G5, E5,      C5, D5, E5, C5, R,  // bars 1-2
        A5, C6, A5, G5, F4 + 12, A5, C6, R, G5, B5, D5 + 12, B5, G5, A5, B5, R,  // bars 3-4
        E5, G5, C6, G5, E5,      D5, C5, R, A5, G5, E5,      C5, D5, E5, C5, R,  // bars 5-6
        A5, C6, A5, G5, F4 + 12, E5, D5, R, G5, E5, D5,      B4, C5, R,  R,  R,  // bars 7-8
    };
    Melody(t, 0, eighth, tune, Wave::Square, 0.12f, 0.25f);
    return t.Finish(0.55f);
}

AudioClip BgmBattle() {
    // A driving battle loop: A minor, F, G, E at 150 beats a minute with kick and snare.
    const float beat = kBattleBeat, eighth = beat / 2, bar = beat * 4;
    Track t(kBattleSeconds, kRate, true);
    const float roots[] = {A4 - 24, F4 - 24, G4 - 24, E4 - 24, A4 - 24, F4 - 24, G4 - 24, E4 - 24};
    for (int b = 0; b < 8; ++b) {
        for (int e = 0; e < 8; ++e) {
            float at = b * bar + e * eighth;
            Note bass = Tone(at, eighth * 0.85f, roots[b] + (e == 7 ? 12 : 0), Wave::Saw, 0.22f, 6);
            t.Add(bass);
            t.Add(Noise(at, 0.03f, 0.05f, 0.95f, 90));
        }
        for (int q = 0; q < 4; ++q) {
            float at = b * bar + q * beat;
            t.Add(Glide(at, 0.16f, 130, 45, Wave::Sine, 0.6f, 16));    // kick
            if (q % 2 == 1) t.Add(Noise(at, 0.14f, 0.35f, 0.6f, 22));  // snare
        }
    }
    const float R = -1;
    const std::vector<float> tune = {
        A4, R, C5, A4, E5, R,       D5,      C5, F4 + 12, R, E5, D5, C5,      R, A4, R,  // bars 1-2
        G4, R, B4, D5, G5, R,       F4 + 12, E5, E5,      R, B4, E5, G4 + 12, R, R,  R,  // bars 3-4
        A4, R, C5, A4, E5, R,       D5,      C5, F4 + 12, R, E5, D5, C5,      R, A4, R,  // bars 5-6
        G4, R, B4, D5, G5, F4 + 12, E5,      D5, E5,      R, R,  R,  E4 + 12, R, R,  R,  // bars 7-8
    };
    Melody(t, 0, eighth, tune, Wave::Square, 0.13f, 0.5f);
    return t.Finish(0.6f);
}

const std::vector<std::pair<const char*, AudioClip (*)()>>& Makers() {
    namespace A = Config::Audios;
    static const std::vector<std::pair<const char*, AudioClip (*)()>> makers = {
        {A::Click, Click},
        {A::GetCardAndLevelUp, CardLevelUp},
        {A::GetAndPut, GetAndPut},
        {A::BackUpAndDown, BackUpAndDown},
        {A::OpenChest, OpenChest},
        {A::Attack, Attack},
        {A::FootSound, FootSound},
        {A::TouchingObstacles, TouchingObstacles},
        {A::FallToTheGround, FallToTheGround},
        {A::Success, Success},
        {A::Fail, Fail},
        {A::PickUpMoney, PickUpMoney},
        {A::GetKey, GetKey},
        {A::Clap, Clap},
        {A::MonsterLanding, MonsterLanding},
        {A::Bgm, Bgm},
        {A::BgmBattle, BgmBattle},
    };
    return makers;
}

}  // namespace

const std::vector<std::string>& GameSoundNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const auto& [name, make] : Makers()) out.emplace_back(name);
        return out;
    }();
    return names;
}

void RegisterGameSounds(eng::AudioClipLibrary& library) {
    namespace A = Config::Audios;
    for (const auto& [name, make] : Makers()) {
        std::string path = std::string("Sound/") + name;
        if (library.Has(path)) continue;
        // The music takes far longer to make than a frame lasts: it is made off the frame.
        std::string_view n = name;
        if (n == A::Bgm)
            library.RegisterBackground(path, make, kBgmSeconds);
        else if (n == A::BgmBattle)
            library.RegisterBackground(path, make, kBattleSeconds);
        else
            library.Register(path, make);
    }
}

}  // namespace cr
