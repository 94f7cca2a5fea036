#include "platform/spline/spline_event.h"

#include <algorithm>

namespace eng {

int SplineEvent::Add(Object* owner, Handler handler) {
    int id = nextId_++;
    entries_.push_back({id, Ref<Object>(owner ? owner : host_), std::move(handler)});
    return id;
}

void SplineEvent::Remove(int id) {
    for (auto& e : entries_)
        if (e.id == id) e.removed = true;
    if (delivering_ == 0) std::erase_if(entries_, [](const Entry& e) { return e.removed; });
}

void SplineEvent::Invoke(double percent) {
    ++delivering_;
    // Entries added by a handler land past `n` and wait; the vector may grow, so index rather than iterate.
    size_t n = entries_.size();
    for (size_t i = 0; i < n && host_->IsAlive(); ++i) {
        if (entries_[i].removed || !entries_[i].owner) continue;
        Handler h = entries_[i].handler;  // a copy: the handler may remove itself while running
        h(percent);
    }
    if (--delivering_ == 0) std::erase_if(entries_, [](const Entry& e) { return e.removed || !e.owner; });
}

bool SplineEvent::empty() const {
    return std::none_of(entries_.begin(), entries_.end(),
                        [](const Entry& e) { return !e.removed && e.owner; });
}

}  // namespace eng
