#pragma once
// Handlers of a spline component's event. Each belongs to an owner object and is dropped when that owner is
// destroyed; a handler removed during delivery is not called, one added during delivery waits for the next.
#include <functional>
#include <vector>

#include "platform/core/object.h"

namespace eng {

class SplineEvent {
public:
    using Handler = std::function<void(double percent)>;

    // `host` is the component the event belongs to: nothing is delivered once it is destroyed.
    explicit SplineEvent(Object* host) : host_(host) {}
    SplineEvent(const SplineEvent&) = delete;
    SplineEvent& operator=(const SplineEvent&) = delete;

    // A null owner binds the handler to the host itself. Returns an id for Remove.
    int Add(Object* owner, Handler handler);
    void Remove(int id);
    void Invoke(double percent);
    bool empty() const;

private:
    struct Entry {
        int id;
        Ref<Object> owner;
        Handler handler;
        bool removed = false;
    };
    Object* host_;
    std::vector<Entry> entries_;
    int nextId_ = 1;
    int delivering_ = 0;
};

}  // namespace eng
