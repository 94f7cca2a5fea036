/*
 * Keeps handler lists that may change while they are being called. Invoke raises a depth counter
 * and walks the entries present at its start; meanwhile Add parks new handlers in a second list
 * and Remove merely sets a flag. Settle purges and merges the lists once the counter is back at
 * zero. The six lists of a ColliderEvent draw their ids from one shared counter.
 */
#include "shell/widgets/collider_event.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace cr {

template <class Arg>
int ColliderCallbacks<Arg>::Add(eng::Object* owner, Fn fn) {
    if (!owner || !owner->IsAlive() || !fn) {
        if (!owner) eng::LogError("ColliderEvent: a handler needs an owner");
        return 0;
    }
    // Parking the entry during a report keeps entries_ from reallocating while a function stored
    // in it is running.
    int id = (*nextId_)++;
    (invoking_ > 0 ? added_ : entries_).push_back({id, owner, std::move(fn)});
    return id;
}

template <class Arg>
bool ColliderCallbacks<Arg>::Remove(int id) {
    for (auto* list : {&entries_, &added_})
        for (Entry& e : *list)
            if (e.id == id && !e.removed) {
                e.removed = true;  // the entry (and a handler removing itself) lives until the report ends
                Settle();
                return true;
            }
    return false;
}

template <class Arg>
void ColliderCallbacks<Arg>::Invoke(Arg arg) {
    ++invoking_;
    // Entries are never moved or erased while a report runs: added ones wait in `added_`.
    size_t n = entries_.size();
    for (size_t i = 0; i < n && host_->IsAlive(); ++i) {
        Entry& e = entries_[i];
        if (!e.removed && e.owner) e.fn(arg);
    }
    --invoking_;
    Settle();
}

template <class Arg>
void ColliderCallbacks<Arg>::Settle() {
    // With nested reports only the outermost one gets past this; erasing earlier would shift
    // entries that an outer loop still indexes.
    if (invoking_ > 0) return;
    std::erase_if(entries_, [](const Entry& e) { return e.removed || !e.owner; });
    for (Entry& e : added_)
        if (!e.removed && e.owner) entries_.push_back(std::move(e));
    added_.clear();
}

template <class Arg>
size_t ColliderCallbacks<Arg>::size() const {
    size_t n = 0;
    for (auto* list : {&entries_, &added_})
        n += static_cast<size_t>(
            std::count_if(list->begin(), list->end(), [](const Entry& e) { return !e.removed && e.owner; }));
    return n;
}

template class ColliderCallbacks<eng::Collider*>;
template class ColliderCallbacks<const eng::Collision&>;

void ColliderEvent::Remove(int id) {
    // Stops at the first list that knows the id. Ids are shared between the lists, so no second
    // list can hold the same one.
    onTriggerEnter.Remove(id) || onTriggerStay.Remove(id) || onTriggerExit.Remove(id) ||
        onCollisionEnter.Remove(id) || onCollisionStay.Remove(id) || onCollisionExit.Remove(id);
}

std::string ColliderEvent::DescribeJson() const {
    return nlohmann::json{
        {"onTriggerEnter", onTriggerEnter.size()},   {"onTriggerStay", onTriggerStay.size()},
        {"onTriggerExit", onTriggerExit.size()},     {"onCollisionEnter", onCollisionEnter.size()},
        {"onCollisionStay", onCollisionStay.size()}, {"onCollisionExit", onCollisionExit.size()}}
        .dump();
}

}  // namespace cr
