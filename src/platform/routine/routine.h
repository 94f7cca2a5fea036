#pragma once
// Frame routines: C++20 coroutines owned by a component.
//
//     eng::Routine Main::StartGame() {
//         co_await eng::WaitForSeconds(2);
//         co_await FadeIn();              // another Routine: runs nested, resumes here when it ends
//         while (!ready) co_await eng::NextFrame{};
//     }
//     eng::StartRoutine(this, StartGame());
//
// StartRoutine runs the body at once up to its first co_await; the RoutineScheduler service resumes
// it after Update on the frame its wait is over. No wait ever ends in the frame it began in.
// A routine belongs to its owner component and to the component whose code it is: for a member
// coroutine (or one whose first parameter is a component) that component, else the component whose
// code started it (creator_scope.h). It stops - its coroutine frame is destroyed, never
// resumed - when its owner dies (Destroy of the component, its object or an ancestor, a scene load,
// the context's shutdown: the frames go at that moment, while the owner's memory is still there, so
// destructors of a routine's locals may touch the owner), when the owner's object is deactivated
// (even if reactivated in the same frame; the frames go on the next resume pass), on StopRoutine and
// on StopAllRoutines; the death of the component whose code it is stops it the same way. Disabling
// the owner component alone does not stop it. A routine that destroys its own owner runs on to its
// next co_await, and its frames go there. An exception that leaves a routine is logged and stops it;
// one that leaves a nested routine is rethrown at the co_await that runs it.
#include <concepts>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/core/component.h"
#include "platform/routine/routine_scheduler.h"

namespace eng {

namespace detail {
// Asked of a pointer: a lambda's closure type is still incomplete inside its own body. GCC deduces a
// member coroutine's object as a reference.
template <class Self>
concept ComponentObject = requires(std::remove_reference_t<Self>& self) {
    { &self } -> std::convertible_to<const Component*>;
};
}  // namespace detail

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        detail::RoutineTask* task = nullptr;  // set when started or awaited
        std::coroutine_handle<> caller;       // the routine awaiting this one, when nested
        std::exception_ptr exception;
        // The component whose member the coroutine is (the compiler passes the object first).
        const Component* member = nullptr;

        promise_type() = default;
        template <detail::ComponentObject Self, class... Args>
        explicit promise_type(Self& self, Args&...) noexcept : member(&self) {}

        Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() const noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle h) noexcept {
                if (auto c = h.promise().caller) return c;
                return std::noop_coroutine();
            }
            void await_resume() const noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { exception = std::current_exception(); }
    };

    // Runs the awaited routine nested inside the awaiting one, in the same task.
    struct Awaiter {
        Routine* routine;
        Handle child;
        bool await_ready() const noexcept { return !routine->handle_; }
        std::coroutine_handle<> await_suspend(Handle parent);
        void await_resume();
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    // False for a default-constructed or moved-from routine, or one already handed over.
    explicit operator bool() const { return static_cast<bool>(handle_); }
    Awaiter operator co_await() noexcept { return {this, {}}; }

private:
    friend class RoutineScheduler;
    explicit Routine(Handle h) : handle_(h) {}
    Handle Release() { return std::exchange(handle_, {}); }
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

namespace detail {
struct WaitCondition {
    enum class Kind : uint8_t { Frames, Seconds, RealtimeSeconds, Until, While };
    Kind kind = Kind::Frames;
    int frames = 1;
    float seconds = 0;
    std::function<bool()> predicate;
};
}  // namespace detail

// Base of the things a routine can wait for.
class RoutineWait {
public:
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}

protected:
    explicit RoutineWait(detail::WaitCondition condition) : condition_(std::move(condition)) {}

private:
    detail::WaitCondition condition_;
};

// Resumes on the next frame.
struct NextFrame : RoutineWait {
    NextFrame() : RoutineWait({}) {}
};

// Resumes on the first frame at which `seconds` of game time (time scale applies) have passed;
// 0 or less resumes on the next frame.
struct WaitForSeconds : RoutineWait {
    explicit WaitForSeconds(float seconds)
        : RoutineWait({detail::WaitCondition::Kind::Seconds, 1, seconds, {}}) {}
};

// As WaitForSeconds on the unscaled clock.
struct WaitForSecondsRealtime : RoutineWait {
    explicit WaitForSecondsRealtime(float seconds)
        : RoutineWait({detail::WaitCondition::Kind::RealtimeSeconds, 1, seconds, {}}) {}
};

// Resumes `frames` frames later; less than 1 counts as 1.
struct WaitFrames : RoutineWait {
    explicit WaitFrames(int frames)
        : RoutineWait({detail::WaitCondition::Kind::Frames, frames < 1 ? 1 : frames, 0, {}}) {}
};

// Tests the predicate once per frame from the next frame on and resumes when it holds.
struct WaitUntil : RoutineWait {
    explicit WaitUntil(std::function<bool()> predicate)
        : RoutineWait({detail::WaitCondition::Kind::Until, 1, 0, std::move(predicate)}) {}
};

// Tests the predicate once per frame from the next frame on and resumes when it fails.
struct WaitWhile : RoutineWait {
    explicit WaitWhile(std::function<bool()> predicate)
        : RoutineWait({detail::WaitCondition::Kind::While, 1, 0, std::move(predicate)}) {}
};

// Refers to a started routine; reads as not running once it ended or was stopped (or its owner
// was destroyed or deactivated).
class RoutineHandle {
public:
    RoutineHandle() = default;
    bool IsRunning() const;

private:
    friend class RoutineScheduler;
    friend void StopRoutine(RoutineHandle handle);
    explicit RoutineHandle(std::weak_ptr<detail::RoutineTask> task) : task_(std::move(task)) {}
    std::weak_ptr<detail::RoutineTask> task_;
};

// The current context's routines (RoutineScheduler service).
RoutineHandle StartRoutine(Component* owner, Routine routine);
void StopRoutine(RoutineHandle handle);
void StopAllRoutines(Component* owner);
int RunningRoutineCount();
int RunningRoutineCount(const Component* owner);

}  // namespace eng
