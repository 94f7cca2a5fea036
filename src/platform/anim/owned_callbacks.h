#pragma once
// A list of callbacks, each belonging to an owner object: a callback whose owner has been destroyed never
// runs and is dropped. Callbacks may add or remove callbacks, or destroy their owner, while the list runs.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/object.h"

namespace eng {

template <class... Args>
class OwnedCallbacks {
public:
    using Fn = std::function<void(Args...)>;

    // `owner` null: the callback lives as long as the list. `key` filters calls (an event's function name).
    int Add(Object* owner, Fn fn, std::string key = {}) {
        if ((owner && !owner->IsAlive()) || !fn) return 0;
        entries_.push_back({nextId_++, std::move(key), Ref<Object>(owner), owner != nullptr,
                            std::make_shared<Fn>(std::move(fn))});
        return entries_.back().id;
    }
    bool Remove(int id) {
        for (auto& e : entries_)
            if (e.id == id && e.fn) return e.fn.reset(), pruneNeeded_ = true;
        return false;
    }
    bool empty() const { return entries_.empty(); }
    // Calls every live callback (with `key`, when given) in the order added. `keepGoing` is asked after
    // each call; false stops the run (the object that holds the list was destroyed). Answers how many ran.
    template <class KeepGoing>
    int Invoke(const std::string* key, KeepGoing&& keepGoing, Args... args) {
        int ran = 0;
        ++running_;
        const size_t n = entries_.size();  // callbacks added during the run wait for the next one
        for (size_t i = 0; i < n; ++i) {
            Entry& e = entries_[i];
            if (!e.fn || (key && e.key != *key)) continue;
            if (e.owned && !e.owner) {
                e.fn.reset(), pruneNeeded_ = true;
                continue;
            }
            std::shared_ptr<Fn> fn = e.fn;  // the callback may remove itself
            (*fn)(args...);
            ++ran;
            if (!keepGoing()) break;
        }
        if (--running_ == 0 && pruneNeeded_) Prune();
        return ran;
    }

private:
    struct Entry {
        int id;
        std::string key;
        Ref<Object> owner;
        bool owned;
        std::shared_ptr<Fn> fn;
    };
    void Prune() {
        std::erase_if(entries_, [](const Entry& e) { return !e.fn; });
        pruneNeeded_ = false;
    }

    std::vector<Entry> entries_;
    int nextId_ = 1;
    int running_ = 0;
    bool pruneNeeded_ = false;
};

}  // namespace eng
