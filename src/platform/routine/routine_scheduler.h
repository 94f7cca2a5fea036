#pragma once
// The service that owns every running routine: it starts them, resumes the ones whose wait is over
// once per frame after Update, and stops them with their owner.
#include <memory>
#include <vector>

namespace eng {

class Component;
class Context;
class Routine;
class RoutineHandle;
namespace detail {
struct RoutineTask;
}

class RoutineScheduler {
public:
    // Registers the resume pass with the current context's engine (Phase::AfterUpdate).
    RoutineScheduler();
    // Destroys the frames of routines still running.
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs `routine` up to its first suspension. An inactive or destroyed owner starts nothing.
    RoutineHandle Start(Component* owner, Routine routine);
    void Stop(const RoutineHandle& handle);
    void StopAll(const Component* owner);
    int RunningCount() const;
    int RunningCount(const Component* owner) const;

    // Logs a warning and answers false when `owner` cannot own a routine.
    static bool CanStart(const Component* owner);

private:
    friend void StopRoutine(RoutineHandle handle);
    friend struct detail::RoutineTask;

    void ResumeDue();
    void Run(std::shared_ptr<detail::RoutineTask> task);
    void Stop(detail::RoutineTask& task);
    void Finish(detail::RoutineTask& task);
    void Compact();

    Context& ctx_;
    int systemId_ = 0;
    std::vector<std::shared_ptr<detail::RoutineTask>> tasks_;
    // Depth of passes, resumes and stop loops on the stack; the task list shrinks only at zero,
    // so no loop over it ever sees it move.
    int busy_ = 0;
};

}  // namespace eng
