#include "platform/audio/audio_clip_library.h"

#include "platform/core/log.h"

namespace eng {

void AudioClipLibrary::Register(const std::string& path, Maker maker) {
    makers_[path] = std::move(maker);
    clips_.erase(path);
}

bool AudioClipLibrary::Has(const std::string& path) const {
    return makers_.count(path) > 0;
}

std::shared_ptr<const AudioClip> AudioClipLibrary::Load(const std::string& path) {
    if (auto it = clips_.find(path); it != clips_.end()) return it->second;
    auto maker = makers_.find(path);
    if (maker == makers_.end() || !maker->second) {
        LogWarning("Missing asset: " + path + " (no sound registered)");
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>(maker->second());
    auto slash = path.find_last_of('/');
    clip->name = slash == std::string::npos ? path : path.substr(slash + 1);
    clips_[path] = clip;
    return clip;
}

}  // namespace eng
