/*
 * These tests drive audio sources, the clip library and back end selection through the public
 * interface, with frames ticked by hand instead of a running game. A Context has to exist before
 * the helpers create objects, and each test builds its own. Control goes from a source's Play,
 * through the installed back end, to a voice; the tests then read the outcome from the source or
 * from the silent back end's voice list. The last test may swap in a real device, so it checks the
 * back end by name and does not touch the voice list.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/audio/audio.h"
#include "platform/core/core.h"

using namespace eng;

namespace {

constexpr float kDt = 1.f / 60;

// The samples are silent because only the count matters: at 1000 Hz, 0.5 s becomes 500 zeros.
std::shared_ptr<const AudioClip> ClipOf(float seconds, const char* name = "Tone") {
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->sampleRate = 1000;
    clip->samples.assign(static_cast<size_t>(seconds * 1000), 0.f);
    return clip;
}

AudioSource* SourceWith(std::shared_ptr<const AudioClip> clip) {
    auto* src = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    src->SetClip(std::move(clip));
    return src;
}

// The back end is looked up on each call, so after an install this returns the new one. The
// reference cast throws std::bad_cast if another kind of back end is installed.
SilentAudioBackend& Silent() {
    return dynamic_cast<SilentAudioBackend&>(CurrentAudioBackend());
}

// Frames until the source stops, or -1 if it still plays after `limit` frames.
int FramesUntilStopped(Context& ctx, AudioSource* src, int limit) {
    // The tick comes before the check, so the result counts completed frames: a source that stops
    // during the first tick gives 1, not 0.
    for (int f = 1; f <= limit; ++f) {
        ctx.engine().Tick(kDt);
        if (!src->isPlaying()) return f;
    }
    return -1;
}

}  // namespace

TEST(AudioSource, NonLoopingSourceStopsAfterLengthOverPitchOnTheRealClock) {
    struct Case {
        float length, pitch, timeScale;
        int frames;  // first frame after which length / pitch of real time has passed
    };
    // Expected frames are length / pitch * 60: 1 s at pitch 2 lasts 0.5 s, or 30 frames, and 0.5 s
    // at pitch 0.5 lasts 1 s, or 60.
    const Case cases[] = {
        {1.f, 1.f, 1.f, 60},
        {1.f, 2.f, 1.f, 30},
        {0.5f, 0.5f, 1.f, 60},
        {1.f, 1.f, 0.f, 60},  // a paused game clock does not hold sound back
    };
    for (const Case& c : cases) {
        // A new context per case keeps one case's time scale and voices out of the next.
        Context ctx;
        ctx.time().SetTimeScale(c.timeScale);
        AudioSource* src = SourceWith(ClipOf(c.length));
        src->SetPitch(c.pitch);
        src->Play();
        EXPECT_TRUE(src->isPlaying());
        // Float sums of 1/60 may land a frame either side of the exact boundary.
        int frames = FramesUntilStopped(ctx, src, 200);
        EXPECT_NEAR(frames, c.frames, 1) << c.length << " s at pitch " << c.pitch;
        EXPECT_EQ(src->time(), 0.f);
    }
}

TEST(AudioSource, LoopingSourceWrapsItsTimeAndStopsOnlyWhenTold) {
    Context ctx;
    AudioSource* src = SourceWith(ClipOf(0.5f));
    src->SetLoop(true);
    src->Play();
    for (int i = 0; i < 45; ++i) ctx.engine().Tick(kDt);  // 0.75 s
    EXPECT_TRUE(src->isPlaying());
    // 0.75 s into a 0.5 s loop leaves 0.25 s; the tolerance is a little over one frame of 0.0167
    // s.
    EXPECT_NEAR(src->time(), 0.25f, 0.02f);
    src->Stop();
    EXPECT_FALSE(src->isPlaying());
    EXPECT_EQ(Silent().activeVoiceCount(), 0);
}

TEST(AudioSource, FollowsActivationClipChangesAndRestarts) {
    Context ctx;
    AudioSource* src = SourceWith(ClipOf(2.f));
    GameObject* go = src->gameObject();

    src->Play();
    ctx.engine().Tick(kDt);
    go->SetActive(false);
    EXPECT_FALSE(src->isPlaying()) << "disabling stops the sound";
    src->Play();
    EXPECT_FALSE(src->isPlaying()) << "a disabled source does not play";

    // The flag is set while the object is inactive, so the activation on the next line is what has
    // to act on it.
    src->playOnAwake = true;
    go->SetActive(true);
    EXPECT_TRUE(src->isPlaying()) << "play on awake starts it when it becomes active";

    // Half a second of playback moves the time well off zero; otherwise a Play that merely carried
    // on would pass the check below.
    for (int i = 0; i < 30; ++i) ctx.engine().Tick(kDt);
    src->Play();
    EXPECT_NEAR(src->time(), 0.f, 1e-6f) << "Play restarts from the beginning";
    EXPECT_EQ(Silent().activeVoiceCount(), 1) << "a restart does not leave the old voice behind";

    src->SetClip(ClipOf(1.f, "Other"));
    EXPECT_FALSE(src->isPlaying()) << "a new clip stops the old one";

    src->SetClip(nullptr);
    src->Play();
    EXPECT_FALSE(src->isPlaying());

    src->SetClip(ClipOf(1.f));
    src->SetVolume(3.f);
    src->Play();
    // This one is an ASSERT because the lines below index the first voice.
    ASSERT_EQ(Silent().Voices().size(), 1u);
    EXPECT_EQ(Silent().Voices()[0].params.volume, 1.f);
    src->SetPitch(1.5f);
    EXPECT_EQ(Silent().Voices()[0].params.pitch, 1.5f) << "changes reach a voice that is playing";

    Destroy(go);
    ctx.engine().Tick(kDt);
    EXPECT_EQ(Silent().activeVoiceCount(), 0) << "a destroyed source leaves no voice playing";
}

TEST(AudioSource, NeverAddressesAVoiceOfAReplacedBackEnd) {
    Context ctx;
    AudioSource* src = SourceWith(ClipOf(5.f));
    src->Play();
    // From here src still holds a voice id from the replaced back end, and that id also names a
    // live voice in the new one.
    InstallAudioBackend(std::make_unique<SilentAudioBackend>());
    auto& fresh = Silent();
    // The new back end's first voice gets the same id the old one handed out.
    AudioSource* other = SourceWith(ClipOf(5.f, "Other"));
    other->Play();
    EXPECT_FALSE(src->isPlaying());
    src->Stop();
    EXPECT_TRUE(other->isPlaying()) << "stopping the stale source must not stop another voice";
    EXPECT_EQ(fresh.activeVoiceCount(), 1);
}

TEST(AudioClipLibrary, MakesEachClipOnceAndReportsUnknownPaths) {
    Context ctx;
    AudioClipLibrary lib;
    int made = 0;
    lib.Register("Sound/Beep", [&] {
        ++made;
        synth::Track t(0.2f, 8000);
        // Amplitudes of 3 and 2 push the mix past full scale, so Finish has to scale it down to
        // reach 0.7.
        t.Add({.start = 0, .duration = 0.2f, .freq = 440, .amp = 3.f});
        t.Add({.start = 0.05f, .duration = 0.1f, .wave = synth::Wave::Noise, .amp = 2.f});
        return t.Finish(0.7f);
    });
    EXPECT_EQ(lib.loadedCount(), 0u) << "nothing is synthesised before it is asked for";
    auto a = lib.Load("Sound/Beep");
    auto b = lib.Load("Sound/Beep");
    ASSERT_TRUE(a);
    // Comparing shared pointers checks for the same clip object, not merely equal contents.
    EXPECT_EQ(a, b);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(a->name, "Beep");
    EXPECT_NEAR(a->length(), 0.2f, 1e-3f);
    float peak = 0;
    for (float s : a->samples) peak = std::max(peak, std::fabs(s));
    EXPECT_NEAR(peak, 0.7f, 1e-3f) << "a loud mix is brought to the requested peak";

    EXPECT_EQ(lib.Load("Sound/Nope"), nullptr);
    EXPECT_TRUE(ctx.log().Contains("Missing asset: Sound/Nope"));
}

TEST(AudioSystem, FallsBackToSilenceWithOneLineWhenNoDeviceOpens) {
    Context ctx;
    size_t before = ctx.log().lines().size();
    // Whether a device opens depends on the machine, so both outcomes are accepted, each with its
    // own name and log count.
    bool opened = InstallOpenALOrSilent();
    size_t written = ctx.log().lines().size() - before;
    if (opened) {
        EXPECT_STREQ(CurrentAudioBackend().Name(), "openal");
        EXPECT_EQ(written, 0u);
    } else {
        EXPECT_STREQ(CurrentAudioBackend().Name(), "silent");
        EXPECT_EQ(written, 1u);
    }
    // Nothing is asserted here: playing for a few frames must simply work on whichever back end
    // was chosen.
    AudioSource* src = SourceWith(ClipOf(0.1f));
    src->Play();
    for (int i = 0; i < 3; ++i) ctx.engine().Tick(kDt);
}
