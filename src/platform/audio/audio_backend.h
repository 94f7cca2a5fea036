#pragma once
// Where sound goes: a back end plays clips as voices. The silent back end is the default, so headless
// runs and tests never open a device; the desktop runner installs the OpenAL one.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/audio/audio_clip.h"

namespace eng {

using VoiceId = uint32_t;  // 0 is no voice; ids are never reused by a back end

struct VoiceParams {
    bool loop = false;
    float volume = 1;
    float pitch = 1;  // playback speed; a non-looping voice ends after length / pitch seconds
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual const char* Name() const = 0;
    // Whether what it plays can be heard (the silent back end only keeps time).
    virtual bool audible() const { return true; }
    // Starts `clip` at `offsetSeconds` into it; 0 when it cannot play.
    virtual VoiceId Play(std::shared_ptr<const AudioClip> clip, const VoiceParams& params,
                         float offsetSeconds) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetParams(VoiceId voice, const VoiceParams& params) = 0;
    // False once the voice ended or was stopped (and for unknown ids).
    virtual bool IsPlaying(VoiceId voice) const = 0;
    // Seconds into the clip; 0 for a voice that is not playing.
    virtual float Time(VoiceId voice) const = 0;
    // Called once per frame with the real time that passed.
    virtual void Update(float unscaledDeltaTime) = 0;
    virtual int activeVoiceCount() const = 0;
};

// Opens the default output device. On failure answers null and, when `error` is given, says why.
std::unique_ptr<AudioBackend> CreateOpenALBackend(std::string* error);

}  // namespace eng
