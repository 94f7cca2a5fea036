#include "platform/core/object.h"

#include "platform/core/context.h"

namespace eng {

Object::~Object() {
    token_->object = nullptr;
    if (destroyQueued_)
        if (auto* ctx = Context::TryCurrent()) ctx->engine().ForgetPending(this);
}

}  // namespace eng
