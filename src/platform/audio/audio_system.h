#pragma once
// The context's audio service: the back end in use (silent until one is installed) and the frame hook
// that lets it keep time.
#include <memory>

#include "platform/audio/audio_backend.h"

namespace eng {

class Context;

class AudioSystem {
public:
    AudioSystem();
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    AudioBackend& backend() { return *backend_; }
    // Replaces the back end (null: a new silent one). Voices of the old one end with it.
    void Install(std::unique_ptr<AudioBackend> backend);
    // Changes with every Install, so sources never address a voice of a back end that is gone.
    uint32_t generation() const { return generation_; }

private:
    Context* ctx_;
    int systemId_ = 0;
    std::unique_ptr<AudioBackend> backend_;
    uint32_t generation_ = 1;
};

// Shorthands on the current context.
AudioBackend& CurrentAudioBackend();
void InstallAudioBackend(std::unique_ptr<AudioBackend> backend);
// Installs the OpenAL back end; when no device opens, keeps the silent one and writes one log line.
bool InstallOpenALOrSilent();

}  // namespace eng
