/*
 * Drives one back-end voice from a component's clip and settings. Play stores the voice id
 * together with the audio system's generation, and later calls reach the voice through
 * LiveBackend, which compares that generation first. Settings live in params_, so they outlast a
 * voice and are handed over at the next Play.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/audio/audio_system.h"
#include "platform/core/context.h"

namespace eng {

// Null means there is no voice to address: none was started, the context or service is absent, or
// another back end was installed since, where the same id could name a different voice.
AudioBackend* AudioSource::LiveBackend() const {
    auto* ctx = Context::TryCurrent();
    if (!ctx || voice_ == 0) return nullptr;
    auto* system = ctx->FindService<AudioSystem>();
    if (!system || system->generation() != generation_) return nullptr;
    return &system->backend();
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    if (clip == clip_) return;
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::SetLoop(bool loop) {
    params_.loop = loop;
    PushParams();
}

void AudioSource::SetVolume(float volume) {
    params_.volume = std::clamp(volume, 0.f, 1.f);
    PushParams();
}

void AudioSource::SetPitch(float pitch) {
    params_.pitch = pitch;
    PushParams();
}

void AudioSource::PushParams() {
    if (auto* backend = LiveBackend()) backend->SetParams(voice_, params_);
}

void AudioSource::Play() {
    Stop();
    if (!clip_ || !isActiveAndEnabled()) return;
    auto& system = Context::Current().Service<AudioSystem>();
    // An answer of 0 means the back end started nothing, and the source then reads as not playing.
    voice_ = system.backend().Play(clip_, params_, 0);
    generation_ = system.generation();
}

void AudioSource::Stop() {
    if (auto* backend = LiveBackend()) backend->Stop(voice_);
    voice_ = 0;
}

bool AudioSource::isPlaying() const {
    auto* backend = LiveBackend();
    return backend && backend->IsPlaying(voice_);
}

float AudioSource::time() const {
    auto* backend = LiveBackend();
    return backend ? backend->Time(voice_) : 0.f;
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip_) Play();
}

std::string AudioSource::DescribeJson() const {
    nlohmann::json j;
    j["clip"] = clip_ ? clip_->name : "";
    j["playing"] = isPlaying();
    j["loop"] = params_.loop;
    j["volume"] = params_.volume;
    j["pitch"] = params_.pitch;
    return j.dump();
}

}  // namespace eng
