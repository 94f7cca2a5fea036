// Long clips made off the frame: a worker synthesises them only when they can be heard, and hands them
// back on the main thread at the start of a frame, to requesters that still live.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>

#include "platform/audio/audio.h"
#include "platform/core/core.h"

using namespace eng;

namespace {

constexpr float kFrameDt = 1.f / 60;

// Makers call this on the worker thread, so it works only on its own locals. At 8000 Hz, 2 s gives
// 16000 samples.
AudioClip Tone(float seconds) {
    synth::Track t(seconds, 8000);
    t.Add({.start = 0, .duration = seconds, .freq = 440, .amp = 0.5f});
    return t.Finish(0.7f);
}

// Ticks frames until `done` or five seconds of real time pass.
template <class Pred>
bool TickUntil(Context& ctx, Pred done) {
    // The limit is real time, not game time, because the worker runs at its own pace however many
    // frames are ticked.
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done() && std::chrono::steady_clock::now() < until) {
        // Finished clips are handed over inside a frame, so sleeping without ticking would never
        // deliver one.
        ctx.engine().Tick(kFrameDt);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The condition is evaluated again so that a clip arriving in the very last tick still counts
    // as success.
    return done();
}

TEST(BackgroundClip, SilentBackEndGetsAStandInOfTheRightLengthWithoutSynthesis) {
    Context ctx;
    auto& lib = ctx.Service<AudioClipLibrary>();
    // The counter is atomic because a maker may run on another thread.
    std::atomic<int> made{0};
    // The final argument declares the length, 2 s, which lets the library describe the clip
    // without running the maker. The comma expression counts the call before building the tone.
    lib.RegisterBackground(
        "Sound/Music", [&] { return ++made, Tone(2); }, 2);
    GameObject* owner = GameObject::Create("Owner");
    std::shared_ptr<const AudioClip> got;
    EXPECT_TRUE(lib.Request("Sound/Music", owner, [&](auto clip) { got = clip; }));
    ASSERT_TRUE(got) << "delivered at once";
    EXPECT_EQ(made, 0);
    EXPECT_TRUE(got->samples.empty());
    EXPECT_EQ(got->name, "Music");
    EXPECT_FLOAT_EQ(got->length(), 2);
    // With no samples to play, the source has to take its timing from the clip's declared length.
    auto* src = owner->AddComponent<AudioSource>();
    src->SetClip(got);
    src->Play();
    for (int i = 0; i < 60; ++i) ctx.engine().Tick(kFrameDt);
    EXPECT_TRUE(src->isPlaying()) << "a second into a two-second clip";
    EXPECT_NEAR(src->time(), 1, 0.05f);
    // An unknown path returns false and must not invoke the callback, which would fail the test if
    // it ran.
    EXPECT_FALSE(lib.Request("Sound/None", owner, [](auto) { FAIL(); }));
    EXPECT_TRUE(ctx.log().Contains("Missing asset: Sound/None"));
}

TEST(BackgroundClip, WorkerClipsArriveOnTheMainThreadAtAFrameAndOnlyToLiveOwners) {
    Context ctx;
    auto& lib = ctx.Service<AudioClipLibrary>();
    lib.SetSynthesizeWhenSilent(true);
    std::atomic<int> made{0};
    std::thread::id makerThread;
    lib.RegisterBackground(
        "Sound/Music",
        [&] {
            makerThread = std::this_thread::get_id();
            return ++made, Tone(0.5f);
        },
        0.5f);
    GameObject* keeper = GameObject::Create("Keeper");
    GameObject* leaver = GameObject::Create("Leaver");
    std::shared_ptr<const AudioClip> kept;
    int leaverCalls = 0;
    std::thread::id deliveredOn;
    lib.Request("Sound/Music", keeper,
                [&](auto clip) { kept = clip, deliveredOn = std::this_thread::get_id(); });
    lib.Request("Sound/Music", leaver, [&](auto) { ++leaverCalls; });
    // No frame has been ticked yet, so even a clip the worker has already finished cannot have
    // been delivered.
    EXPECT_FALSE(kept) << "made off the frame";
    Destroy(leaver);
    ASSERT_TRUE(TickUntil(ctx, [&] { return kept != nullptr; }));
    EXPECT_EQ(deliveredOn, std::this_thread::get_id());
    // The worker wrote this plain id before its clip was handed over, so it may be read only after
    // the wait above has succeeded.
    EXPECT_NE(makerThread, std::this_thread::get_id());
    EXPECT_EQ(made, 1) << "two requests, one synthesis";
    EXPECT_EQ(leaverCalls, 0) << "its owner was destroyed before the clip came";
    EXPECT_NEAR(kept->length(), 0.5f, 1e-3f);
    EXPECT_FALSE(kept->samples.empty());
    EXPECT_EQ(lib.pendingCount(), 0u);
    // Made once: later requests and loads get the same clip at once.
    std::shared_ptr<const AudioClip> again;
    lib.Request("Sound/Music", keeper, [&](auto clip) { again = clip; });
    EXPECT_EQ(again, kept);
    EXPECT_EQ(lib.Load("Sound/Music"), kept);
}

TEST(BackgroundClip, ShutdownWhileAClipIsBeingMadeIsSafe) {
    // The flags are shared pointers copied into the lambdas, so the worker and the releasing
    // thread each keep them alive. The delivered flag is captured by reference and must therefore
    // outlive the context's block.
    auto released = std::make_shared<std::atomic<bool>>(false);
    auto started = std::make_shared<std::atomic<bool>>(false);
    bool delivered = false;
    {
        Context ctx;
        auto& lib = ctx.Service<AudioClipLibrary>();
        lib.SetSynthesizeWhenSilent(true);
        lib.RegisterBackground(
            "Sound/Slow",
            [started, released] {
                *started = true;
                while (!*released) std::this_thread::sleep_for(std::chrono::milliseconds(1));
                return Tone(0.1f);
            },
            0.1f);
        lib.RegisterBackground(
            "Sound/Queued", [] { return Tone(0.1f); }, 0.1f);
        GameObject* owner = GameObject::Create("Owner");
        lib.Request("Sound/Slow", owner, [&](auto) { delivered = true; });
        lib.Request("Sound/Queued", owner, [&](auto) { delivered = true; });
        while (!*started) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // The context goes while the worker is busy: it waits for the maker, drops the queue and the result.
        std::thread release([released] {
            // The pause gives Shutdown time to start waiting on the busy maker. The release needs
            // its own thread because Shutdown blocks this one until the maker returns.
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            *released = true;
        });
        ctx.Shutdown();
        // The join has to happen before the block ends: destroying a thread that is still joinable
        // terminates the program.
        release.join();
    }
    EXPECT_FALSE(delivered);
}

// The synthesiser's tables and running products against the formulas they stand for.
TEST(Synth, NotesFollowTheirFormulas) {
    const int rate = 8000;
    const synth::Note note{.start = 0,
                           .duration = 0.5f,
                           .freq = 300,
                           .freqEnd = 600,
                           .amp = 0.3f,
                           .attack = 0.01f,
                           .release = 0.05f,
                           .decay = 3,
                           .vibratoHz = 5,
                           .vibratoDepth = 0.5f};
    synth::Track t(0.5f, rate);
    t.Add(note);
    AudioClip clip = t.Finish(0.8f);
    // The same note worked out directly, in double, then brought to the peak as Finish does.
    std::vector<double> ref(clip.samples.size());
    double phase = 0, peak = 0;
    // 0.5 s at 8000 Hz is 4000 samples, and the loop writes that many entries into ref, so the
    // clip must be at least that long.
    const long count = std::lround(note.duration * rate);
    for (long i = 0; i < count; ++i) {
        double time = static_cast<double>(i) / rate;
        // The pitch glides evenly in octaves, not in hertz. The factor 2 is freqEnd / freq, 600 /
        // 300, so changing either frequency means changing it too; halfway through, f is about 424
        // Hz rather than 450.
        double f = note.freq * std::pow(2.0, static_cast<double>(i) / count);
        // Vibrato depth is in semitones, hence the division by 12: a depth of 0.5 swings the
        // frequency by about 3 percent each way.
        f *= std::pow(2.0, note.vibratoDepth * std::sin(2 * M_PI * note.vibratoHz * time) / 12);
        // Phase is summed in cycles sample by sample because the frequency keeps changing;
        // multiplying the current frequency by the time would give a different wave.
        phase += f / rate;
        // The level rises linearly over the first 80 samples, then decays exponentially from 1,
        // measured from the end of the attack.
        double env = time < note.attack ? time / note.attack : std::exp(-(time - note.attack) * note.decay);
        double left = note.duration - time;
        // The release multiplies the decay instead of replacing it: over the last 400 samples the
        // factor falls from 1 to 0, and is 0.5 with 0.025 s left.
        if (left < note.release) env *= std::max(0.0, left / note.release);
        ref[i] = std::sin(2 * M_PI * phase) * env * note.amp;
        peak = std::max(peak, std::abs(ref[i]));
    }
    double worst = 0;
    for (size_t i = 0; i < ref.size(); ++i) {
        // The curve is a soft clip scaled so that the loudest sample lands exactly on 0.8. Quieter
        // ones are lifted: half the peak comes out near 0.515, not 0.4.
        double expected = 0.8 * std::tanh(1.2 * ref[i] / peak) / std::tanh(1.2);
        worst = std::max(worst, std::abs(expected - clip.samples[i]));
    }
    EXPECT_LT(worst, 2e-3) << "within a fraction of a step of 16-bit sound";
}

}  // namespace
