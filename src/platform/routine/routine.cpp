/*
 * Connects coroutines to the task that runs them. Awaiting a nested routine pushes its frame on
 * the task's stack and moves control into it; when it ends, the frame is popped and the caller
 * goes on. Awaiting a wait object only stores the condition, which the scheduler tests in later
 * frames. The stop and count functions look for an existing scheduler and do not create one.
 */
#include "platform/routine/routine.h"

#include <cassert>

#include "platform/routine/routine_task.h"

namespace eng {

std::coroutine_handle<> Routine::Awaiter::await_suspend(Handle parent) {
    detail::RoutineTask* task = parent.promise().task;
    assert(task && "a routine can only be awaited inside a started routine");
    child = routine->Release();
    child.promise().task = task;
    child.promise().caller = parent;
    task->frames.push_back(child);
    // Returning the handle resumes the child at once, in the same frame.
    return child;
}

void Routine::Awaiter::await_resume() {
    // For an empty routine await_ready was true, so await_suspend never ran and no frame was
    // pushed.
    if (!child) return;
    detail::RoutineTask* task = child.promise().task;
    assert(!task->frames.empty() && task->frames.back() == child);
    task->frames.pop_back();
    // Taken out before destroy(), which ends the promise holding it.
    std::exception_ptr failure = std::move(child.promise().exception);
    child.destroy();
    child = {};
    if (failure) std::rethrow_exception(failure);
}

void RoutineWait::await_suspend(Routine::Handle h) const {
    detail::RoutineTask* task = h.promise().task;
    assert(task && "a routine can only wait inside a started routine");
    task->wait = condition_;  // copied: a wait object may be awaited again
    task->waitFrame = task->ctx->time().frameCount();
    task->waited = 0;
}

bool RoutineHandle::IsRunning() const {
    auto task = task_.lock();
    return task && task->Running();
}

RoutineHandle StartRoutine(Component* owner, Routine routine) {
    // Checked before the service is reached, so a late call at shutdown creates no scheduler.
    if (!RoutineScheduler::CanStart(owner)) return {};
    return Context::Current().Service<RoutineScheduler>().Start(owner, std::move(routine));
}

void StopRoutine(RoutineHandle handle) {
    if (auto task = handle.task_.lock()) task->scheduler->Stop(*task);
}

static RoutineScheduler* FindScheduler() {
    auto* ctx = Context::TryCurrent();
    return ctx ? ctx->FindService<RoutineScheduler>() : nullptr;
}

void StopAllRoutines(Component* owner) {
    if (auto* s = FindScheduler()) s->StopAll(owner);
}

int RunningRoutineCount() {
    auto* s = FindScheduler();
    return s ? s->RunningCount() : 0;
}

int RunningRoutineCount(const Component* owner) {
    auto* s = FindScheduler();
    return s ? s->RunningCount(owner) : 0;
}

}  // namespace eng
