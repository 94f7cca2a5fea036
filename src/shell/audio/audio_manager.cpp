/*
 * Plays effects, loops and background music through AudioSource children of the manager, all
 * subject to the player's sound setting. Effects share a queue of players used in turn; a loop
 * takes its player out of that queue until StopLoopBySource returns it. Music has a source of its
 * own and loads through a request, with wantedMusic_ naming the track still awaited. Awake must
 * run first, as it registers the sounds and creates the players.
 */
#include "shell/audio/audio_manager.h"

#include <nlohmann/json.hpp>

#include "data/data_manager.h"
#include "platform/prefs/prefs.h"
#include "shell/audio/game_sounds.h"

namespace cr {

int AudioManager::SoundSetting() {
    if (auto* data = DataManager::TryInstance()) return data->GetPlayerData().sound;
    // Before the data is loaded: the setting as the player record mirrored it at its last load.
    std::string stored = eng::PlayerPrefs::GetString("SoundSet", "1");
    try {
        // Text that is no number, or one too large for an int, makes stoi throw; sound then counts
        // as on.
        return std::stoi(stored);
    } catch (const std::exception&) {
        return 1;
    }
}

void AudioManager::Awake() {
    eng::InstanceSlot<AudioManager>::Set(this);
    RegisterGameSounds(eng::Context::Current().Service<eng::AudioClipLibrary>());
    for (int i = 0; i < kEffectPlayers; ++i) audios.emplace_back(NewPlayer("Effect" + std::to_string(i)));
    bkAudio = NewPlayer("Music");
}

eng::AudioSource* AudioManager::NewPlayer(const std::string& name) {
    auto* go = eng::GameObject::Create(name, transform());
    // Counts every player made and never goes down, so the number in a new loop player's name is
    // not reused.
    ++created_;
    auto* player = go->AddComponent<eng::AudioSource>();
    player->playOnAwake = false;
    return player;
}

std::shared_ptr<const eng::AudioClip> AudioManager::Clip(const std::string& name) {
    return eng::Context::Current().Service<eng::AudioClipLibrary>().Load("Sound/" + name);
}

void AudioManager::PlaySound(const std::string& clip) {
    // The emptiness test protects front() below, since loops can take players out of the queue.
    if (SoundSetting() != 1 || audios.empty()) return;
    eng::Ref<eng::AudioSource> player = audios.front();
    audios.pop_front();
    // The player goes to the back at once, so the one used longest ago comes next: A, B, C becomes
    // B, C, A. No check is made for one still playing, so a busy player may be reused. A dead
    // reference also moves back, and that one sound is skipped.
    audios.push_back(player);
    if (!player) return;
    player->SetClip(Clip(clip));
    // Cosmetic: drawn from the stream that never shapes the game, so sound on or off plays the same.
    player->SetPitch(1 + eng::Context::Current().cosmeticRandom().Range(-0.15f, 0.15f));
    player->Play();
}

// Returns null when sound is off; otherwise the caller keeps the pointer to hand to
// StopLoopBySource.
eng::AudioSource* AudioManager::PlayLoop(const std::string& clip, float /*killTime*/) {
    if (SoundSetting() != 1) return nullptr;
    eng::AudioSource* player = nullptr;
    // With too few players left in the queue, the loop gets a new one instead of leaving even
    // fewer for effects.
    if (static_cast<int>(audios.size()) < kMinRotation) {
        player = NewPlayer("Loop" + std::to_string(created_));
    } else {
        player = audios.front().get();
        audios.pop_front();
        if (!player) player = NewPlayer("Loop" + std::to_string(created_));
    }
    player->Stop();
    player->SetClip(Clip(clip));
    player->SetLoop(true);
    player->Play();
    bool listed = false;
    // A clip is listed once. A second loop of the same clip still plays, but only the first player
    // is recorded.
    for (auto& [name, source] : longPlayList) listed = listed || name == clip;
    if (!listed) longPlayList.emplace_back(clip, player);
    return player;
}

void AudioManager::StopLoopBySource(eng::AudioSource* player) {
    if (!player) return;
    player->Stop();
    player->SetLoop(false);
    // Call this once per loop, as each call appends the player. Players made for loops join here
    // too, so the queue can end up longer than Awake made it.
    audios.emplace_back(player);
    for (auto it = longPlayList.begin(); it != longPlayList.end(); ++it)
        if (it->second == player) {
            longPlayList.erase(it);
            // The erase invalidates the iterator, so the search must end here.
            break;
        }
}

void AudioManager::StartMusic(const std::string& name) {
    wantedMusic_ = name;
    eng::Context::Current().Service<eng::AudioClipLibrary>().Request(
        "Sound/" + name, this, [this, name](std::shared_ptr<const eng::AudioClip> clip) {
            eng::AudioSource* music = bkAudio.get();
            // Drops a load that has been overtaken: if "A" is requested and then "B", A's callback
            // finds "B" wanted and leaves the source alone. Switching sound off clears the name
            // and has the same effect.
            if (wantedMusic_ != name || !music) return;
            wantedMusic_.clear();
            music->SetClip(std::move(clip));
            music->SetLoop(true);
            music->SetVolume(1);
            music->Play();
        });
}

void AudioManager::SetBkMusic(const std::string& name) {
    eng::AudioSource* music = bkAudio.get();
    if (!music) return;
    if (SoundSetting() == 1) {
        music->SetEnabled(true);
        // Asking for the current track again does not restart it; it is only resumed if it is not
        // playing.
        if (bkMusic() != name) {
            music->Stop();
            music->SetClip(nullptr);
            StartMusic(name);
        } else if (!music->isPlaying()) {
            music->Play();
        }
    } else {
        // Cancels a pending load, which would otherwise start music after sound was switched off.
        wantedMusic_.clear();
        music->Stop();
        music->SetClip(nullptr);
    }
}

void AudioManager::CheckBkMusic() {
    eng::AudioSource* music = bkAudio.get();
    if (!music) return;
    int sound = SoundSetting();
    if (sound == 1) {
        music->SetEnabled(true);
        // Requests "Bgm" whatever was playing before, unlike SetBkMusic, which keeps a matching
        // track.
        StartMusic("Bgm");
    } else if (sound == 0) {
        wantedMusic_.clear();
        music->Stop();
        music->SetClip(nullptr);
        // The source stays disabled from here on, which is why both music methods enable it again
        // before playing.
        music->SetEnabled(false);
    }
}

std::string AudioManager::bkMusic() const {
    // A track still loading takes precedence over the clip in the source, so the name is right as
    // soon as it is requested.
    if (!wantedMusic_.empty()) return wantedMusic_;
    eng::AudioSource* music = bkAudio.get();
    return music && music->clip() ? music->clip()->name : std::string();
}

std::string AudioManager::DescribeJson() const {
    nlohmann::json j;
    j["music"] = bkMusic();
    j["musicPlaying"] = bkAudio && bkAudio->isPlaying();
    j["rotation"] = audios.size();
    nlohmann::json loops = nlohmann::json::array();
    for (const auto& [name, source] : longPlayList) loops.push_back(name);
    j["loops"] = loops;
    return j.dump();
}

void PlaySfx(const std::string& clip) {
    // Without a manager the sound is silently skipped, so callers need no check.
    if (auto* audio = AudioManager::Instance()) audio->PlaySound(clip);
}

}  // namespace cr
