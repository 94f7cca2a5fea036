/*
 * Drives coroutines frame by frame and checks when they resume, how they nest and when their
 * frames are freed. StartRoutine runs a body up to its first wait, and each Tick then resumes the
 * routines whose wait is over. Small routines write letters, counters or frame numbers into
 * variables of the test, while a Probe inside them counts destroyed frames, so the tests see both
 * order and lifetime. Those variables are declared before the Context where routines may still be
 * alive at its end, because its shutdown destroys the remaining frames and their destructors write
 * to them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/core.h"
#include "platform/routine/routine.h"

using namespace eng;

namespace {

// The component that routines are started on. Its hooks let a test run code from inside Update and
// OnDestroy without a new class each time.
struct Owner : Component {
    std::function<void()> onUpdate;  // runs once, on the first Update
    std::function<void()> onDestroy;
    void Update() override {
        // The hook is emptied before it is called, so it runs on a single Update however many
        // frames follow.
        if (auto fn = std::exchange(onUpdate, nullptr)) fn();
    }
    void OnDestroy() override {
        if (onDestroy) onDestroy();
    }
};

Owner* MakeOwner(const char* name, Transform* parent = nullptr) {
    return GameObject::Create(name, parent)->AddComponent<Owner>();
}

// Counts its destructions: a frame freed twice or never shows up here (and under ASan).
struct Probe {
    int* destroyed;
    ~Probe() { ++*destroyed; }
};

// Reads the current context, so one has to be alive, also when a routine calls this.
int Frame() {
    return Context::Current().time().frameCount();
}

enum class W { NextFrame, Seconds, Realtime, Frames, Until, While };

struct WaitCase {
    const char* name;
    W kind;
    float arg;  // seconds, frames, or for Until / While the frame offset at which the predicate flips
    float timeScale;
    int framesLater;  // the wait ends this many frames after it began
};

// Records the frame in which its one wait ended. The case is taken by value because the coroutine
// frame keeps its own copy of it across the wait.
Routine WaitOnce(WaitCase c, int* resumedAt) {
    const int start = Frame();
    // The frame at which the predicates change. If the wait begins in frame 7 with arg 4, Until
    // turns true and While turns false in frame 11.
    const int flip = start + static_cast<int>(c.arg);
    if (c.kind == W::NextFrame) co_await NextFrame{};
    if (c.kind == W::Seconds) co_await WaitForSeconds(c.arg);
    if (c.kind == W::Realtime) co_await WaitForSecondsRealtime(c.arg);
    if (c.kind == W::Frames) co_await WaitFrames(static_cast<int>(c.arg));
    if (c.kind == W::Until) co_await WaitUntil([flip] { return Frame() >= flip; });
    if (c.kind == W::While) co_await WaitWhile([flip] { return Frame() < flip; });
    *resumedAt = Frame();
}

// Waits a frame first, so that the inner StartRoutine happens in the middle of the resume pass and
// not from ordinary code.
Routine StartAfterOneFrame(Component* owner, WaitCase c, int* resumedAt, int* startedAt) {
    co_await NextFrame{};
    *startedAt = Frame();
    StartRoutine(owner, WaitOnce(c, resumedAt));
}

}  // namespace

// Every wait, begun outside a frame, during Update, and by a routine during the resume pass: none
// ends in the frame it began in, and timed ones end on the first frame their time has passed.
TEST(Routine, WaitsEndOnTheFirstFrameTheyAreOver) {
    // The ticks below last 0.1 s. A wait of 0.25 s is unfinished after 0.1 and 0.2 and ends on the
    // third frame. At half speed a frame adds 0.05 s of game time, so 0.3 s takes six. Waits of
    // zero or less still take one whole frame.
    const WaitCase cases[] = {
        {"next frame", W::NextFrame, 0, 1, 1},
        {"zero seconds", W::Seconds, 0, 1, 1},
        {"negative seconds", W::Seconds, -1, 1, 1},
        {"0.3 s in frames of 0.1 s", W::Seconds, 0.3f, 1, 3},
        {"0.25 s", W::Seconds, 0.25f, 1, 3},
        {"game time at half speed", W::Seconds, 0.3f, 0.5f, 6},
        {"realtime at half speed", W::Realtime, 0.3f, 0.5f, 3},
        {"realtime while paused", W::Realtime, 0.3f, 0, 3},
        {"three frames", W::Frames, 3, 1, 3},
        {"zero frames", W::Frames, 0, 1, 1},
        {"until, already true", W::Until, 0, 1, 1},
        {"until, true four frames on", W::Until, 4, 1, 4},
        {"while, false four frames on", W::While, 4, 1, 4},
    };
    enum class From { Outside, Update, Routine };
    for (const WaitCase& c : cases)
        for (From from : {From::Outside, From::Update, From::Routine}) {
            SCOPED_TRACE(std::string(c.name) + " from " + std::to_string(static_cast<int>(from)));
            // A fresh context for each combination, so no routine or frame count carries over.
            Context ctx;
            ctx.log().SetEcho(false);
            ctx.time().SetTimeScale(c.timeScale);
            Owner* owner = MakeOwner("owner");
            int startedAt = -1, resumedAt = -1;
            if (from == From::Outside) {
                startedAt = Frame();
                StartRoutine(owner, WaitOnce(c, &resumedAt));
            } else if (from == From::Update) {
                owner->onUpdate = [&] {
                    startedAt = Frame();
                    StartRoutine(owner, WaitOnce(c, &resumedAt));
                };
            } else {
                StartRoutine(owner, StartAfterOneFrame(owner, c, &resumedAt, &startedAt));
            }
            // The longest case needs six frames plus at most one to begin. The limit of twelve
            // turns a wait that does not end into a failed check instead of an endless loop.
            for (int i = 0; i < 12 && resumedAt < 0; ++i) ctx.engine().Tick(0.1f);
            ASSERT_GE(startedAt, 0);
            // Compared as a difference, because the three ways of starting begin the wait in
            // different frames.
            EXPECT_EQ(resumedAt - startedAt, c.framesLater);
            EXPECT_EQ(RunningRoutineCount(), 0);
        }
}

namespace {

// Lower case marks the start of a routine and upper case the point after its wait, so the log
// shows how the two bodies interleave.
Routine Child(std::string* log, int frames) {
    *log += "c";
    for (int i = 0; i < frames; ++i) co_await NextFrame{};
    *log += "C";
}

Routine Parent(std::string* log, int childFrames) {
    *log += "p";
    // The child runs at once as part of the caller's step, and the caller goes on in the same step
    // in which the child ends.
    co_await Child(log, childFrames);
    *log += "P";
    co_await NextFrame{};
    *log += "!";
}

}  // namespace

TEST(Routine, StartRunsToTheFirstWaitAndNestedRoutinesResumeTheirCaller) {
    struct Case {
        int childFrames;
        std::vector<std::string> logAfterEachFrame;  // index 0: right after StartRoutine
    };
    // A child without waits lets everything up to "P" happen inside StartRoutine. With two waits
    // the first frame adds nothing, and the second finishes the child and resumes the parent in
    // one go.
    const Case cases[] = {
        {0, {"pcCP", "pcCP!"}},
        {2, {"pc", "pc", "pcCP", "pcCP!"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.childFrames);
        Context ctx;
        Owner* owner = MakeOwner("owner");
        std::string log;
        RoutineHandle h = StartRoutine(owner, Parent(&log, c.childFrames));
        for (size_t i = 0; i < c.logAfterEachFrame.size(); ++i) {
            if (i > 0) ctx.engine().Tick(0.1f);
            EXPECT_EQ(log, c.logAfterEachFrame[i]) << "frame " << i;
            // The handle reports running up to the last entry, where the parent's own final wait
            // has ended.
            EXPECT_EQ(h.IsRunning(), i + 1 < c.logAfterEachFrame.size());
        }
        EXPECT_EQ(RunningRoutineCount(), 0);
    }
}

namespace {

enum class Throw { AtOnce, AfterAWait, InNested, InPredicate };

Routine Thrower(Throw where, int* destroyed) {
    Probe p{destroyed};
    if (where == Throw::AtOnce) throw std::runtime_error("boom");
    // Here the exception comes out of the predicate while the wait is being checked, not out of
    // the routine's own statements.
    if (where == Throw::InPredicate) co_await WaitUntil([]() -> bool { throw std::runtime_error("boom"); });
    co_await NextFrame{};
    throw std::runtime_error("boom");
}

// The caller around the thrower. It catches nothing, so the exception has to end it too, before
// reachedEnd is set.
Routine Failing(Throw where, int* destroyed, bool* reachedEnd) {
    Probe p{destroyed};
    if (where == Throw::InNested)
        co_await Thrower(Throw::AfterAWait, destroyed);
    else
        co_await Thrower(where, destroyed);
    *reachedEnd = true;
}

Routine Catching(int* destroyed, std::string* log) {
    try {
        // The nested routine's exception surfaces at this co_await, as if an ordinary call had
        // thrown.
        co_await Thrower(Throw::AfterAWait, destroyed);
    } catch (const std::runtime_error& e) {
        *log += e.what();
    }
    co_await NextFrame{};
    *log += "+";
}

}  // namespace

TEST(Routine, AnExceptionIsLoggedAndStopsTheRoutine) {
    for (Throw where : {Throw::AtOnce, Throw::AfterAWait, Throw::InNested, Throw::InPredicate}) {
        SCOPED_TRACE(static_cast<int>(where));
        int destroyed = 0;
        bool reachedEnd = false;
        Context ctx;
        ctx.log().SetEcho(false);
        Owner* owner = MakeOwner("thrower");
        // With AtOnce the exception is thrown during this very call. It must end in the log and
        // not reach the code that starts the routine.
        RoutineHandle h = StartRoutine(owner, Failing(where, &destroyed, &reachedEnd));
        for (int i = 0; i < 3; ++i) ctx.engine().Tick(0.1f);
        EXPECT_FALSE(reachedEnd);
        EXPECT_FALSE(h.IsRunning());
        // One probe in the caller and one in the thrower: both frames are freed, each exactly
        // once.
        EXPECT_EQ(destroyed, 2);
        EXPECT_TRUE(ctx.log().Contains("'thrower' (Component) stopped by an exception: boom"));
    }
}

TEST(Routine, ANestedExceptionCanBeCaughtByTheCaller) {
    int destroyed = 0;
    Context ctx;
    std::string log;
    RoutineHandle h = StartRoutine(MakeOwner("owner"), Catching(&destroyed, &log));
    ctx.engine().Tick(0.1f);
    EXPECT_EQ(log, "boom");
    // The thrower's frame is gone already while the routine that caught its exception is still
    // waiting.
    EXPECT_EQ(destroyed, 1);
    EXPECT_TRUE(h.IsRunning());
    ctx.engine().Tick(0.1f);
    EXPECT_EQ(log, "boom+");
    EXPECT_FALSE(h.IsRunning());
}

namespace {

Routine Looping(int* resumes, int* destroyed) {
    Probe p{destroyed};
    while (true) {
        co_await NextFrame{};
        ++*resumes;
    }
}

// Waits on a nested routine that does not end, so each started routine owns two frames and a
// complete stop raises its counter by two.
Routine Outer(int* resumes, int* destroyed) {
    Probe p{destroyed};
    co_await Looping(resumes, destroyed);
}

}  // namespace

// The owner of the routine sits on "obj" under "root"; a routine of another object looks on.
TEST(Routine, StopsWithItsOwnerAndOnRequestFreeingEveryFrameOnce) {
    enum class Stop {
        Handle,
        AllOfOwner,
        DestroyComponent,
        DestroyObject,
        DestroyParent,
        Deactivate,
        DeactivateParent,
        DeactivateAndReactivate,
        DisableComponentOnly
    };
    for (Stop stop : {Stop::Handle, Stop::AllOfOwner, Stop::DestroyComponent, Stop::DestroyObject,
                      Stop::DestroyParent, Stop::Deactivate, Stop::DeactivateParent,
                      Stop::DeactivateAndReactivate, Stop::DisableComponentOnly}) {
        SCOPED_TRACE(static_cast<int>(stop));
        int resumes = 0, destroyed = 0, otherResumes = 0, otherDestroyed = 0;
        {
            // The context gets a scope of its own, so the checks after it can see what its
            // shutdown frees.
            Context ctx;
            GameObject* root = GameObject::Create("root");
            Owner* owner = MakeOwner("obj", root->transform());
            Owner* bystander = MakeOwner("bystander");
            RoutineHandle h = StartRoutine(owner, Outer(&resumes, &destroyed));
            StartRoutine(bystander, Outer(&otherResumes, &otherDestroyed));
            ctx.engine().Tick(0.1f);
            ctx.engine().Tick(0.1f);
            // One resume per tick, which is the starting point for the numbers after the stop.
            ASSERT_EQ(resumes, 2);
            switch (stop) {
                case Stop::Handle:
                    StopRoutine(h);
                    break;
                case Stop::AllOfOwner:
                    StopAllRoutines(owner);
                    break;
                case Stop::DestroyComponent:
                    Destroy(owner);
                    break;
                case Stop::DestroyObject:
                    Destroy(owner->gameObject());
                    break;
                case Stop::DestroyParent:
                    Destroy(root);
                    break;
                case Stop::Deactivate:
                    owner->gameObject()->SetActive(false);
                    break;
                case Stop::DeactivateParent:
                    root->SetActive(false);
                    break;
                // Both switches happen with no tick between them. The routine is stopped by the
                // deactivation itself; a check in the next resume pass would find the object
                // active again and miss it.
                case Stop::DeactivateAndReactivate:
                    owner->gameObject()->SetActive(false);
                    owner->gameObject()->SetActive(true);
                    break;
                // The one case that stops nothing: disabling a component, unlike deactivating its
                // object, leaves its routines running.
                case Stop::DisableComponentOnly:
                    owner->SetEnabled(false);
                    break;
            }
            const bool stops = stop != Stop::DisableComponentOnly;
            // Checked before the next tick, so a stop takes effect at once, even through Destroy,
            // whose memory clean-up comes later.
            EXPECT_EQ(h.IsRunning(), !stops);
            EXPECT_EQ(RunningRoutineCount(), stops ? 1 : 2);
            for (int i = 0; i < 3; ++i) ctx.engine().Tick(0.1f);
            // Two resumes before the stop, and three more from the ticks just above if the routine
            // lives on.
            EXPECT_EQ(resumes, stops ? 2 : 5);
            EXPECT_EQ(destroyed, stops ? 2 : 0);
            EXPECT_EQ(otherResumes, 5);
            if (stop == Stop::DeactivateParent || stop == Stop::Deactivate) {
                // Reactivation does not bring a stopped routine back.
                root->SetActive(true);
                // In one case the root was off and in the other the object itself, so both are
                // switched on; the call that was not needed changes nothing.
                owner->gameObject()->SetActive(true);
                ctx.engine().Tick(0.1f);
                EXPECT_EQ(resumes, 2);
            }
        }
        // Shutdown frees what was still running.
        EXPECT_EQ(destroyed, 2);
        EXPECT_EQ(otherDestroyed, 2);
    }
}

TEST(Routine, AnInactiveOrDestroyedOwnerStartsNothing) {
    Context ctx;
    ctx.log().SetEcho(false);
    auto alive = std::make_shared<int>();
    // The lambda captures nothing and takes its data as parameters, because parameters are copied
    // into the coroutine frame while captures would stay behind in the lambda object.
    auto holder = [](std::shared_ptr<int> keep, bool* ran) -> Routine {
        *ran = true;
        co_await NextFrame{};
        (void)keep;
    };
    Owner* inactive = MakeOwner("sleeper");
    inactive->gameObject()->SetActive(false);
    Owner* dead = MakeOwner("dead");
    Destroy(dead);
    // No tick has run since the Destroy, so the dead owner's memory is still there to be looked
    // at. A null owner is refused in the same way.
    for (Owner* owner : {inactive, dead, static_cast<Owner*>(nullptr)}) {
        bool ran = false;
        RoutineHandle h = StartRoutine(owner, holder(alive, &ran));
        // Calling the coroutine creates its frame, but the body has not begun: a refused start
        // must leave it without any effect.
        EXPECT_FALSE(ran);
        EXPECT_FALSE(h.IsRunning());
        EXPECT_EQ(alive.use_count(), 1);  // the frame holding the copy is gone
    }
    EXPECT_TRUE(ctx.log().Contains("Routine not started: the object 'sleeper' is inactive"));
    EXPECT_TRUE(ctx.log().Contains("Routine not started: its owner is destroyed"));
    EXPECT_EQ(RunningRoutineCount(), 0);
}

namespace {

// What the routines of one case share. They reach their own handle through self, and destroyed
// counts the frames that carry a Probe.
struct Shared {
    Owner* a = nullptr;
    Owner* b = nullptr;
    RoutineHandle self, other;
    std::string log;
    int destroyed = 0;
};

Routine Waiting(Shared* s, const char* name) {
    Probe p{&s->destroyed};
    co_await NextFrame{};
    s->log += name;
}

Routine StopsItself(Shared* s) {
    Probe p{&s->destroyed};
    // The wait is needed before self is used: the body runs inside StartRoutine up to here, and
    // the handle is assigned only after that call returns.
    co_await NextFrame{};
    // The frame cannot be freed while its code is running, so the stop takes hold at the next
    // co_await. The text after this line is therefore still logged.
    StopRoutine(s->self);
    s->log += "[runs on to its next wait]";
    co_await NextFrame{};
    s->log += "[never]";
}

// Stops every routine of its owner, itself included, and starts one elsewhere.
Routine StopsAllOfItsOwner(Shared* s) {
    Probe p{&s->destroyed};
    co_await NextFrame{};
    StopAllRoutines(s->a);
    // Started during the resume pass on another owner, this routine must wait for the next frame
    // and not be picked up by the pass already under way.
    StartRoutine(s->b, Waiting(s, "[started in the pass]"));
    s->log += "[stopped all]";
    co_await NextFrame{};
    s->log += "[never]";
}

// Started from inside StopsItsStarter's body: stops that routine while its code is still on the stack.
Routine StopsItsStarter(Shared* s) {
    // At this moment the starter is inside its own StartRoutine call. It has to get control back
    // and run on to its next wait before its frame may go.
    StopRoutine(s->self);
    s->log += "[inner]";
    // This routine carries no Probe, so its frame is missing from the destroyed counts of the
    // case.
    co_await NextFrame{};
    s->log += "[inner resumed]";
}

Routine StartsAStopper(Shared* s) {
    Probe p{&s->destroyed};
    co_await NextFrame{};
    s->other = StartRoutine(s->b, StopsItsStarter(s));
    s->log += "[outer runs on]";
    co_await NextFrame{};
    s->log += "[never]";
}

Routine DestroysItsOwner(Shared* s) {
    Probe p{&s->destroyed};
    co_await NextFrame{};
    // The owner dies while its routine is running. The body still reaches its next wait, and its
    // frame is freed there.
    Destroy(s->a->gameObject());
    s->log += "[destroyed]";
    co_await NextFrame{};
    s->log += "[never]";
}

}  // namespace

// Each body runs on owner "a" beside a sibling routine of "a" that logs once, on frame 1.
TEST(Routine, StoppingAndStartingFromInsideARoutineIsSafe) {
    struct Case {
        const char* name;
        // A plain function pointer, so every body gets its data through the Shared it is handed.
        Routine (*body)(Shared*);
        const char* log;  // after three frames
        int destroyed;
        // In the second case this is 2 of 3: the body and the waiting sibling go in frame 1, while
        // the routine started in the pass ends one frame later.
        int destroyedInFrame1;  // every stop asked for in frame 1 frees its frames in frame 1
    };
    const Case cases[] = {
        {"stops itself", StopsItself, "[runs on to its next wait][sibling]", 2, 2},
        // The waiting sibling goes at once; the new routine waits for the next frame like any other.
        {"stops all of its owner", StopsAllOfItsOwner, "[stopped all][started in the pass]", 3, 2},
        {"stopped by a routine it started", StartsAStopper, "[inner][outer runs on][sibling][inner resumed]",
         2, 2},
        // The sibling shares the destroyed owner, so it is never resumed.
        {"destroys its owner", DestroysItsOwner, "[destroyed]", 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared before the context and so destroyed after it, since the probes of frames freed
        // at shutdown still write here.
        Shared s;
        Context ctx;
        s.a = MakeOwner("a");
        s.b = MakeOwner("b");
        s.self = StartRoutine(s.a, c.body(&s));
        // Started after the body and resumed after it, so the sibling is still waiting when the
        // body stops its owner's routines or destroys the owner.
        StartRoutine(s.a, Waiting(&s, "[sibling]"));
        ctx.engine().Tick(0.1f);
        EXPECT_EQ(s.destroyed, c.destroyedInFrame1);
        ctx.engine().Tick(0.1f);
        ctx.engine().Tick(0.1f);
        EXPECT_EQ(s.log, c.log);
        EXPECT_EQ(s.destroyed, c.destroyed);
        EXPECT_FALSE(s.self.IsRunning());
        EXPECT_EQ(RunningRoutineCount(), 0);
    }
}

namespace {

// A local whose destructor touches its owner, as RAII guards of a routine do: freed after the
// owner's memory it would be a use-after-free (ASan), and `ownerAlive` tells when it ran.
struct TouchesOwner {
    Owner* owner;
    std::vector<std::string>* log;
    // Reads the owner's name and state at the moment the frame is destroyed, so the log tells both
    // the order and whether the owner had been marked dead by then.
    ~TouchesOwner() { log->push_back(owner->gameObject()->name() + (owner->IsAlive() ? " alive" : " dead")); }
};

Routine Touching(Owner* owner, std::vector<std::string>* log) {
    TouchesOwner guard{owner, log};
    while (true) co_await NextFrame{};
}

}  // namespace

// However the owner dies, its routines' frames are destroyed at its death, while its memory is
// still there, and a StopAllRoutines of its own from OnDestroy finds nothing left to stop.
TEST(Routine, AnOwnersDeathFreesItsFramesWhileItsMemoryIsStillThere) {
    enum class Death { DestroyObject, DestroyComponent, DestroyParent, SceneLoad, Shutdown };
    for (Death death : {Death::DestroyObject, Death::DestroyComponent, Death::DestroyParent, Death::SceneLoad,
                        Death::Shutdown}) {
        SCOPED_TRACE(static_cast<int>(death));
        std::vector<std::string> log;
        Context ctx;
        // An empty scene, loaded here and once more in the SceneLoad case, where loading it again
        // removes the objects of the first.
        ctx.scenes().Register("S", [](Scene&) {});
        ctx.scenes().BeginApplication("S");
        GameObject* parent = GameObject::Create("parent");
        Owner* owner = MakeOwner("owner", parent->transform());
        // Logs from the owner's own OnDestroy, which places that call after the frames in the
        // expected order.
        owner->onDestroy = [&] {
            log.push_back("OnDestroy");
            StopAllRoutines(owner);
        };
        // Two routines on one owner, so the log must show two guards; a clean-up that ended after
        // the first would leave one out.
        StartRoutine(owner, Touching(owner, &log));
        StartRoutine(owner, Touching(owner, &log));
        ctx.engine().Tick(0.1f);
        if (death == Death::DestroyObject) Destroy(owner->gameObject());
        if (death == Death::DestroyComponent) Destroy(owner);
        if (death == Death::DestroyParent) Destroy(parent);
        if (death == Death::SceneLoad) ctx.scenes().LoadScene("S");
        // Shutdown is called by hand so the log can be checked while the test is still running; no
        // tick may follow it.
        if (death == Death::Shutdown) ctx.Shutdown();
        if (death != Death::Shutdown) ctx.engine().Tick(0.1f);  // the owner's memory goes here
        // The owner already reports dead when the frames go, yet its name can still be read, and
        // OnDestroy comes last.
        EXPECT_EQ(log, (std::vector<std::string>{"owner dead", "owner dead", "OnDestroy"}));
        EXPECT_EQ(RunningRoutineCount(), 0);
    }
}

namespace {

// A unit whose routines a keeper runs (as a manager drives its units).
struct Unit : Component {
    int* steps = nullptr;
    // A member coroutine keeps a pointer to its component in the frame. Resumed after the unit's
    // memory is gone, it would read steps through a dangling this.
    Routine Walk() {
        while (true) {
            co_await NextFrame{};
            ++*steps;
        }
    }
};

// The free-function form of Walk: the component comes first and by reference, which ties the
// routine to it just like a member.
Routine WalkOf(Unit& unit, int* steps) {
    while (true) {
        co_await NextFrame{};
        ++*steps;
        (void)unit;
    }
}

// Takes the unit by pointer and does not use it, so the routine can outlive the unit without
// touching freed memory.
Routine Count(Unit* /*unit*/, int* steps) {
    while (true) {
        co_await NextFrame{};
        ++*steps;
    }
}

}  // namespace

// Started from no component's code, a routine still dies with the component whose code it is: the one
// it is a member of, or the one passed to it first. A pointer argument ties nothing.
TEST(Routine, AMemberRoutineDiesWithItsComponentWhereverItRuns) {
    enum class Form { Member, ComponentFirst, PointerFirst };
    for (Form form : {Form::Member, Form::ComponentFirst, Form::PointerFirst}) {
        SCOPED_TRACE(static_cast<int>(form));
        Context ctx;
        int steps = 0;
        Owner* keeper = MakeOwner("keeper");
        Unit* unit = GameObject::Create("unit")->AddComponent<Unit>();
        unit->steps = &steps;
        // The keeper owns the routine in all three forms; what differs is whether the unit's death
        // ends it as well.
        if (form == Form::Member) StartRoutine(keeper, unit->Walk());
        if (form == Form::ComponentFirst) StartRoutine(keeper, WalkOf(*unit, &steps));
        if (form == Form::PointerFirst) StartRoutine(keeper, Count(unit, &steps));
        ctx.engine().Tick(0.1f);
        ASSERT_EQ(steps, 1);
        Destroy(unit);
        const bool tied = form != Form::PointerFirst;
        // Checked right after Destroy, before any tick: a tied routine ends at once although the
        // keeper that owns it is alive.
        EXPECT_EQ(RunningRoutineCount(), tied ? 0 : 1);
        for (int i = 0; i < 3; ++i) ctx.engine().Tick(0.1f);
        // One step before the unit died, plus three more when the routine belongs to the keeper
        // alone.
        EXPECT_EQ(steps, tied ? 1 : 4);
        EXPECT_EQ(RunningRoutineCount(keeper), tied ? 0 : 1);
    }
}
