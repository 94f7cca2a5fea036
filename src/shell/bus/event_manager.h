#pragma once
// The game's publish / subscribe bus. Events are addressed by name and carry zero to three typed
// arguments; the same name with other argument types is a separate channel. Every listener belongs
// to an owner object, the object its callback belongs to, and is dropped when the owner is destroyed;
// a global listener takes the context's root as its owner. A listener added while a component's code
// runs belongs to that component too (eng::CreatorScope), so a callback that reaches the component
// adding it never outlives it, whatever owner it names.
#include <cstring>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/core/core.h"

namespace cr {

// The key fragment of an argument type. Game types that travel on the bus specialise this with a
// readable name; anything else falls back to the compiler's type name, which is still unique.
template <class T>
struct EventArgName {
    static std::string Get() { return typeid(T).name(); }
};
template <>
struct EventArgName<int> {
    static std::string Get() { return "Int32"; }
};
template <>
struct EventArgName<std::string> {
    static std::string Get() { return "String"; }
};
template <>
struct EventArgName<eng::Vector3> {
    static std::string Get() { return "Vector3"; }
};

// The type an argument travels as: C strings travel as text.
template <class T>
using BusArg = std::conditional_t<std::is_same_v<T, const char*> || std::is_same_v<T, char*>, std::string, T>;
template <class T>
BusArg<T> ToBusArg(T value) {
    if constexpr (std::is_same_v<BusArg<T>, std::string> && !std::is_same_v<T, std::string>)
        return value ? std::string(value) : std::string();
    else
        return value;
}

// Identity of a listener: its owner and its operation. Two listeners are equal when both match.
struct ListenerId {
    const void* owner = nullptr;
    unsigned char op[sizeof(void(eng::Object::*)()) * 2] = {};
    size_t opSize = 0;
    bool operator==(const ListenerId& o) const {
        return owner == o.owner && opSize == o.opSize && std::memcmp(op, o.op, opSize) == 0;
    }
};
struct ListenerIdHash {
    size_t operator()(const ListenerId& id) const {
        return std::hash<std::string_view>{}(
                   std::string_view(reinterpret_cast<const char*>(id.op), id.opSize)) ^
               (std::hash<const void*>{}(id.owner) * 31);
    }
};

template <class... Args>
struct Listener {
    ListenerId id;
    eng::Object* owner = nullptr;
    std::function<void(Args...)> fn;

    // A member operation of an owner object: `Listener<int>::Of(this, &CurrencyPanel::OnGetMoney)`.
    template <class T>
    static Listener Of(T* owner, void (T::*method)(Args...)) {
        static_assert(std::is_base_of_v<eng::Object, T>, "a bus listener's owner is a scene object");
        Listener l;
        l.id.owner = owner;
        static_assert(sizeof(method) <= sizeof(l.id.op));
        std::memcpy(l.id.op, &method, sizeof(method));
        l.id.opSize = sizeof(method);
        l.owner = owner;
        l.fn = [owner, method](Args... a) { (owner->*method)(a...); };
        return l;
    }
    // A callback tied to the object it belongs to (whose members it reaches) and told apart by `key`
    // (any stable address, for example a static or a member of the owner). A callback that reaches
    // another object takes that object as its owner; `Of` names it by the member operation itself.
    static Listener Bound(eng::Object* owner, const void* key, std::function<void(Args...)> fn) {
        Listener l;
        l.id.owner = owner;
        std::memcpy(l.id.op, &key, sizeof(key));
        l.id.opSize = sizeof(key);
        l.owner = owner;
        l.fn = std::move(fn);
        return l;
    }
};

class EventManager {
public:
    static EventManager& Instance();

    // A listener without a live owner, or added by a destroyed component's code, is refused (logged).
    template <class... Args>
    void AddEventListener(std::string_view name, Listener<Args...> listener) {
        if (!listener.owner || !listener.owner->IsAlive()) {
            eng::LogWarning("Event " + std::string(name) + ": a listener needs a live owner");
            return;
        }
        if (!eng::CreatorLink::MayCreate("A listener of ", name)) return;
        auto* channel = ChannelFor<Args...>(name);
        channel->Compact();
        auto slot = std::make_unique<Slot<Args...>>();
        eng::Object* owner = listener.owner;
        slot->listener = std::move(listener);
        slot->channel = channel;
        channel->Index(*slot);  // first: a link refused on the way drops the slot from the index
        slot->LinkTo(owner);
        slot->creator.Tie();
        slot->code = slot->creator.code();
        channel->slots.push_back(std::move(slot));
    }
    template <class T, class... Args>
    void AddEventListener(std::string_view name, T* owner, void (T::*method)(Args...)) {
        AddEventListener<Args...>(name, Listener<Args...>::Of(owner, method));
    }

    // Removes the most recently added equal listener; nothing when there is none. A listener removed
    // during a trigger is not called by it. Equal listeners are found through the channel's index, so
    // a removal costs the same however many listeners the owner holds.
    template <class... Args>
    void RemoveEventListener(std::string_view name, const Listener<Args...>& listener) {
        auto* channel = FindChannel<Args...>(name);
        // A dead owner's listeners are gone already.
        if (!channel || !listener.owner || !listener.owner->IsAlive()) return;
        auto found = channel->equal.find(listener.id);
        if (found == channel->equal.end()) return;
        Slot<Args...>* last = found->second.newest;
        while (last && last->owner() != listener.owner) last = last->olderEqual;
        if (!last) return;
        last->Drop();
        channel->Compact();
    }
    template <class T, class... Args>
    void RemoveEventListener(std::string_view name, T* owner, void (T::*method)(Args...)) {
        RemoveEventListener<Args...>(name, Listener<Args...>::Of(owner, method));
    }

    // Calls every listener of the channel in the order they were added, with the arguments. Listeners
    // added during the trigger wait for the next one; listeners removed during it (or whose owner died)
    // are not called. A listener that throws stops the remaining ones of this trigger (the failure is
    // logged). Text passed as a C string (a literal or an EventName constant) travels as std::string,
    // so it reaches the listeners of text. Nothing is allocated or copied per trigger.
    template <class... Args>
    void EventTrigger(std::string_view name, Args... args) {
        Fire<BusArg<Args>...>(name, ToBusArg(std::move(args))...);
    }

    // Runs `callBack` once after `waitTime` seconds of game time; never inside this call. Cannot be
    // cancelled; it is dropped when its owner is destroyed first (a null owner runs nothing).
    static void DGInvoke(float waitTime, std::function<void()> callBack, eng::Object* owner);

    // The channel key: the name followed by each argument type's name (for tools and tests).
    template <class... Args>
    static std::string KeyOf(std::string_view name) {
        std::string key(name);
        ((key += EventArgName<Args>::Get()), ...);
        return key;
    }
    bool HasEntry(const std::string& key) const { return FindByKey(key) != nullptr; }
    size_t ListenerCount(const std::string& key) const;

private:
    struct ChannelBase {
        virtual ~ChannelBase() = default;
        std::string key;
        const void* type = nullptr;
        size_t gone = 0;     // slots marked gone and not yet swept
        int delivering = 0;  // triggers of this channel on the stack
        virtual size_t Size() const = 0;
    };
    // A listener as the bus keeps it, linked to its owner and its creator: the death of either marks
    // it gone.
    template <class... Args>
    struct Slot;
    // The live slots of one listener identity, oldest to newest, linked through the slots themselves.
    template <class... Args>
    struct EqualSlots {
        Slot<Args...>* oldest = nullptr;
        Slot<Args...>* newest = nullptr;
    };
    template <class... Args>
    struct Channel : ChannelBase {
        std::vector<std::unique_ptr<Slot<Args...>>> slots;
        std::unordered_map<ListenerId, EqualSlots<Args...>, ListenerIdHash> equal;
        size_t Size() const override { return slots.size() - gone; }
        void Index(Slot<Args...>& s) {
            EqualSlots<Args...>& e = equal[s.listener.id];
            s.olderEqual = e.newest;
            (e.newest ? e.newest->newerEqual : e.oldest) = &s;
            e.newest = &s;
        }
        void Unindex(Slot<Args...>& s) {
            auto found = equal.find(s.listener.id);
            EqualSlots<Args...>& e = found->second;
            (s.olderEqual ? s.olderEqual->newerEqual : e.oldest) = s.newerEqual;
            (s.newerEqual ? s.newerEqual->olderEqual : e.newest) = s.olderEqual;
            s.olderEqual = s.newerEqual = nullptr;
            if (!e.oldest) equal.erase(found);
        }
        // Gone slots are swept when no trigger is running and they are at least half the list, so a
        // removal costs constant time on average and order is kept.
        void Compact() {
            if (delivering || gone == 0 || gone * 2 < slots.size()) return;
            std::erase_if(slots, [](const auto& s) { return s->gone; });
            gone = 0;
        }
    };
    template <class... Args>
    struct Slot : eng::OwnedLink {
        Listener<Args...> listener;
        Channel<Args...>* channel = nullptr;
        eng::CreatorLink creator{*this};
        eng::Component* code = nullptr;  // whose code the callback is; gone with the slot's links
        // The slot's place among the live slots equal to it (the channel's index).
        Slot* olderEqual = nullptr;
        Slot* newerEqual = nullptr;
        bool gone = false;
        void Drop() {
            Unlink();
            creator.Unlink();
            if (gone) return;
            gone = true, ++channel->gone;
            channel->Unindex(*this);
        }
        void OnOwnerGone() override { Drop(); }
    };
    template <class... Args>
    struct TypeTag {
        static constexpr char id = 0;
    };
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using Channels = std::vector<std::unique_ptr<ChannelBase>>;

    template <class... Args>
    Channel<Args...>* FindChannel(std::string_view name) {
        auto it = byName_.find(name);
        if (it == byName_.end()) return nullptr;
        for (auto& c : it->second)
            if (c->type == &TypeTag<Args...>::id) return static_cast<Channel<Args...>*>(c.get());
        return nullptr;
    }
    template <class... Args>
    Channel<Args...>* ChannelFor(std::string_view name) {
        if (auto* c = FindChannel<Args...>(name)) return c;
        auto it = byName_.find(name);
        if (it == byName_.end()) it = byName_.emplace(std::string(name), Channels{}).first;
        auto channel = std::make_unique<Channel<Args...>>();
        channel->key = KeyOf<Args...>(name);
        channel->type = &TypeTag<Args...>::id;
        auto* raw = channel.get();
        it->second.push_back(std::move(channel));
        return raw;
    }
    const ChannelBase* FindByKey(const std::string& key) const;

    template <class... Args>
    void Fire(std::string_view name, Args... args) {
        auto* channel = FindChannel<Args...>(name);
        if (!channel) return;
        struct Delivery {
            Channel<Args...>* c;
            ~Delivery() {
                if (--c->delivering == 0) c->Compact();
            }
        } delivery{channel};
        ++channel->delivering;
        // By index: slots added meanwhile are past `n`, and no slot is freed while a trigger runs.
        const size_t n = channel->slots.size();
        eng::CreatorScope running(nullptr);
        for (size_t i = 0; i < n; ++i) {
            Slot<Args...>* s = channel->slots[i].get();
            if (s->gone) continue;
            try {
                running.Set(s->code);
                s->listener.fn(args...);
            } catch (const std::exception& e) {
                eng::LogError("Event " + std::string(name) + ": listener failed: " + e.what());
                break;
            }
        }
    }

    // A channel stays once created, even when its last listener is removed.
    std::unordered_map<std::string, Channels, NameHash, std::equal_to<>> byName_;
};

}  // namespace cr
