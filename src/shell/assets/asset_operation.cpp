#include "shell/assets/asset_operation.h"

#include "platform/core/object.h"

namespace cr {

void AssetOperation::Completed(eng::Object* owner, Done done) {
    if (!owner || !owner->IsAlive() || !done) return;
    if (IsDone()) {
        done(*this);
        return;
    }
    auto waiter = std::make_unique<Waiter>();
    waiter->done = std::move(done);
    if (waiter->LinkTo(owner)) waiters_.push_back(std::move(waiter));
}

void AssetOperation::Finish(bool ok, std::vector<Sprite> result) {
    status_ = ok ? AsyncStatus::Succeeded : AsyncStatus::Failed;
    if (ok) result_ = std::move(result);
    // A callback may ask for more (those run at once now) or destroy another waiter's owner.
    std::vector<std::unique_ptr<Waiter>> waiters = std::move(waiters_);
    waiters_.clear();
    for (auto& w : waiters)
        if (w->owner() && w->done) w->done(*this);
}

}  // namespace cr
