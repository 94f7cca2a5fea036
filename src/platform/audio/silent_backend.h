#pragma once
// The back end with no device: voices only keep time, so a non-looping voice ends after its length /
// pitch of real time, exactly as a heard one would. Tests read its voices.
#include <map>
#include <vector>

#include "platform/audio/audio_backend.h"

namespace eng {

class SilentAudioBackend : public AudioBackend {
public:
    struct VoiceInfo {
        VoiceId id;
        std::string clip;
        VoiceParams params;
        float time;
    };

    const char* Name() const override { return "silent"; }
    bool audible() const override { return false; }
    VoiceId Play(std::shared_ptr<const AudioClip> clip, const VoiceParams& params,
                 float offsetSeconds) override;
    void Stop(VoiceId voice) override;
    void SetParams(VoiceId voice, const VoiceParams& params) override;
    bool IsPlaying(VoiceId voice) const override { return voices_.count(voice) > 0; }
    float Time(VoiceId voice) const override;
    void Update(float unscaledDeltaTime) override;
    int activeVoiceCount() const override { return static_cast<int>(voices_.size()); }

    // Every voice still playing, oldest first.
    std::vector<VoiceInfo> Voices() const;
    // Voices started since the back end was made.
    int playCount() const { return playCount_; }

private:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        VoiceParams params;
        float time = 0;
    };
    std::map<VoiceId, Voice> voices_;
    VoiceId next_ = 1;
    int playCount_ = 0;
};

}  // namespace eng
