/*
 * Owns the back end in use, advances it from a frame hook, and offers free functions that act on
 * the current context's service. The hook reads backend_ on each call, so a replacement is updated
 * without registering again.
 */
#include "platform/audio/audio_system.h"

#include "platform/audio/silent_backend.h"
#include "platform/core/context.h"

namespace eng {

AudioSystem::AudioSystem() : ctx_(&Context::Current()), backend_(std::make_unique<SilentAudioBackend>()) {
    // Sound runs on real time: a paused game clock does not freeze a click that is already playing.
    systemId_ = ctx_->engine().AddSystem(
        Phase::Input, [this] { backend_->Update(ctx_->time().unscaledDeltaTime()); }, SystemPriority::Audio);
}

AudioSystem::~AudioSystem() {
    ctx_->engine().RemoveSystem(systemId_);
}

void AudioSystem::Install(std::unique_ptr<AudioBackend> backend) {
    backend_ = backend ? std::move(backend) : std::make_unique<SilentAudioBackend>();
    // Sources compare this with the number saved at Play; it starts at 1, so a source's initial 0
    // matches no back end.
    ++generation_;
}

AudioBackend& CurrentAudioBackend() {
    return Context::Current().Service<AudioSystem>().backend();
}

void InstallAudioBackend(std::unique_ptr<AudioBackend> backend) {
    Context::Current().Service<AudioSystem>().Install(std::move(backend));
}

bool InstallOpenALOrSilent() {
    std::string error;
    auto backend = CreateOpenALBackend(&error);
    if (!backend) {
        LogWarning("Audio: " + error + "; playing silently");
        // Null makes a fresh silent back end, so voices of an earlier one end here too.
        InstallAudioBackend(nullptr);
        return false;
    }
    InstallAudioBackend(std::move(backend));
    return true;
}

}  // namespace eng
