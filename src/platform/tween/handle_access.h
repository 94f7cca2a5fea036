#pragma once
// Lets the library make handles and reach the tween behind one. Internal to the tween library.
#include <memory>

#include "platform/tween/sequence.h"
#include "platform/tween/tween_handle.h"

namespace eng::detail {

struct HandleAccess {
    static TweenHandle Make(const std::shared_ptr<Tween>& t) { return TweenHandle(t); }
    static SequenceHandle Make(const std::shared_ptr<Sequence>& s) {
        return SequenceHandle(std::static_pointer_cast<Tween>(s));
    }
    static std::shared_ptr<Tween> Get(const TweenHandle& h) { return h.tween_.lock(); }
};

}  // namespace eng::detail
