#pragma once
// The game's publish / subscribe bus. Events are addressed by name and carry zero to three typed
// arguments; the same name with other argument types is a separate channel. Every listener belongs
// to an owner object and is dropped when the owner is destroyed; a global listener takes the
// context's root as its owner.
#include <cstring>
#include <exception>
#include <functional>
#include <memory>
#include <string>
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
    // A callback tied to an owner object and told apart by `key` (any stable address, for example
    // a static or a member of the owner).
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

    // A listener without a live owner is refused (logged).
    template <class... Args>
    void AddEventListener(const std::string& name, Listener<Args...> listener) {
        if (!listener.owner || !listener.owner->IsAlive()) {
            eng::LogWarning("Event " + name + ": a listener needs a live owner");
            return;
        }
        auto* entry = EntryFor<Args...>(name);
        auto slot = std::make_shared<Slot<Args...>>();
        eng::Object* owner = listener.owner;
        slot->listener = std::move(listener);
        slot->LinkTo(owner);
        entry->actions.push_back(std::move(slot));
    }
    template <class T, class... Args>
    void AddEventListener(const std::string& name, T* owner, void (T::*method)(Args...)) {
        AddEventListener<Args...>(name, Listener<Args...>::Of(owner, method));
    }

    // Removes the most recently added equal listener; nothing when there is none.
    template <class... Args>
    void RemoveEventListener(const std::string& name, const Listener<Args...>& listener) {
        auto* entry = FindEntry<Args...>(name);
        if (!entry) return;
        auto& list = entry->actions;
        for (auto it = list.rbegin(); it != list.rend(); ++it)
            if (!(*it)->gone && (*it)->listener.id == listener.id) {
                list.erase(std::next(it).base());
                return;
            }
    }
    template <class T, class... Args>
    void RemoveEventListener(const std::string& name, T* owner, void (T::*method)(Args...)) {
        RemoveEventListener<Args...>(name, Listener<Args...>::Of(owner, method));
    }

    // Calls every listener of the channel in the order they were added, with the arguments; the
    // listener list is taken as it was when the trigger started. A listener that throws stops the
    // remaining ones of this trigger (the failure is logged). Text passed as a C string (a literal or
    // an EventName constant) travels as std::string, so it reaches the listeners of text.
    template <class... Args>
    void EventTrigger(const std::string& name, Args... args) {
        Fire<BusArg<Args>...>(name, ToBusArg(std::move(args))...);
    }

private:
    template <class... Args>
    void Fire(const std::string& name, Args... args) {
        auto* entry = FindEntry<Args...>(name);
        if (!entry || entry->actions.empty()) return;
        auto snapshot = entry->actions;
        bool pruned = false;
        for (auto& l : snapshot) {
            if (l->gone) {
                pruned = true;
                continue;
            }
            try {
                l->listener.fn(args...);
            } catch (const std::exception& e) {
                eng::LogError("Event " + name + ": listener failed: " + e.what());
                break;
            }
        }
        if (pruned) {
            if (auto* again = FindEntry<Args...>(name))
                std::erase_if(again->actions, [](auto& l) { return l->gone; });
        }
    }

public:
    // Runs `callBack` once after `waitTime` seconds of game time; never inside this call. Cannot be
    // cancelled; it is dropped when its owner is destroyed first (a null owner runs nothing).
    static void DGInvoke(float waitTime, std::function<void()> callBack, eng::Object* owner);

    // The channel key: the name followed by each argument type's name.
    template <class... Args>
    static std::string KeyOf(const std::string& name) {
        std::string key = name;
        ((key += EventArgName<Args>::Get()), ...);
        return key;
    }
    bool HasEntry(const std::string& key) const { return eventDic.count(key) != 0; }
    size_t ListenerCount(const std::string& key) const;

private:
    struct IEventInfo {
        virtual ~IEventInfo() = default;
        virtual size_t size() const = 0;
    };
    // A listener as the bus keeps it, linked to its owner: the owner's death marks it gone.
    template <class... Args>
    struct Slot : eng::OwnedLink {
        Listener<Args...> listener;
        bool gone = false;
        void OnOwnerGone() override { gone = true; }
    };
    template <class... Args>
    struct EventInfo : IEventInfo {
        std::vector<std::shared_ptr<Slot<Args...>>> actions;
        size_t size() const override {
            size_t n = 0;
            for (auto& a : actions) n += !a->gone;
            return n;
        }
    };
    // The key names the argument types, so the entry under a key always has the matching type.
    template <class... Args>
    EventInfo<Args...>* FindEntry(const std::string& name) {
        auto it = eventDic.find(KeyOf<Args...>(name));
        return it == eventDic.end() ? nullptr : static_cast<EventInfo<Args...>*>(it->second.get());
    }
    template <class... Args>
    EventInfo<Args...>* EntryFor(const std::string& name) {
        auto key = KeyOf<Args...>(name);
        auto it = eventDic.find(key);
        if (it == eventDic.end()) it = eventDic.emplace(key, std::make_unique<EventInfo<Args...>>()).first;
        return static_cast<EventInfo<Args...>*>(it->second.get());
    }

    // An entry stays once created, even when its last listener is removed.
    std::unordered_map<std::string, std::unique_ptr<IEventInfo>> eventDic;
};

}  // namespace cr
