/*
 * Keeps the list of named clips and decides which one plays, while Advance moves the playheads and
 * poses the joints. AddClip only asks for a rebuild, and the next Advance binds the clips to the
 * rig before using them. Play and CrossFade both end in Begin, which sets up the playhead and the
 * source of the fade. Begin and Stop raise serial_, and that is how Advance notices that a marker
 * handler changed the playback in the middle of a frame.
 */
#include "platform/anim/animation.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/anim/marker_scan.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"

namespace eng {

// A null clip is ignored. Replacing a clip keeps its index, and entries are never removed, so the
// indices held by the playheads stay valid.
void Animation::AddClip(std::string name, ClipPtr c) {
    if (!c) return;
    int i = Find(name);
    if (i >= 0)
        clips_[static_cast<size_t>(i)].bound.clip = std::move(c);
    else
        clips_.push_back({std::move(name), {std::move(c), {}}});
    rebuildWanted_ = true;
}

void Animation::AddClip(ClipPtr c) {
    if (c) AddClip(c->name, c);
}

int Animation::Find(std::string_view name) const {
    for (size_t i = 0; i < clips_.size(); ++i)
        if (clips_[i].name == name) return static_cast<int>(i);
    return -1;
}

ClipPtr Animation::GetClip(std::string_view name) const {
    int i = Find(name);
    return i >= 0 ? clips_[static_cast<size_t>(i)].bound.clip : nullptr;
}

void Animation::Rebuild() {
    // Restore has to run while the rig still holds the old paths, before SetPaths replaces them.
    if (rigResolved_) rig_.Restore();
    std::vector<std::string> paths;
    for (auto& e : clips_)
        for (auto& t : e.bound.clip->tracks)
            if (std::find(paths.begin(), paths.end(), t.path) == paths.end()) paths.push_back(t.path);
    rig_.SetPaths(std::move(paths));
    for (auto& e : clips_) e.bound = rig_.BindClip(e.bound.clip);
    for (Pose* p : {&target_, &sourcePose_, &snapshot_, &output_}) rig_.PrepareScratch(*p);
    rebuildWanted_ = false;
    // The next Advance looks up the joints again, and until a pose has been applied Begin starts
    // clips without a fade.
    rigResolved_ = posed_ = false;
}

void Animation::Start() {
    if (playAutomatically && clip) Play();
}

bool Animation::Play() {
    if (!clip) return false;
    // The default clip is matched by pointer, not by name. If it is not in the list it is added
    // under its own name, replacing any entry of that name.
    auto named =
        std::find_if(clips_.begin(), clips_.end(), [this](const Entry& e) { return e.bound.clip == clip; });
    if (named == clips_.end()) {
        AddClip(clip);
        return Play(clip->name);
    }
    return Play(named->name);
}

bool Animation::Play(std::string_view name) {
    int i = Find(name);
    if (i < 0) {
        LogWarning("Animation on " + gameObject()->name() + ": no clip " + std::string(name));
        return false;
    }
    // The clip keeps its time, but a fade still running into it ends at once, so it shows at full
    // weight.
    if (i == current_.clip && current_.playing) {
        fading_ = false;
        return true;
    }
    Begin(i, 0);
    return true;
}

bool Animation::CrossFade(std::string_view name, float seconds) {
    int i = Find(name);
    if (i < 0) {
        LogWarning("Animation on " + gameObject()->name() + ": no clip " + std::string(name));
        return false;
    }
    // A repeated call during the fade leaves it alone; otherwise calling this every frame would
    // keep restarting the fade and it would never finish.
    if (fading_ && i == current_.clip) return true;
    Begin(i, seconds);
    return true;
}

void Animation::Begin(int clipIndex, float fadeSeconds) {
    ++serial_;
    bool canFade = fadeSeconds > 0 && posed_ && current_.clip >= 0;
    // A live source is the clip playing now; a fade interrupted, a restart or a stopped clip fade from the
    // pose on screen.
    fadeFromSnapshot_ = canFade && (fading_ || clipIndex == current_.clip || !current_.playing);
    fading_ = canFade;
    // The old playhead must be copied before current_ is overwritten below. In a plain change from
    // one playing clip to another, both then run on during the fade; in the other cases the last
    // output pose is frozen as the source.
    if (canFade && !fadeFromSnapshot_) source_ = current_;
    if (fadeFromSnapshot_) snapshot_ = output_;
    current_ = Playhead{clipIndex, 0, 0, true, true};
    fadeElapsed_ = 0;
    fadeDuration_ = fadeSeconds;
}

// During a fade from a live clip, both the old and the new clip count as playing.
bool Animation::IsPlaying(std::string_view name) const {
    int i = Find(name);
    return i >= 0 &&
           ((i == current_.clip && current_.playing) || (fading_ && !fadeFromSnapshot_ && i == source_.clip));
}

void Animation::Stop() {
    ++serial_;
    current_.playing = false;
    fading_ = false;
}

std::string Animation::DescribeJson() const {
    nlohmann::json j;
    j["clip"] = current_.clip >= 0 ? clips_[static_cast<size_t>(current_.clip)].name : "";
    j["playing"] = current_.playing;
    j["time"] = time();
    return j.dump();
}

}  // namespace eng
