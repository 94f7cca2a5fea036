/*
 * Imitates playback by advancing a time for each voice, with no sound output. Play enters a voice
 * in voices_, Update moves it on by real time multiplied by pitch, and a voice that reaches its
 * clip's length wraps or is erased. Being in the map is therefore what counts as playing.
 */
#include "platform/audio/silent_backend.h"

#include <cmath>

namespace eng {

VoiceId SilentAudioBackend::Play(std::shared_ptr<const AudioClip> clip, const VoiceParams& params,
                                 float offsetSeconds) {
    if (!clip) return 0;
    VoiceId id = next_++;
    ++playCount_;
    float length = clip->length();
    float start = offsetSeconds > 0 ? offsetSeconds : 0;
    // For a 2 second clip an offset of 5 starts a looping voice at 1; a non-looping one starts at
    // 2 and ends at the next Update.
    if (start >= length) start = params.loop && length > 0 ? std::fmod(start, length) : length;
    voices_[id] = Voice{std::move(clip), params, start};
    return id;
}

void SilentAudioBackend::Stop(VoiceId voice) {
    voices_.erase(voice);
}

void SilentAudioBackend::SetParams(VoiceId voice, const VoiceParams& params) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.params = params;
}

float SilentAudioBackend::Time(VoiceId voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? 0.f : it->second.time;
}

void SilentAudioBackend::Update(float unscaledDeltaTime) {
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& v = it->second;
        float length = v.clip->length();
        // A pitch of 0 or below holds the time still, so a voice short of its end stays listed
        // until stopped.
        if (v.params.pitch > 0) v.time += unscaledDeltaTime * v.params.pitch;
        if (v.time >= length) {
            // The length test keeps fmod from dividing by zero; an empty clip ends even when
            // looping.
            if (v.params.loop && length > 0) {
                v.time = std::fmod(v.time, length);
            } else {
                it = voices_.erase(it);
                continue;
            }
        }
        ++it;
    }
}

std::vector<SilentAudioBackend::VoiceInfo> SilentAudioBackend::Voices() const {
    std::vector<VoiceInfo> out;
    for (const auto& [id, v] : voices_) out.push_back({id, v.clip->name, v.params, v.time});
    return out;
}

}  // namespace eng
