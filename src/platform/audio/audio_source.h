#pragma once
// A component that plays a clip through the context's audio back end, as a managed engine's audio
// source does: clip, loop, volume, pitch, play on awake (when it becomes enabled), Play / Stop,
// isPlaying and time. A disabled source does not play, and disabling one stops it.
#include <memory>

#include "platform/audio/audio_backend.h"
#include "platform/core/component.h"

namespace eng {

class AudioSource : public Component {
public:
    AudioSource() { NoFrameUpdates(); }
    const char* TypeName() const override { return "AudioSource"; }
    std::string DescribeJson() const override;

    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    // A new clip stops what was playing.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    bool loop() const { return params_.loop; }
    void SetLoop(bool loop);
    float volume() const { return params_.volume; }
    void SetVolume(float volume);  // clamped to 0..1
    float pitch() const { return params_.pitch; }
    void SetPitch(float pitch);

    bool playOnAwake = true;

    // Plays the clip from the start (restarting it if it was playing). Needs a clip and an active,
    // enabled source.
    void Play();
    void Stop();
    bool isPlaying() const;
    // Seconds into the clip while playing, else 0.
    float time() const;

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }

private:
    AudioBackend* LiveBackend() const;
    void PushParams();

    std::shared_ptr<const AudioClip> clip_;
    VoiceParams params_;
    VoiceId voice_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace eng
