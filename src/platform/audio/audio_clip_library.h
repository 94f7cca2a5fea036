#pragma once
// Clips by path ("Sound/Click"). Sounds ship as code: a maker registered for a path synthesises the clip
// the first time it is loaded, and the library keeps it from then on.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/audio/audio_clip.h"

namespace eng {

class AudioClipLibrary {
public:
    using Maker = std::function<AudioClip()>;

    // A second maker for the same path replaces the first (and drops a clip already made from it).
    void Register(const std::string& path, Maker maker);
    bool Has(const std::string& path) const;
    // The clip of `path`, made on first use; an unknown path logs "Missing asset" once per call and
    // answers null.
    std::shared_ptr<const AudioClip> Load(const std::string& path);
    // Number of clips made so far (synthesis is lazy).
    size_t loadedCount() const { return clips_.size(); }

private:
    std::map<std::string, Maker, std::less<>> makers_;
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips_;
};

}  // namespace eng
