#include "platform/routine/routine_scheduler.h"

#include <algorithm>
#include <cassert>
#include <string>

#include "platform/routine/routine.h"
#include "platform/routine/routine_task.h"

namespace eng {

using detail::RoutineTask;
using detail::WaitCondition;

namespace {

// Float frame times summed over many frames drift by a few ulps; without this slack a wait of
// 0.3 s in frames of 0.1 s would end one frame late.
constexpr double kTimeSlack = 1e-5;

std::string OwnerText(const RoutineTask& t) {
    // The token is tested first because the raw owner pointer may dangle once the component is
    // gone.
    if (!t.ownerToken->object) return "a destroyed component";
    return "'" + t.owner->gameObject()->name() + "' (" + t.owner->TypeName() + ")";
}

void LogFailure(const RoutineTask& t, const std::exception_ptr& failure) {
    std::string what = "unknown exception";
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    LogError("Routine of " + OwnerText(t) + " stopped by an exception: " + what);
}

// Called once per frame for each waiting task.
bool WaitIsOver(RoutineTask& t, int frame, float dt, float unscaledDt) {
    if (frame <= t.waitFrame) return false;
    const WaitCondition& w = t.wait;
    switch (w.kind) {
        case WaitCondition::Kind::Frames:
            // WaitFrames(3) begun in frame 10 is tested from frame 11 on and ends in frame 13,
            // where 13 - 10 reaches 3.
            return frame - t.waitFrame >= w.frames;
        case WaitCondition::Kind::Seconds:
            // The frame the wait began in adds nothing, as the check above returned first;
            // counting starts with the next frame's delta.
            t.waited += dt;
            return t.waited + kTimeSlack >= w.seconds;
        case WaitCondition::Kind::RealtimeSeconds:
            t.waited += unscaledDt;
            return t.waited + kTimeSlack >= w.seconds;
        case WaitCondition::Kind::Until:
            // An empty predicate ends the wait, since calling an empty std::function would throw.
            return !w.predicate || w.predicate();
        case WaitCondition::Kind::While:
            return !w.predicate || !w.predicate();
    }
    return true;
}

}  // namespace

// If the owner dies while this routine's own code is running, Stop only marks the task, and its
// frames go once that code suspends.
void RoutineTask::OnOwnerGone() {
    if (scheduler) scheduler->Stop(*this);
}

RoutineScheduler::RoutineScheduler() : ctx_(Context::Current()) {
    systemId_ = ctx_.engine().AddSystem(
        Phase::AfterUpdate, [this] { ResumeDue(); }, SystemPriority::Routines);
}

RoutineScheduler::~RoutineScheduler() {
    // Raised and never lowered, so the list cannot shrink while destructors of routine locals call
    // back in. The size is read again each turn, so tasks added meanwhile are finished too.
    ++busy_;
    for (size_t i = 0; i < tasks_.size(); ++i) {
        auto t = tasks_[i];
        if (!t->finished) Finish(*t);
    }
    tasks_.clear();
    ctx_.engine().RemoveSystem(systemId_);
}

bool RoutineScheduler::CanStart(const Component* owner) {
    if (!owner || !owner->IsAlive()) {
        LogWarning("Routine not started: its owner is destroyed");
        return false;
    }
    if (!owner->gameObject()->activeInHierarchy()) {
        LogWarning("Routine not started: the object '" + owner->gameObject()->name() + "' is inactive");
        return false;
    }
    return true;
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    if (!routine || !CanStart(owner)) return {};
    // The component whose code the routine is: the one whose member it is, else the one starting it.
    const Component* member = routine.handle_.promise().member;
    Component* code = member ? const_cast<Component*>(member) : CreatorScope::Current();
    if (member && !member->IsAlive()) {
        LogWarning("Routine not started: the component it is a member of is destroyed");
        return {};
    }
    if (!member && !CreatorLink::MayCreate("Routine")) return {};
    auto task = std::make_shared<RoutineTask>();
    task->scheduler = this;
    task->ctx = &ctx_;
    task->owner = owner;
    task->ownerToken = owner->lifeToken();
    task->deactivations = owner->gameObject()->deactivationCount();
    task->frames.push_back(routine.Release());
    task->frames.front().promise().task = task.get();
    task->LinkTo(owner);
    task->creator.Tie(code);
    tasks_.push_back(task);
    Run(task);
    return RoutineHandle(task);
}

void RoutineScheduler::Run(std::shared_ptr<RoutineTask> keep) {
    RoutineTask& t = *keep;
    ++busy_;
    t.executing = true;
    {
        CreatorScope running(t.code());
        t.frames.back().resume();
    }
    t.executing = false;
    --busy_;
    Routine::Handle root = t.frames.front();
    if (root.done()) {
        if (root.promise().exception) LogFailure(t, root.promise().exception);
        Finish(t);
    } else if (t.stopRequested || !t.OwnerActive()) {
        Finish(t);
    }
    Compact();
}

void RoutineScheduler::ResumeDue() {
    ++busy_;
    const GameTime& time = ctx_.time();
    const int frame = time.frameCount();
    const float dt = time.deltaTime(), unscaledDt = time.unscaledDeltaTime();
    // Routines started during the pass are not visited: their waits began this frame.
    const size_t n = tasks_.size();
    CreatorScope running(nullptr);
    for (size_t i = 0; i < n; ++i) {
        std::shared_ptr<RoutineTask> t = tasks_[i];
        if (t->finished) continue;
        running.Set(t->code());  // its predicate, and the destructors of its locals when it ends here
        if (t->stopRequested || !t->OwnerActive()) {
            Finish(*t);
            continue;
        }
        bool over = false;
        std::exception_ptr failure;
        t->executing = true;  // a predicate may stop routines, this one included
        try {
            over = WaitIsOver(*t, frame, dt, unscaledDt);
        } catch (...) {
            failure = std::current_exception();
        }
        t->executing = false;
        if (failure) LogFailure(*t, failure);
        if (failure || t->stopRequested || !t->OwnerActive()) {
            Finish(*t);
            continue;
        }
        if (over) Run(t);
    }
    --busy_;
    Compact(true);
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    if (auto t = handle.task_.lock()) Stop(*t);
}

void RoutineScheduler::Stop(RoutineTask& t) {
    if (t.finished) return;
    if (t.executing) {
        t.stopRequested = true;
        return;
    }
    Finish(t);
    Compact();
}

void RoutineScheduler::StopAll(const Component* owner) {
    if (!owner) return;
    // The owner's own tasks, from its links: stopping is linear in what it owns, not in every routine.
    std::vector<RoutineTask*> own;
    // Collected first because finishing a task unlinks it from the owner, which would change the
    // links during the walk.
    owner->ForEachOwned([&own](OwnedLink* l) {
        if (auto* t = dynamic_cast<RoutineTask*>(l)) own.push_back(t);
    });
    ++busy_;
    // Destroying one routine's locals may stop another in this list. The raised busy_ keeps that
    // task allocated, and Stop returns at once for a finished one.
    for (RoutineTask* t : own) Stop(*t);
    --busy_;
    Compact();
}

int RoutineScheduler::RunningCount() const {
    return static_cast<int>(
        std::count_if(tasks_.begin(), tasks_.end(), [](auto& t) { return t->Running(); }));
}

int RoutineScheduler::RunningCount(const Component* owner) const {
    if (!owner) return 0;
    return static_cast<int>(std::count_if(tasks_.begin(), tasks_.end(), [owner](auto& t) {
        return t->ownerToken == owner->lifeToken() && t->Running();
    }));
}

void RoutineScheduler::Finish(RoutineTask& t) {
    assert(!t.executing && "a routine's frame cannot be destroyed while it runs");
    t.finished = true;
    ++finished_;
    t.Unlink();
    t.creator.Unlink();
    // Taken out first: destructors of the routine's locals may start or stop routines.
    auto frames = std::move(t.frames);
    t.frames.clear();
    t.wait.predicate = nullptr;
    // Innermost first: a nested routine may refer to locals of the one awaiting it.
    for (auto it = frames.rbegin(); it != frames.rend(); ++it) it->destroy();
}

void RoutineScheduler::Compact(bool always) {
    // Swept once a quarter of the list is finished (or at the end of a pass), so starting or stopping
    // n routines costs linear time, not a sweep each.
    if (busy_ != 0 || finished_ == 0 || (!always && finished_ * 4 < tasks_.size())) return;
    std::erase_if(tasks_, [](auto& t) { return t->finished; });
    finished_ = 0;
}

}  // namespace eng
