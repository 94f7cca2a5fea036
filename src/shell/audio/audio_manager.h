#pragma once
// Sound effects and background music. Effects play from a pool of 20 players used in rotation; a
// looping effect takes a player out of the rotation until it is stopped; the music has a player of its
// own. Everything follows the player's sound setting.
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/core/core.h"

namespace cr {

class AudioManager : public eng::Component {
public:
    static constexpr int kEffectPlayers = 20;
    // Below this many players left in the rotation a looping effect gets a new player instead.
    static constexpr int kMinRotation = 10;

    const char* TypeName() const override { return "AudioManager"; }
    std::string DescribeJson() const override;
    static AudioManager* Instance() { return eng::InstanceSlot<AudioManager>::Get(); }

    // The player's sound setting (`sound` of the player record): 1 on, 0 off; a fresh install is on.
    static int SoundSetting();

    void PlaySound(const std::string& clip);
    // Starts a looping effect and answers its player, or null with sound off (`killTime` is unused).
    eng::AudioSource* PlayLoop(const std::string& clip, float killTime = 0);
    void StopLoopBySource(eng::AudioSource* player);
    // Switches the background music; the same name again does not restart it.
    void SetBkMusic(const std::string& name);
    // Applies the sound setting to the music (after the settings switch).
    void CheckBkMusic();

    // The name of the music playing or being made, empty for none.
    std::string bkMusic() const;

    std::deque<eng::Ref<eng::AudioSource>> audios;
    eng::Ref<eng::AudioSource> bkAudio;
    std::vector<std::pair<std::string, eng::Ref<eng::AudioSource>>> longPlayList;

protected:
    void Awake() override;

private:
    eng::AudioSource* NewPlayer(const std::string& name);
    std::shared_ptr<const eng::AudioClip> Clip(const std::string& name);
    // Starts music `name` looping once its clip is made (at once when it is); a later choice wins.
    void StartMusic(const std::string& name);
    std::string wantedMusic_;  // music asked for whose clip is still being made
    int created_ = 0;
};

// Plays an effect through the game's audio manager, when there is one (views also live in tests
// without one).
void PlaySfx(const std::string& clip);

}  // namespace cr
