#pragma once
// An event that widgets raise (a button's onClick, a slider's onValueChanged): listeners are added
// with their owner and an id, and can be removed by the id. A listener is dropped when its owner is
// destroyed, or the component whose code added it (creator_scope.h), so it never runs on a destroyed
// object.
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/creator_link.h"
#include "platform/core/creator_scope.h"
#include "platform/core/object.h"

namespace eng {

template <class... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;
    UIEvent() = default;
    UIEvent(const UIEvent&) = delete;  // its entries point back at it
    UIEvent& operator=(const UIEvent&) = delete;

    // A null or destroyed owner adds nothing (answers 0), nor does a destroyed component's code.
    int AddListener(Object* owner, Listener fn) { return Add(std::move(fn), owner); }
    void RemoveListener(int id) {
        std::erase_if(entries_, [id](const std::shared_ptr<Entry>& e) {
            if (e->id != id) return false;
            e->removed = true;
            e->Unlink();
            e->creator.Unlink();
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
            CreatorScope running(e->creator.code());
            e->fn(args...);
        }
    }
    size_t listenerCount() const { return entries_.size(); }

private:
    // Linked to its owner and its creator; the death of either removes it.
    struct Entry : OwnedLink {
        CreatorLink creator{*this};
        UIEvent* event = nullptr;
        int id = 0;
        Listener fn;
        bool removed = false;
        void OnOwnerGone() override {
            if (!removed) event->RemoveListener(id);
        }
    };
    int Add(Listener fn, Object* owner) {
        if (!fn || !owner || !owner->IsAlive() || !CreatorLink::MayCreate("A UI listener")) return 0;
        auto e = std::make_shared<Entry>();
        e->event = this;
        e->id = nextId_++;
        e->fn = std::move(fn);
        e->LinkTo(owner);
        entries_.push_back(e);
        e->creator.Tie();
        return e->id;
    }
    // Entries leave with the event (the widget's death) and unlink from their owners then.
    std::vector<std::shared_ptr<Entry>> entries_;
    int nextId_ = 1;
};

}  // namespace eng
