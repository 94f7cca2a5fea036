// Work whose callback reaches a component other than its owner: a tween of the component's own
// transform, work owned by a keeper object, a keeper running the component's member routine, work
// started from inside such a callback. Whichever way the component goes (destroyed alone, with its
// object, or arming from its own OnDestroy), nothing of that work runs afterwards (under the sanitizers
// a late call is also a use-after-free: every callback touches the component) and nothing of it is
// left, while the keeper lives on. Left alive, the component would have been called after that point
// by each kind of work.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <tuple>

#include "platform/routine/routine.h"
#include "platform/tween/tween.h"
#include "platform/ui/ui.h"
#include "shell/bus/event_manager.h"

using namespace cr;

// Named, so that a unity build's batch with the other lifetime tests keeps the helpers apart.
namespace creator_lifetime {

enum class Kind {
    TweenOfOwnTransform,  // owned by the component's own object
    ValueTweenOfOwnObject,
    TweenOfKeeper,
    SequenceOfKeeper,
    DelayedCallOfKeeper,
    KeeperRunsMemberRoutine,  // started by the keeper's code on the keeper
    RoutineOnKeeper,
    BusListenerOfKeeper,
    UIListenerOfKeeper,
    BusDelayedCallOfKeeper,
    TweenStartedInACallback,     // by a delayed call of the keeper, as the component's code
    ListenerAddedInARoutineStep  // by a routine on the keeper, as the component's code
};
const Kind kKinds[] = {
    Kind::TweenOfOwnTransform,    Kind::ValueTweenOfOwnObject,   Kind::TweenOfKeeper,
    Kind::SequenceOfKeeper,       Kind::DelayedCallOfKeeper,     Kind::KeeperRunsMemberRoutine,
    Kind::RoutineOnKeeper,        Kind::BusListenerOfKeeper,     Kind::UIListenerOfKeeper,
    Kind::BusDelayedCallOfKeeper, Kind::TweenStartedInACallback, Kind::ListenerAddedInARoutineStep};
enum class Death { None, ComponentAlone, WithItsObject, ArmsInItsOnDestroy };

constexpr int kDeathFrame = 3;
constexpr float kDt = 1.f / 60;
const int kKey = 0;

struct World {
    int hits = 0;
    eng::GameObject* keeper = nullptr;
    eng::Component* keeperCode = nullptr;  // the keeper's own component
    eng::Button* button = nullptr;         // of a panel that outlives both
};

struct Victim : eng::Component {
    World* w;
    Kind kind;
    Death death;
    bool ownerOnly = false;  // arms inside eng::OwnerOnly, with callbacks that leave it alone
    int touched = 0;
    Victim(World* world, Kind k, Death d) : w(world), kind(k), death(d) {}
    void Hit() { ++touched, ++w->hits; }
    eng::Routine Ticking() {
        while (true) {
            co_await eng::NextFrame{};
            Hit();
        }
    }
    void Arm() {
        World* world = w;
        std::function<void()> hit = [this] { Hit(); };
        if (ownerOnly) hit = [world] { ++world->hits; };
        eng::GameObject* keeper = w->keeper;
        switch (kind) {
            case Kind::TweenOfOwnTransform:
                eng::Tweens::DOMoveX(transform(), 5, 0.5f).OnUpdate(hit).OnComplete(hit);
                break;
            case Kind::ValueTweenOfOwnObject:
                eng::Tweens::To(
                    gameObject(), [] { return 0.f; }, [hit](float) { hit(); }, 100.f, 0.5f);
                break;
            case Kind::TweenOfKeeper:
                eng::Tweens::DOMoveY(keeper->transform(), 5, 0.5f).OnUpdate(hit).OnComplete(hit);
                break;
            case Kind::SequenceOfKeeper:
                eng::Tweens::Sequence(keeper).AppendInterval(0.1f).AppendCallback(hit).SetLoops(-1);
                break;
            case Kind::DelayedCallOfKeeper:
                eng::Tweens::DelayedCall(keeper, 0.5f, hit);
                break;
            case Kind::KeeperRunsMemberRoutine:
                eng::StartRoutine(w->keeperCode, Ticking());
                break;
            case Kind::RoutineOnKeeper:
                eng::StartRoutine(w->keeperCode, [](std::function<void()> h) -> eng::Routine {
                    while (true) {
                        co_await eng::NextFrame{};
                        h();
                    }
                }(hit));
                break;
            case Kind::BusListenerOfKeeper:
                EventManager::Instance().AddEventListener<>("Ping", Listener<>::Bound(keeper, &kKey, hit));
                break;
            case Kind::UIListenerOfKeeper:
                w->button->onClick.AddListener(keeper, hit);
                break;
            case Kind::BusDelayedCallOfKeeper:
                EventManager::DGInvoke(0.5f, hit, keeper);
                break;
            case Kind::TweenStartedInACallback:
                eng::Tweens::DelayedCall(keeper, 0, [hit, keeper] {
                    eng::Tweens::DOMoveY(keeper->transform(), 5, 0.5f).OnUpdate(hit);
                });
                break;
            case Kind::ListenerAddedInARoutineStep:
                eng::StartRoutine(
                    w->keeperCode, [](std::function<void()> h, eng::GameObject* k) -> eng::Routine {
                        co_await eng::NextFrame{};
                        EventManager::Instance().AddEventListener<>("Ping", Listener<>::Bound(k, &kKey, h));
                    }(hit, keeper));
                break;
        }
    }
    void Start() override {
        if (death == Death::ArmsInItsOnDestroy || kind == Kind::KeeperRunsMemberRoutine) return;
        if (!ownerOnly) return Arm();
        eng::OwnerOnly outlivesThis;
        Arm();
    }
    void OnDestroy() override {
        if (death == Death::ArmsInItsOnDestroy) Arm();
    }
};

// Runs the victim's member routine from its own code, as a manager drives a unit's behaviour.
struct Keeper : eng::Component {
    eng::Ref<Victim> victim;
    void Start() override {
        auto* v = victim.get();
        if (v && v->kind == Kind::KeeperRunsMemberRoutine && v->death != Death::ArmsInItsOnDestroy)
            eng::StartRoutine(this, v->Ticking());
    }
};

struct Scene {
    World w;
    eng::Context ctx;
    eng::GameObject* victimObject = nullptr;
    Victim* victim = nullptr;
    Scene(Kind kind, Death death, bool ownerOnly) {
        ctx.log().SetEcho(false);
        w.keeper = eng::GameObject::Create("keeper");
        w.button = eng::GameObject::Create<eng::RectTransform>("button")->AddComponent<eng::Button>();
        victimObject = eng::GameObject::Create("victim");
        victim = victimObject->AddComponent<Victim>(&w, kind, death);
        victim->ownerOnly = ownerOnly;
        auto* keeper = w.keeper->AddComponent<Keeper>();
        keeper->victim = victim;
        w.keeperCode = keeper;
    }
    void Frame() {
        ctx.engine().Tick(kDt);
        EventManager::Instance().EventTrigger("Ping");
        w.button->onClick.Invoke();
    }
    bool NothingLeft() const {
        return eng::Tweens::TotalCount() == 0 && eng::RunningRoutineCount() == 0 &&
               EventManager::Instance().ListenerCount(EventManager::KeyOf<>("Ping")) == 0 &&
               w.button->onClick.listenerCount() == 0;
    }
};

const char* const kKindNames[] = {
    "TweenOfOwnTransform",    "ValueTweenOfOwnObject",   "TweenOfKeeper",
    "SequenceOfKeeper",       "DelayedCallOfKeeper",     "KeeperRunsMemberRoutine",
    "RoutineOnKeeper",        "BusListenerOfKeeper",     "UIListenerOfKeeper",
    "BusDelayedCallOfKeeper", "TweenStartedInACallback", "ListenerAddedInARoutineStep"};
const char* const kDeathNames[] = {"Lives", "ComponentAlone", "WithItsObject", "ArmsInItsOnDestroy"};
void PrintTo(Kind kind, std::ostream* os) {
    *os << kKindNames[static_cast<int>(kind)];
}
void PrintTo(Death death, std::ostream* os) {
    *os << kDeathNames[static_cast<int>(death)];
}

// One test a case, so that under the sanitizers each case that reaches freed memory is reported alone.
class CreatorLifetime : public testing::TestWithParam<std::tuple<Kind, Death>> {};

TEST_P(CreatorLifetime, NothingOfTheWorkRunsOnceTheComponentIsGone) {
    const auto [kind, death] = GetParam();
    Scene s(kind, death, false);
    eng::Ref<Victim> victimRef = s.victim;
    eng::Ref<eng::GameObject> victimObjectRef = s.victimObject;
    int hitsAtDeath = -1;
    for (int frame = 0; frame < 60; ++frame) {
        if (frame == kDeathFrame) {
            hitsAtDeath = s.w.hits;
            if (death == Death::ComponentAlone) eng::Destroy(s.victim);
            if (death == Death::WithItsObject || death == Death::ArmsInItsOnDestroy)
                eng::Destroy(s.victimObject);
        }
        s.Frame();
    }
    if (death == Death::None) {
        EXPECT_GT(s.w.hits, hitsAtDeath);
        return;
    }
    EXPECT_FALSE(victimRef);
    EXPECT_EQ(static_cast<bool>(victimObjectRef), death == Death::ComponentAlone);
    EXPECT_EQ(s.w.hits, hitsAtDeath);
    EXPECT_TRUE(s.NothingLeft());
    EXPECT_TRUE(s.w.keeper->IsAlive());
}

INSTANTIATE_TEST_SUITE_P(Lifetime, CreatorLifetime,
                         testing::Combine(testing::ValuesIn(kKinds),
                                          testing::Values(Death::None, Death::ComponentAlone,
                                                          Death::WithItsObject, Death::ArmsInItsOnDestroy)),
                         [](const auto& info) {
                             return std::string(kKindNames[static_cast<int>(std::get<0>(info.param))]) + "_" +
                                    kDeathNames[static_cast<int>(std::get<1>(info.param))];
                         });

// Work the game means to outlive the component that starts it says so with eng::OwnerOnly: it goes on
// after that component's object is destroyed, and still dies with its own owner. (A member routine is
// its component's code by construction: it has no such choice.)
TEST(Lifetime, OwnerOnlyWorkOutlivesTheComponentThatStartsItNotItsOwner) {
    for (Kind kind : kKinds) {
        if (kind == Kind::KeeperRunsMemberRoutine) continue;
        SCOPED_TRACE(kKindNames[static_cast<int>(kind)]);
        const bool ownObject = kind == Kind::TweenOfOwnTransform || kind == Kind::ValueTweenOfOwnObject;
        Scene s(kind, Death::None, true);
        for (int frame = 0; frame < kDeathFrame; ++frame) s.Frame();
        // Work on the component's own object outlives the component alone; the rest its whole object.
        if (ownObject)
            eng::Destroy(s.victim);
        else
            eng::Destroy(s.victimObject);
        int hits = s.w.hits;
        for (int frame = 0; frame < 40; ++frame) s.Frame();
        EXPECT_GT(s.w.hits, hits);
        eng::Destroy(ownObject ? s.victimObject : s.w.keeper);
        s.Frame();
        hits = s.w.hits;
        for (int frame = 0; frame < 40; ++frame) s.Frame();
        EXPECT_EQ(s.w.hits, hits);
        EXPECT_TRUE(s.NothingLeft());
    }
}

}  // namespace creator_lifetime
