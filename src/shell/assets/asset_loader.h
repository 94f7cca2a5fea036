#pragma once
// The asynchronous loader of packaged pictures, found by name or by labels (AssetCatalogue). Pictures are
// painted on a worker thread while the frames go on, and handed back on the main thread at the start of
// a frame: the loads in the order they were asked for, a few each frame from the frame after the
// request on, so a screen asking for many pictures at once never holds a frame for long. The schedule is
// fixed in frames, so a run driven frame by frame (automation, tests) sees the same pictures at the same
// frame every time: when the worker is behind it (only a game clock faster than real time outruns it) the
// frame waits for it. A run a player plays (the clock's `realTime`) never waits: a load the worker has
// not finished is handed over at a later frame, the ones asked for after it behind it. Delivered pixels
// are served to the sprite kit by a painter per path folder, so an image showing the path draws them
// without painting again. A context service.
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/worker_handoff.h"
#include "shell/assets/asset_catalogue.h"
#include "shell/assets/asset_operation.h"

namespace eng {
class Context;
}

namespace cr {

class AssetLoader {
public:
    // Loads handed over in one frame at most; the rest wait for the next frames.
    static constexpr size_t kDeliveriesPerFrame = 2;

    AssetLoader();
    ~AssetLoader();
    AssetLoader(const AssetLoader&) = delete;
    AssetLoader& operator=(const AssetLoader&) = delete;

    // Adds a picture to the catalogue; the sprite kit draws its path from then on.
    void Register(CatalogueEntry entry);
    const AssetCatalogue& catalogue() const;

    // Every call starts a load of its own, completed in a later frame: failed for a name (or labels)
    // that the catalogue does not have, or when a maker painted nothing.
    AssetHandle LoadAssetAsync(const std::string& type, const std::string& name);
    AssetHandle LoadAssetsAsync(const std::string& type, const std::vector<std::string>& labels, MergeMode mode);
    // Lets go of the pixels the load holds (pixels another load holds stay); a running load still
    // completes, holding nothing.
    void Release(const AssetHandle& handle);

    // Hands the finished loads over; the loader's frame hook calls it.
    void DeliverFinished();
    // Loads started and not yet handed over.
    size_t pendingCount() const { return running_.size(); }
    // Pixels held for the sprite kit, by sprite path.
    size_t heldCount() const;

private:
    struct Shared;
    using Painted = std::vector<std::pair<std::string, std::shared_ptr<const eng::SpriteImage>>>;  // by path
    struct Asset {
        std::string name, path;
        std::shared_ptr<const eng::SpriteImage> reused;  // pixels held already when the load started
    };
    struct Running {
        AssetHandle handle;
        std::vector<Asset> assets;
    };
    AssetHandle Start(const std::vector<const CatalogueEntry*>& entries);
    void Deliver(Running running, Painted painted);

    eng::Context* ctx_;
    int systemId_ = 0;
    std::shared_ptr<Shared> shared_;
    std::map<uint64_t, Running> running_;  // by the worker's id of the load
    std::deque<uint64_t> order_;           // running loads, in the order they were asked for
    // Last, so it stops first: a picture being painted is finished and thrown away.
    eng::WorkerHandoff<Painted> worker_;
};

}  // namespace cr
