/*
 * Turns registered makers into shared clips, at once or through a worker thread. Load runs a maker
 * where it is called and keeps the result; Request answers at once when it can, otherwise it
 * queues a waiter under the path and posts one job. The frame hook later collects finished clips
 * and runs the waiters' callbacks. The maps are touched only outside the worker's job, which
 * carries its own copies of path, maker and generation.
 */
#include "platform/audio/audio_clip_library.h"

#include "platform/audio/audio_system.h"
#include "platform/core/context.h"
#include "platform/core/log.h"

namespace eng {

namespace {
std::string LastSegment(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
}  // namespace

AudioClipLibrary::AudioClipLibrary() : ctx_(Context::TryCurrent()) {
    // Without a current context there is no frame hook, so finished clips wait until
    // DeliverFinished is called directly.
    if (ctx_) systemId_ = ctx_->engine().AddSystem(Phase::Input, [this] { DeliverFinished(); });
}

AudioClipLibrary::~AudioClipLibrary() {
    // The hook captures `this`, so it must go before the members do.
    if (ctx_) ctx_->engine().RemoveSystem(systemId_);
}

void AudioClipLibrary::Register(const std::string& path, Maker maker) {
    makers_[path] = {std::move(maker), -1};
    // Only the library's reference is dropped; whoever holds the old clip keeps it alive.
    clips_.erase(path);
    ++generation_;
}

void AudioClipLibrary::RegisterBackground(const std::string& path, Maker maker, float seconds) {
    // Negative seconds mark an ordinary maker, so a length of -3 is raised to 0 and the entry
    // stays a background one.
    makers_[path] = {std::move(maker), std::max(0.f, seconds)};
    clips_.erase(path);
    ++generation_;
}

bool AudioClipLibrary::Has(const std::string& path) const {
    return makers_.count(path) > 0;
}

std::shared_ptr<const AudioClip> AudioClipLibrary::Keep(const std::string& path, AudioClip made) {
    auto clip = std::make_shared<AudioClip>(std::move(made));
    clip->name = LastSegment(path);
    clips_[path] = clip;
    return clip;
}

std::shared_ptr<const AudioClip> AudioClipLibrary::Load(const std::string& path) {
    if (auto it = clips_.find(path); it != clips_.end()) return it->second;
    auto maker = makers_.find(path);
    if (maker == makers_.end() || !maker->second.maker) {
        LogWarning("Missing asset: " + path + " (no sound registered)");
        return nullptr;
    }
    return Keep(path, maker->second.maker());
}

bool AudioClipLibrary::Audible() const {
    if (synthesizeWhenSilent_) return true;
    auto* audio = ctx_ ? ctx_->FindService<AudioSystem>() : nullptr;
    return audio && audio->backend().audible();
}

bool AudioClipLibrary::Request(const std::string& path, Object* owner, Ready ready) {
    if (!owner || !owner->IsAlive()) return false;
    auto maker = makers_.find(path);
    auto made = clips_.find(path);
    if (made == clips_.end() && (maker == makers_.end() || !maker->second.maker)) {
        LogWarning("Missing asset: " + path + " (no sound registered)");
        return false;
    }
    if (made != clips_.end() || maker->second.seconds < 0) {
        if (ready) ready(Load(path));
        return true;
    }
    if (!Audible()) {
        // Nothing can hear it: a clip of the right length keeps sources and their timing honest.
        auto standIn = std::make_shared<AudioClip>();
        standIn->name = LastSegment(path);
        standIn->silentSeconds = maker->second.seconds;
        if (ready) ready(standIn);
        return true;
    }
    auto waiter = std::make_unique<Waiter>();
    waiter->ready = std::move(ready);
    // Linking comes before `waiting_[path]` creates an entry: a refused link leaves no empty list
    // for pendingCount to count.
    if (!waiter->LinkTo(owner)) return false;
    auto& waiters = waiting_[path];
    waiters.push_back(std::move(waiter));
    // Three requests before delivery post one job and get three callbacks.
    if (waiters.size() > 1) return true;  // already being made
    worker_.Post([path, make = maker->second.maker, generation = generation_] {
        return Made{path, generation, make()};
    });
    return true;
}

void AudioClipLibrary::DeliverFinished() {
    for (Made& made : worker_.TakeMade()) {
        auto it = waiting_.find(made.path);
        if (it == waiting_.end()) continue;
        // The list is taken out of the map before any callback runs, so a callback may call
        // Request again without disturbing this loop.
        std::vector<std::unique_ptr<Waiter>> waiters = std::move(it->second);
        waiting_.erase(it);
        // A clip Load made meanwhile wins; one from a maker replaced since is made again by Load.
        std::shared_ptr<const AudioClip> clip;
        if (auto kept = clips_.find(made.path); kept != clips_.end())
            clip = kept->second;
        else
            clip = made.generation == generation_ ? Keep(made.path, std::move(made.clip)) : Load(made.path);
        // Checked for each waiter in turn, as an earlier callback may have destroyed a later one's
        // owner.
        for (auto& w : waiters)
            if (w->owner() && w->ready) w->ready(clip);
    }
}

}  // namespace eng
