#pragma once
// The context object: one per application run (and per test). It owns the engine, the clock,
// the random source, the log, the scenes and every singleton the game reaches through a static
// Instance, so nothing leaks from one run or test into the next.
#include <cassert>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/game_time.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/scene_manager.h"

namespace eng {

class Context {
public:
    // Becomes the current context until destroyed (the previous one is restored then).
    Context();
    ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    static Context& Current() {
        assert(current_ && "no engine context");
        return *current_;
    }
    static Context* TryCurrent() { return current_; }

    Engine& engine() { return *engine_; }
    GameTime& time() { return time_; }
    // Every draw that shapes the game (cards, layouts, missions).
    Random& random() { return random_; }
    // Draws that only change how things look or sound (pitch, shakes, particles): a stream of its own,
    // so that muting the sound or adding a shake never changes what a seed gives the game.
    Random& cosmeticRandom() { return cosmeticRandom_; }
    // Seeds both streams from one seed.
    void SeedRandom(uint64_t seed) {
        random_.Seed(seed);
        cosmeticRandom_.Seed(seed ^ 0x9E3779B97F4A7C15ull);
    }
    Log& log() { return log_; }
    SceneManager& scenes() { return *scenes_; }
    // The owner of deferred work that belongs to no scene object (a listener for the whole run): it
    // lives until Shutdown, where it dies after every scene object and before any service.
    Object& root() { return *root_; }
    // The component whose code the engine is running now, or null (see creator_scope.h).
    Component* creator() const { return creator_; }

    // The service of type T, created (default-constructed) on first use. Services are destroyed
    // in reverse order of creation, after every scene object is gone.
    template <class T>
    T& Service() {
        if (T* s = FindService<T>()) return *s;
        return SetService(std::make_unique<T>());
    }
    template <class T>
    T* FindService() {
        for (auto& s : services_)
            if (s.key == &kServiceKey<T>) return static_cast<T*>(s.ptr.get());
        return nullptr;
    }
    template <class T>
    T& SetService(std::unique_ptr<T> service) {
        T* raw = service.get();
        for (auto& s : services_)
            if (s.key == &kServiceKey<T>) {
                s.ptr = ErasedPtr(service.release(), [](void* p) { delete static_cast<T*>(p); });
                return *raw;
            }
        services_.push_back(
            {&kServiceKey<T>, ErasedPtr(service.release(), [](void* p) { delete static_cast<T*>(p); })});
        return *raw;
    }

    // Destroys every scene object (running OnDisable / OnDestroy while services still exist), then
    // the services. Called by the destructor if not called before.
    void Shutdown();
    bool shutDown() const { return shutDown_; }

private:
    friend class CreatorScope;
    class Root;
    using ErasedPtr = std::unique_ptr<void, void (*)(void*)>;
    // A service type's key: one address per type in the program. Told apart by the address, a lookup
    // never compares type names (which a type_info comparison may do, one string per service passed).
    template <class T>
    static constexpr char kServiceKey = 0;
    struct Slot {
        const void* key;
        ErasedPtr ptr;
    };
    static inline Context* current_ = nullptr;
    Context* previous_ = nullptr;
    GameTime time_;
    Random random_;
    Random cosmeticRandom_{5489u ^ 0x9E3779B97F4A7C15ull};
    Log log_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<SceneManager> scenes_;
    std::unique_ptr<Object> root_;
    std::vector<Slot> services_;
    Component* creator_ = nullptr;
    bool shutDown_ = false;
};

// A slot for a scene component that registers itself as the singleton of its type
// (`static T* instance` in managed engines). Reads as empty once that component is destroyed.
template <class T>
struct InstanceSlot {
    Ref<T> ref;
    static T* Get() {
        auto* ctx = Context::TryCurrent();
        if (!ctx) return nullptr;
        auto* slot = ctx->FindService<InstanceSlot<T>>();
        return slot ? slot->ref.get() : nullptr;
    }
    static void Set(T* value) { Context::Current().Service<InstanceSlot<T>>().ref = value; }
};

}  // namespace eng
