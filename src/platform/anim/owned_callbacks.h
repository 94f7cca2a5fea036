#pragma once
// A list of callbacks, each linked to an owner object (owned_link.h): the owner's death cancels its
// callbacks at once, so a destroyed owner's callback never runs. Callbacks without an owner belong to
// the holder of the list. A callback added while a component's code runs dies with that component too
// (creator_scope.h). Callbacks may add or remove callbacks, or destroy their owner, while the list
// runs.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/creator_link.h"
#include "platform/core/creator_scope.h"
#include "platform/core/object.h"

namespace eng {

template <class... Args>
class OwnedCallbacks {
public:
    using Fn = std::function<void(Args...)>;

    explicit OwnedCallbacks(Object* holder) : holder_(holder) {}
    OwnedCallbacks(const OwnedCallbacks&) = delete;
    OwnedCallbacks& operator=(const OwnedCallbacks&) = delete;

    // `owner` null: the holder owns it. `key` filters calls (an event's function name). 0 when the owner
    // is already dead.
    int Add(Object* owner, Fn fn, std::string key = {}) {
        if (!fn || !CreatorLink::MayCreate("A callback of ", key)) return 0;
        auto e = std::make_unique<Entry>();
        e->list = this;
        e->id = nextId_++;
        e->key = std::move(key);
        e->fn = std::make_shared<Fn>(std::move(fn));
        if (!e->LinkTo(owner ? owner : holder_)) return 0;
        e->creator.Tie();
        entries_.push_back(std::move(e));
        return entries_.back()->id;
    }
    bool Remove(int id) {
        for (auto& e : entries_)
            if (e->id == id && e->fn) return Drop(*e), true;
        return false;
    }
    bool empty() const { return entries_.size() == dropped_; }

    // Calls every live callback (with `key`, when given) in the order added. `keepGoing` is asked after
    // each call; false stops the run (the holder was destroyed). Answers how many ran.
    template <class KeepGoing>
    int Invoke(const std::string* key, KeepGoing&& keepGoing, Args... args) {
        int ran = 0;
        ++running_;
        const size_t n = entries_.size();  // callbacks added during the run wait for the next one
        for (size_t i = 0; i < n; ++i) {
            Entry& e = *entries_[i];
            if (!e.fn || (key && e.key != *key)) continue;
            std::shared_ptr<Fn> fn = e.fn;  // the callback may remove itself
            CreatorScope running(e.creator.code());
            (*fn)(args...);
            ++ran;
            if (!keepGoing()) break;
        }
        if (--running_ == 0 && dropped_ > 0) Prune();
        return ran;
    }

private:
    struct Entry : OwnedLink {
        CreatorLink creator{*this};
        OwnedCallbacks* list = nullptr;
        int id = 0;
        std::string key;
        std::shared_ptr<Fn> fn;
        void OnOwnerGone() override { list->Drop(*this); }
    };
    void Drop(Entry& e) {
        if (!e.fn) return;
        e.fn.reset();  // what the callback captured goes now
        e.Unlink();
        e.creator.Unlink();
        ++dropped_;
        if (running_ == 0) Prune();
    }
    void Prune() {
        std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) { return !e->fn; });
        dropped_ = 0;
    }

    Object* holder_;
    std::vector<std::unique_ptr<Entry>> entries_;
    int nextId_ = 1;
    int running_ = 0;
    size_t dropped_ = 0;
};

}  // namespace eng
