// Every way an object can die, crossed with every kind of work that calls back later: once the
// object is dead nothing of its work runs (under the sanitizers a late call would also be a
// use-after-free, since every callback touches the object), nothing is left over, and its
// OnDestroy runs exactly once.
#include <gtest/gtest.h>

#include <string>

#include "platform/routine/routine.h"
#include "platform/tween/tween.h"
#include "platform/ui/ui.h"
#include "shell/bus/event_manager.h"

using namespace cr;

namespace {

// A failing case is named by number, counted from 0: "death 4, kind 6" is InRoutine with
// BusDelayedCall. A new kind needs a case in Victim::Arm and an entry in the test's list.
enum class Kind { Tween, Sequence, DelayedCall, Routine, BusListener, UIListener, BusDelayedCall };
// The first six happen inside a callback of Killer. The last three are set off by the frame loop
// of the test, between two ticks.
enum class Death {
    InUpdate,
    InLateUpdate,
    InTweenCompletion,
    InSequenceCallback,
    InRoutine,
    InBusListener,
    InOnDestroyOfAnother,
    BySceneLoad,
    ByParentWhileReparenting
};

// Late enough that work which repeats each frame has already run by then, and early enough that
// the 0.5 s calls are still waiting.
constexpr int kDeathFrame = 3;
constexpr float kDt = 1.f / 60;

// Shared record of one run. It belongs to the test and not to the engine, so it can be written and
// read after the victim is freed. A hitsAtDeath of -1 means the victim is still alive; the first
// of Kill or OnDestroy to see that stores the count, and later ones leave it alone.
struct World {
    int hits = 0;
    int hitsAtDeath = -1;
    int onDestroys = 0;
    int frame = 0;
    eng::Button* button = nullptr;              // a live button the victim listens to
    eng::Transform* victimTransform = nullptr;  // while the victim's memory is there
};

// The one that dies. Everything it arms touches its own memory.
struct Victim : eng::Component {
    World* w;
    int touched = 0;
    explicit Victim(World* world) : w(world) {}
    // Tells Rescuer that the memory is gone, so it does not use a dangling pointer.
    ~Victim() override { w->victimTransform = nullptr; }
    // The write to touched is what makes a late call visible to the sanitizers, as it lands in the
    // victim's own memory. The count in World catches the same call in a plain build.
    void Hit() { ++touched, ++w->hits; }
    void OnPing() { Hit(); }
    // Has no end of its own, so the final count of 0 running routines can be reached only if the
    // victim's death stops it.
    eng::Routine Ticking() {
        while (true) {
            co_await eng::NextFrame{};
            Hit();
        }
    }
    void Arm(Kind kind) {
        switch (kind) {
            case Kind::Tween:
                // Endless loops keep the tween alive until the victim dies. OnKill counts as a hit
                // too, so a kill callback sent after the death was recorded would push hits past
                // hitsAtDeath.
                eng::Tweens::DOMoveX(transform(), 5, 1)
                    .SetLoops(-1, eng::LoopType::Yoyo)
                    .OnUpdate([this] { Hit(); })
                    .OnStepComplete([this] { Hit(); })
                    .OnKill([this] { Hit(); });
                break;
            case Kind::Sequence:
                // The interval of one frame spaces the callbacks out; without it an endless
                // sequence would have no duration.
                eng::Tweens::Sequence(this)
                    .AppendCallback([this] { Hit(); })
                    .AppendInterval(kDt)
                    .SetLoops(-1)
                    .OnKill([this] { Hit(); });
                break;
            case Kind::DelayedCall:
                // 0.5 s is 30 frames, so at the death in frame 3 this is still pending and hits is
                // 0. The loop runs long enough for it to fire if it were left behind.
                eng::Tweens::DelayedCall(this, 0.5f, [this] { Hit(); });
                break;
            case Kind::Routine:
                eng::StartRoutine(this, Ticking());
                break;
            case Kind::BusListener:
                EventManager::Instance().AddEventListener("Ping", this, &Victim::OnPing);
                break;
            case Kind::UIListener:
                w->button->onClick.AddListener(this, [this] { Hit(); });
                break;
            case Kind::BusDelayedCall:
                EventManager::DGInvoke(
                    0.5f, [this] { Hit(); }, this);
                break;
        }
    }
    void OnDestroy() override {
        ++w->onDestroys;
        if (w->hitsAtDeath < 0) w->hitsAtDeath = w->hits;  // a scene load kills without a Destroy call
    }
};

// The count is read after Destroy, so anything that runs inside that call still belongs to the
// victim's life. The check keeps the first reading, since Friend can get here when OnDestroy has
// already stored one.
void Kill(World* w, eng::Object* victim) {
    eng::Destroy(victim);
    if (w->hitsAtDeath < 0) w->hitsAtDeath = w->hits;
}

// Kills the victim from inside one of the engine's callbacks.
struct Killer : eng::Component {
    World* w;
    Death death;
    // A Ref and not a raw pointer, because the victim may die by another way while the killer
    // lives on.
    eng::Ref<eng::GameObject> victim;
    Killer(World* world, Death d, eng::GameObject* v) : w(world), death(d), victim(v) {}
    // The test sets the frame number before it ticks, so this matches in exactly one tick.
    void Update() override {
        if (death == Death::InUpdate && w->frame == kDeathFrame) Kill(w, victim.get());
    }
    void LateUpdate() override {
        if (death == Death::InLateUpdate && w->frame == kDeathFrame) Kill(w, victim.get());
    }
    void OnKillEvent() { Kill(w, victim.get()); }
    eng::Routine KillLater() {
        co_await eng::WaitFrames(kDeathFrame);
        Kill(w, victim.get());
    }
    void Start() override {
        // 3/60 - 1/120 is about 0.0417 s, midway between two frames (0.0333) and three (0.05). The
        // end therefore falls in the third tick it is advanced, whatever the rounding.
        const float wait = kDeathFrame * kDt - kDt / 2;
        if (death == Death::InTweenCompletion) {
            // The value is shared by getter and setter because this block has long been left when
            // the tween runs.
            auto v = std::make_shared<float>(0.f);
            // The tween belongs to the killer, so the victim dies while the engine is busy with
            // the tween of another object.
            eng::Tweens::To(
                this, [v] { return *v; }, [v](float x) { *v = x; }, 1.f, wait)
                .OnComplete([this] { Kill(w, victim.get()); });
        }
        if (death == Death::InSequenceCallback)
            eng::Tweens::Sequence(this).AppendInterval(wait).AppendCallback(
                [this] { Kill(w, victim.get()); });
        if (death == Death::InRoutine) eng::StartRoutine(this, KillLater());
        if (death == Death::InBusListener)
            EventManager::Instance().AddEventListener("Kill", this, &Killer::OnKillEvent);
    }
};

// Destroys the victim from its own OnDestroy.
struct Friend : eng::Component {
    World* w;
    eng::Ref<eng::GameObject> victim;
    void OnDestroy() override { Kill(w, victim.get()); }
};

// Tries to save its child from its own destruction.
struct Rescuer : eng::Component {
    World* w = nullptr;
    // Kept across scene loads, so a victim that did move here would escape its parent's fate and
    // show up in the child count at the end.
    eng::Ref<eng::Transform> shelter;
    // The victim is dead by now but still in memory (unless it went earlier): it tries anyway.
    void OnDestroy() override {
        if (w->victimTransform) w->victimTransform->SetParent(shelter.get());
    }
};

}  // namespace

TEST(Lifetime, NothingOfADeadObjectRunsWhicheverWayItDies) {
    const Kind kinds[] = {Kind::Tween,       Kind::Sequence,   Kind::DelayedCall,   Kind::Routine,
                          Kind::BusListener, Kind::UIListener, Kind::BusDelayedCall};
    const Death deaths[] = {Death::InUpdate,
                            Death::InLateUpdate,
                            Death::InTweenCompletion,
                            Death::InSequenceCallback,
                            Death::InRoutine,
                            Death::InBusListener,
                            Death::InOnDestroyOfAnother,
                            Death::BySceneLoad,
                            Death::ByParentWhileReparenting};
    for (Death death : deaths)
        for (Kind kind : kinds) {
            SCOPED_TRACE("death " + std::to_string(static_cast<int>(death)) + ", kind " +
                         std::to_string(static_cast<int>(kind)));
            // Declared before the context and so destroyed after it: components write to it while
            // they are torn down.
            World w;
            eng::Context ctx;
            ctx.log().SetEcho(false);
            // The level builds nothing, so loading it again takes the old objects away and adds
            // none that could disturb the counts.
            ctx.scenes().Register("Level", [](eng::Scene&) {});
            ctx.scenes().BeginApplication("Level");

            // The button and the killer outlive a scene load.
            auto* ui = eng::GameObject::Create<eng::RectTransform>("button");
            // Must be set before Arm, which reads it for the UIListener kind.
            w.button = ui->AddComponent<eng::Button>();
            eng::DontDestroyOnLoad(ui);
            auto* parent = eng::GameObject::Create("parent");
            auto* victim = eng::GameObject::Create("victim", parent->transform());
            victim->AddComponent<Victim>(&w)->Arm(kind);
            auto* killerObject = eng::GameObject::Create("killer");
            killerObject->AddComponent<Killer>(&w, death, victim);
            eng::DontDestroyOnLoad(killerObject);
            auto* friendObject = eng::GameObject::Create("friend");
            auto* f = friendObject->AddComponent<Friend>();
            f->w = &w;
            f->victim = victim;
            auto* shelter = eng::GameObject::Create("shelter");
            eng::DontDestroyOnLoad(shelter);
            auto* rescuer = parent->AddComponent<Rescuer>();
            rescuer->w = &w;
            // Set before the first frame, so that Rescuer has something to move whenever the
            // parent is destroyed.
            w.victimTransform = victim->transform();
            rescuer->shelter = shelter->transform();
            eng::Ref<eng::GameObject> victimRef = victim;

            // 90 frames are 1.5 s, three times the longest wait armed by the victim, so work that
            // outlives it has time to show itself.
            for (w.frame = 0; w.frame < 90; ++w.frame) {
                // These deaths come before the tick of frame 3, while the ones in Killer happen
                // during a tick.
                if (w.frame == kDeathFrame) {
                    if (death == Death::InBusListener) EventManager::Instance().EventTrigger("Kill");
                    if (death == Death::InOnDestroyOfAnother) eng::Destroy(friendObject);
                    if (death == Death::BySceneLoad) ctx.scenes().LoadScene("Level");
                    // The victim goes as a child of the destroyed parent, whose Rescuer then tries
                    // to pull it out.
                    if (death == Death::ByParentWhileReparenting) Kill(&w, parent);
                }
                ctx.engine().Tick(kDt);
                // Event and click are sent in every frame, also after the death, so a listener
                // left behind would be called dozens of times.
                EventManager::Instance().EventTrigger("Ping");
                w.button->onClick.Invoke();
            }
            EXPECT_FALSE(victimRef);
            // Shows that the chosen way really killed the victim; -1 would mean that no death was
            // ever recorded.
            EXPECT_GE(w.hitsAtDeath, 0);
            EXPECT_EQ(w.hits, w.hitsAtDeath);
            EXPECT_EQ(w.onDestroys, 1);
            EXPECT_EQ(shelter->transform()->childCount(), 0);
            // The totals include the killer's own tween, sequence or routine, which ended in the
            // killing itself and must have been cleared away as well.
            EXPECT_EQ(eng::Tweens::TotalCount(), 0);
            EXPECT_EQ(eng::RunningRoutineCount(), 0);
            EXPECT_EQ(EventManager::Instance().ListenerCount(EventManager::KeyOf<>("Ping")), 0u);
            EXPECT_EQ(w.button->onClick.listenerCount(), 0u);
            ctx.Shutdown();
            // Tearing down what is left, including a Friend that still refers to the victim, must
            // not bring a second OnDestroy.
            EXPECT_EQ(w.onDestroys, 1);
        }
}
