#pragma once
// An event that widgets raise (a button's onClick, a slider's onValueChanged): listeners are added
// with an id and can be removed by it. A listener added with an owner is dropped once the owner is
// destroyed, so it never runs on a destroyed object.
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/object.h"

namespace eng {

template <class... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;

    int AddListener(Listener fn) { return Add(std::move(fn), nullptr); }
    int AddListener(Object* owner, Listener fn) { return Add(std::move(fn), owner); }
    void RemoveListener(int id) {
        std::erase_if(entries_, [id](const std::shared_ptr<Entry>& e) {
            if (e->id != id) return false;
            e->removed = true;
            return true;
        });
    }
    void RemoveAllListeners() {
        for (auto& e : entries_) e->removed = true;
        entries_.clear();
    }
    // Listeners run in the order added. Ones added while invoking wait for the next Invoke; ones
    // removed while invoking do not run.
    void Invoke(Args... args) {
        auto snapshot = entries_;
        for (auto& e : snapshot) {
            if (e->removed) continue;
            if (e->hasOwner && !e->owner) {
                RemoveListener(e->id);
                continue;
            }
            e->fn(args...);
        }
    }
    size_t listenerCount() const { return entries_.size(); }

private:
    struct Entry {
        int id;
        Listener fn;
        Ref<Object> owner;
        bool hasOwner;
        bool removed = false;
    };
    int Add(Listener fn, Object* owner) {
        if (!fn) return 0;
        int id = nextId_++;
        entries_.push_back(
            std::make_shared<Entry>(Entry{id, std::move(fn), Ref<Object>(owner), owner != nullptr}));
        return id;
    }
    std::vector<std::shared_ptr<Entry>> entries_;
    int nextId_ = 1;
};

}  // namespace eng
