#pragma once
// Clips by path ("Sound/Click"). Sounds ship as code: a maker registered for a path synthesises the clip
// the first time it is loaded, and the library keeps it from then on. Long clips (music) register a
// background maker: a worker thread makes them off the frame, only when a device can play them, and
// hands them back on the main thread at the start of a frame.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/object.h"
#include "platform/core/owned_link.h"
#include "platform/core/worker_handoff.h"

namespace eng {

class Context;

class AudioClipLibrary {
public:
    using Maker = std::function<AudioClip()>;
    using Ready = std::function<void(std::shared_ptr<const AudioClip>)>;

    AudioClipLibrary();
    ~AudioClipLibrary();
    AudioClipLibrary(const AudioClipLibrary&) = delete;
    AudioClipLibrary& operator=(const AudioClipLibrary&) = delete;

    // A second maker for the same path replaces the first (and drops a clip already made from it).
    void Register(const std::string& path, Maker maker);
    // A maker run on the worker thread (it must touch nothing but its own data) for a clip `seconds`
    // long.
    void RegisterBackground(const std::string& path, Maker maker, float seconds);
    bool Has(const std::string& path) const;
    // The clip of `path`, made now on first use (a background maker too); an unknown path logs
    // "Missing asset" once per call and answers null.
    std::shared_ptr<const AudioClip> Load(const std::string& path);
    // Asks for the clip of `path` on behalf of `owner`. `ready` runs on the main thread: at once for a
    // clip made already and for ordinary makers, otherwise at the start of the first frame after the
    // worker made it. While no device can be heard (the silent back end) a background clip is not
    // synthesised and `ready` gets a silent stand-in of its length at once, unless
    // SetSynthesizeWhenSilent(true). `ready` belongs to `owner` and never runs once it is destroyed. False
    // (and `ready` never runs) for an unknown path and for a null or dead owner.
    bool Request(const std::string& path, Object* owner, Ready ready);
    void SetSynthesizeWhenSilent(bool on) { synthesizeWhenSilent_ = on; }
    // Hands the clips the worker finished to their requesters; the library's frame hook calls it.
    void DeliverFinished();
    // Background clips asked for and not yet made.
    size_t pendingCount() const { return waiting_.size(); }
    // Number of clips made so far (synthesis is lazy).
    size_t loadedCount() const { return clips_.size(); }

private:
    struct Entry {
        Maker maker;
        float seconds = -1;  // >= 0: a background maker
    };
    // A requester's callback, tied to its owner: the owner's death drops it (and what it holds).
    struct Waiter : OwnedLink {
        Ready ready;
        void OnOwnerGone() override { ready = nullptr; }
    };
    struct Made {
        std::string path;
        uint64_t generation = 0;
        AudioClip clip;
    };
    bool Audible() const;
    std::shared_ptr<const AudioClip> Keep(const std::string& path, AudioClip clip);

    Context* ctx_;
    int systemId_ = 0;
    bool synthesizeWhenSilent_ = false;
    std::map<std::string, Entry, std::less<>> makers_;
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips_;
    std::map<std::string, std::vector<std::unique_ptr<Waiter>>, std::less<>> waiting_;
    uint64_t generation_ = 0;  // bumped by Register, so a clip of a replaced maker is not kept
    // Last, so it stops first: a clip being made is finished and thrown away (its maker owns nothing
    // of ours).
    WorkerHandoff<Made> worker_;
};

}  // namespace eng
