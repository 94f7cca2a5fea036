/*
 * Builds and tears down one engine run, keeping itself the current context while its objects and
 * services are destroyed.
 */
#include "platform/core/context.h"

namespace eng {

class Context::Root final : public Object {
public:
    Root() : Object("Context") {}
    void End() {
        MarkDead();
        CancelOwned();
    }
};

Context::Context() : previous_(current_) {
    current_ = this;
    engine_ = std::make_unique<Engine>(*this);
    scenes_ = std::make_unique<SceneManager>();
    root_ = std::make_unique<Root>();
}

Context::~Context() {
    Context* prev = current_;
    current_ = this;  // objects freed below may reach the context
    Shutdown();
    scenes_.reset();
    root_.reset();
    engine_.reset();
    // If another context was current, it stays current; only a context that was itself current
    // hands back to its predecessor.
    current_ = prev == this ? previous_ : prev;
}

void Context::Shutdown() {
    if (shutDown_) return;
    shutDown_ = true;
    engine_->FlushDestroys();
    scenes_->UnloadAll();
    engine_->FlushDestroys();
    static_cast<Root&>(*root_).End();
    while (!services_.empty()) {
        // The slot leaves the list before its service dies, so that destructor can still find
        // older services but not itself.
        Slot last = std::move(services_.back());
        services_.pop_back();
        last.ptr.reset();
    }
}

}  // namespace eng
