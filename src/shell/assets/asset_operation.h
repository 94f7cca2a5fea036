#pragma once
// One load of the asset loader, shared by everyone who asked for it: running until the loader hands
// its result over on the main thread, then succeeded (with its assets) or failed.
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/owned_link.h"
#include "shell/assets/sprite_asset.h"

namespace eng {
class Object;
}

namespace cr {

enum class AsyncStatus { None, Succeeded, Failed };  // None: still running

class AssetOperation {
public:
    using Done = std::function<void(const AssetOperation&)>;

    AsyncStatus Status() const { return status_; }
    bool IsDone() const { return status_ != AsyncStatus::None; }
    // The assets loaded, in catalogue order; empty until it succeeded and after it was released.
    const std::vector<Sprite>& Result() const { return result_; }

    // Runs `done` on the main thread once the load completed (at once, inside the call, when it has).
    // `done` belongs to `owner` and never runs once it is destroyed; a null or dead owner runs nothing.
    // Several calls run in the order they were made.
    void Completed(eng::Object* owner, Done done);

private:
    friend class AssetLoader;
    struct Waiter : eng::OwnedLink {
        Done done;
        void OnOwnerGone() override { done = nullptr; }
    };
    void Finish(bool ok, std::vector<Sprite> result);

    AsyncStatus status_ = AsyncStatus::None;
    std::vector<Sprite> result_;
    std::vector<std::unique_ptr<Waiter>> waiters_;
    bool released_ = false;
};

using AssetHandle = std::shared_ptr<AssetOperation>;

}  // namespace cr
