/*
 * Checks the game's audio against a silent back end, with the clock moved by hand through engine
 * ticks. The manager keeps one-shot players in a rotating queue, takes a player out of it while a
 * loop runs, and has a separate player for the music, so the tests watch how players move between
 * these places. Each test makes its own Context first, since the manager, the services and the
 * back end are reached through it. The last two tests cover the generated clips and the random
 * draws.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "data/config.h"
#include "data/data_manager.h"
#include "platform/audio/audio.h"
#include "platform/prefs/prefs.h"
#include "shell/audio/audio_manager.h"
#include "shell/audio/game_sounds.h"

using namespace cr;

namespace {

// One frame at 60 a second, so 30 ticks are half a second of playing time.
constexpr float kDt = 1.f / 60;

// The cast is to a reference, so it throws if the current back end is another kind instead of
// giving a null to be checked.
eng::SilentAudioBackend& Silent() {
    return dynamic_cast<eng::SilentAudioBackend&>(eng::CurrentAudioBackend());
}

// The engine gets one tick before the manager is handed out, so the tests begin with its players
// in place.
AudioManager* MakeManager(eng::Context& ctx) {
    auto* manager = eng::GameObject::Create("Main")->AddComponent<AudioManager>();
    ctx.engine().Tick(kDt);
    return manager;
}

}  // namespace

TEST(AudioManager, EffectsRotateThroughTwentyPlayersWhileTheMusicGoesOn) {
    eng::Context ctx;
    AudioManager* audio = MakeManager(ctx);
    ASSERT_EQ(audio->audios.size(), 20u);
    // Plain pointers in the starting order. The queue itself gets reordered, so this copy is what
    // tells who moved where.
    std::vector<eng::AudioSource*> pool;
    for (auto& p : audio->audios) pool.push_back(p.get());

    audio->SetBkMusic(Config::Audios::Bgm);
    for (int i = 0; i < 30; ++i) ctx.engine().Tick(kDt);
    const float musicTime = audio->bkAudio->time();
    ASSERT_GT(musicTime, 0.4f);

    for (int i = 0; i < 25; ++i) audio->PlaySound(Config::Audios::Click);
    // One play for the music and 25 for the effects. Voices stop at 21, the 20 players and the
    // music, because effects 21 to 25 take over players 1 to 5.
    EXPECT_EQ(Silent().playCount(), 1 + 25);
    EXPECT_EQ(Silent().activeVoiceCount(), 21) << "the first five players were reused, not added to";
    ASSERT_EQ(audio->audios.size(), 20u);
    // Each effect takes the front player and puts it at the back. 25 steps over 20 players come to
    // 5, so pool[5] is now in front and pool[4] last.
    for (size_t i = 0; i < 20; ++i)
        EXPECT_EQ(audio->audios[i].get(), pool[(i + 5) % 20]) << "the queue rotated by 25 steps";
    std::set<float> pitches;
    for (eng::AudioSource* p : pool) {
        EXPECT_TRUE(p->isPlaying());
        EXPECT_GE(p->pitch(), 0.85f);
        EXPECT_LE(p->pitch(), 1.15f);
        pitches.insert(p->pitch());
    }
    // A set drops equal values, so one shared pitch would leave a size of 1. Asking for more than
    // 10 of 20 leaves room for chance repeats.
    EXPECT_GT(pitches.size(), 10u) << "each effect gets its own random pitch";

    ctx.engine().Tick(kDt);
    EXPECT_TRUE(audio->bkAudio->isPlaying());
    EXPECT_GT(audio->bkAudio->time(), musicTime) << "the music was not restarted";
    EXPECT_EQ(audio->bkMusic(), "Bgm");
}

TEST(AudioManager, SoundOffSilencesEffectsLoopsAndMusic) {
    // The setting is the player record's; before the record exists, the copy it mirrored to "SoundSet".
    using Setter = void (*)(eng::Context&, int);
    // Each setter writes the switch in one place only. The second case never asks for the player
    // record, so the stored text is what decides.
    const std::pair<const char*, Setter> sources[] = {
        {"player record",
         [](eng::Context& ctx, int on) { ctx.Service<DataManager>().GetPlayerData().sound = on; }},
        {"SoundSet",
         [](eng::Context&, int on) { eng::PlayerPrefs::SetString("SoundSet", std::to_string(on)); }},
    };
    for (const auto& [what, setSound] : sources) {
        SCOPED_TRACE(what);
        eng::Context ctx;
        AudioManager* audio = MakeManager(ctx);
        audio->SetBkMusic("Bgm");
        setSound(ctx, 0);

        // With the sound off a loop gives null and the queue keeps its 20 players: none is taken
        // out and then lost.
        audio->PlaySound("Click");
        EXPECT_EQ(audio->PlayLoop("FootSound"), nullptr);
        EXPECT_TRUE(audio->longPlayList.empty());
        EXPECT_EQ(audio->audios.size(), 20u);
        EXPECT_TRUE(audio->bkAudio->isPlaying()) << "the music follows the switch only when told";
        audio->CheckBkMusic();
        EXPECT_FALSE(audio->bkAudio->isPlaying());
        EXPECT_FALSE(audio->bkAudio->enabled());
        EXPECT_EQ(audio->bkAudio->clip(), nullptr);
        // A tune asked for while the sound is off neither plays nor becomes the current one.
        audio->SetBkMusic("Bgm_Battle");
        EXPECT_FALSE(audio->bkAudio->isPlaying());
        EXPECT_EQ(audio->bkMusic(), "");
        EXPECT_EQ(Silent().activeVoiceCount(), 0);

        setSound(ctx, 1);
        audio->CheckBkMusic();
        EXPECT_TRUE(audio->bkAudio->enabled());
        EXPECT_TRUE(audio->bkAudio->isPlaying());
        // "Bgm" is expected here, not the "Bgm_Battle" that was asked for during the silence.
        EXPECT_EQ(audio->bkMusic(), "Bgm");
        EXPECT_TRUE(audio->bkAudio->loop());

        // Another value than 0 or 1 leaves the music as it is.
        setSound(ctx, 2);
        audio->CheckBkMusic();
        EXPECT_TRUE(audio->bkAudio->isPlaying());
    }
}

TEST(AudioManager, SetBkMusicDoesNotRestartTheSameTune) {
    eng::Context ctx;
    AudioManager* audio = MakeManager(ctx);
    audio->SetBkMusic("Bgm");
    for (int i = 0; i < 20; ++i) ctx.engine().Tick(kDt);
    // No tick passes between this reading and the next, so the two times must be equal. A restart
    // would set the time back and raise the play count to 2.
    float t = audio->bkAudio->time();
    audio->SetBkMusic("Bgm");
    EXPECT_EQ(Silent().playCount(), 1);
    EXPECT_FLOAT_EQ(audio->bkAudio->time(), t);

    audio->SetBkMusic("Bgm_Battle");
    EXPECT_EQ(audio->bkMusic(), "Bgm_Battle");
    EXPECT_EQ(Silent().activeVoiceCount(), 1) << "the old tune stopped";
    EXPECT_EQ(audio->bkAudio->volume(), 1.f);
    EXPECT_TRUE(audio->bkAudio->loop());

    // The name still matches after Stop, so the manager must also look at whether the player is
    // running, or the music would stay silent.
    audio->bkAudio->Stop();
    audio->SetBkMusic("Bgm_Battle");
    EXPECT_TRUE(audio->bkAudio->isPlaying()) << "the same tune plays again when it had stopped";
}

TEST(AudioManager, LoopsLeaveTheRotationUntilStopped) {
    eng::Context ctx;
    AudioManager* audio = MakeManager(ctx);
    eng::AudioSource* head = audio->audios.front().get();
    eng::AudioSource* a = audio->PlayLoop("FootSound");
    // A loop takes the player at the front of the queue and keeps it out, so that effects cannot
    // cut it off.
    ASSERT_EQ(a, head);
    EXPECT_TRUE(a->loop());
    EXPECT_EQ(audio->audios.size(), 19u);
    eng::AudioSource* b = audio->PlayLoop("FootSound");
    EXPECT_NE(a, b);
    // The second loop of the same clip gets its own player, but the list keeps the first one.
    ASSERT_EQ(audio->longPlayList.size(), 1u) << "one entry per clip name";
    EXPECT_EQ(audio->longPlayList[0].second.get(), a);
    // 120 ticks are two seconds, longer than any effect clip may be, so only a looping player is
    // still running.
    for (int i = 0; i < 120; ++i) ctx.engine().Tick(kDt);
    EXPECT_TRUE(a->isPlaying());

    audio->StopLoopBySource(a);
    EXPECT_FALSE(a->isPlaying());
    EXPECT_FALSE(a->loop());
    // The player goes to the back with its loop flag cleared. Were the flag left on, the next
    // effect to use it would never end.
    EXPECT_EQ(audio->audios.back().get(), a);
    EXPECT_TRUE(audio->longPlayList.empty());
    // Stopping goes by player and not by clip name, so the other loop of "FootSound" goes on.
    EXPECT_TRUE(b->isPlaying());
    // PlayLoop gives null when the sound is off, so callers may pass that result straight back.
    audio->StopLoopBySource(nullptr);

    // With fewer than ten players left in the rotation a loop gets a new player.
    while (audio->audios.size() >= 10) audio->PlayLoop("Clap");
    // The loop above ends with 9 players in the queue, so the next request makes a child object
    // and leaves the 9 alone.
    const int children = audio->transform()->childCount();
    eng::AudioSource* extra = audio->PlayLoop("Clap");
    EXPECT_EQ(audio->transform()->childCount(), children + 1);
    EXPECT_EQ(audio->audios.size(), 9u);
    // "Clap" is already listed under an earlier player, yet this one must still be stopped and
    // returned, taking the queue from 9 to 10.
    audio->StopLoopBySource(extra);
    EXPECT_EQ(audio->audios.size(), 10u) << "a stopped new player joins the rotation";
}

TEST(GameSounds, EveryConfiguredSoundIsAnAudibleClip) {
    eng::Context ctx;
    eng::AudioClipLibrary lib;
    RegisterGameSounds(lib);
    namespace A = Config::Audios;
    for (const char* name :
         {A::Click, A::GetCardAndLevelUp, A::GetAndPut, A::BackUpAndDown, A::OpenChest, A::Attack,
          A::FootSound, A::TouchingObstacles, A::FallToTheGround, A::Success, A::Fail, A::PickUpMoney,
          A::GetKey, A::Clap, A::MonsterLanding, A::Bgm, A::BgmBattle}) {
        SCOPED_TRACE(name);
        // Clips are loaded by path but carry the bare name, as the check below shows.
        auto clip = lib.Load(std::string("Sound/") + name);
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->name, name);
        // True when the name starts with "Bgm", which covers both tunes. They get longer length
        // limits and skip the check on the last sample.
        bool music = std::string(name).rfind("Bgm", 0) == 0;
        EXPECT_GT(clip->length(), music ? 8.f : 0.04f);
        EXPECT_LT(clip->length(), music ? 30.f : 2.f);
        float peak = 0;
        double energy = 0;
        for (float s : clip->samples) {
            ASSERT_TRUE(std::isfinite(s));
            peak = std::max(peak, std::fabs(s));
            energy += s * s;
        }
        EXPECT_LE(peak, 1.f);
        // Root mean square of the samples: a single loud click in a silent clip would pass a peak
        // check but not this one.
        EXPECT_GT(std::sqrt(energy / clip->samples.size()), 0.02) << "not silent";
        // Clips start and end near silence, so they never click (music wraps around instead).
        if (!music) {
            EXPECT_LT(std::fabs(clip->samples.back()), 0.05f);
        }
    }
    // Matches the 17 names listed above, so a sound added to the game fails here until it is added
    // to the list too.
    EXPECT_EQ(GameSoundNames().size(), 17u);
}

// Sound pitches come from the cosmetic stream: with the same seed the game's own draws are the same
// whether the sound is on or off.
TEST(AudioManager, SoundOnOrOffLeavesTheGamesDrawsAsTheSeedGives) {
    std::vector<int> draws[2];
    for (int on : {0, 1}) {
        eng::Context ctx;
        ctx.SeedRandom(42);
        AudioManager* audio = MakeManager(ctx);
        ctx.Service<DataManager>().GetPlayerData().sound = on;
        for (int i = 0; i < 5; ++i) {
            // The effect is played before the draw. If its pitch came from ctx.random(), each draw
            // of the run with sound would shift and the two lists would differ.
            audio->PlaySound(Config::Audios::Click);
            draws[on].push_back(ctx.random().Range(0, 1000000));
        }
        // Makes sure the two runs really differed, or equal draws would prove nothing.
        EXPECT_EQ(Silent().playCount(), on ? 5 : 0);
    }
    EXPECT_EQ(draws[0], draws[1]);
}
