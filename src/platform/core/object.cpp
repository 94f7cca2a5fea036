#include "platform/core/object.h"

#include "platform/core/context.h"

namespace eng {

Object::~Object() {
    token_->object = nullptr;
    // Objects that never went through the engine's destroy (plain objects such as materials, or the
    // context's root) still drop their work here; engine-destroyed ones have nothing left.
    CancelOwned();
    if (destroyQueued_)
        if (auto* ctx = Context::TryCurrent()) ctx->engine().ForgetPending(this);
}

void Object::CancelOwned() {
    // Unlinked before the call: the work may free itself or link new work (which a dead owner refuses).
    while (OwnedLink* l = firstLink_) {
        l->Unlink();
        l->OnOwnerGone();
    }
}

bool OwnedLink::LinkTo(Object* owner) {
    if (owner == owner_ && owner) return true;
    Unlink();
    if (!owner || !owner->IsAlive()) {
        OnOwnerGone();
        return false;
    }
    owner_ = owner;
    prev_ = owner->lastLink_;
    if (prev_)
        prev_->next_ = this;
    else
        owner->firstLink_ = this;
    owner->lastLink_ = this;
    return true;
}

void OwnedLink::Unlink() {
    if (!owner_) return;
    (prev_ ? prev_->next_ : owner_->firstLink_) = next_;
    (next_ ? next_->prev_ : owner_->lastLink_) = prev_;
    owner_ = nullptr;
    prev_ = next_ = nullptr;
}

}  // namespace eng
