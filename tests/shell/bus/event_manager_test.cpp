#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/core.h"
#include "shell/bus/event_manager.h"
#include "shell/bus/event_name.h"

using namespace cr;

namespace {

// The three handlers differ in their parameter lists, so registering them puts them on different
// kinds of channel. What they received stays in the fields for the tests to read.
struct Counter : eng::Component {
    int plain = 0, money = 0, lastMoney = 0;
    std::string lastTask;
    void OnPlain() { ++plain; }
    void OnMoney(int amount) { ++money, lastMoney = amount; }
    void OnTask(std::string task, int amount) { lastTask = task + "=" + std::to_string(amount); }
};

// Steps are fixed at 1/60 s, so a wait converts directly to frames: 0.35 s is 21 of them.
void Tick(eng::Context& ctx, int frames = 1) {
    for (int i = 0; i < frames; ++i) ctx.engine().Tick(1.f / 60);
}

}  // namespace

TEST(EventBus, ChannelsAreKeyedByNameAndArgumentTypes) {
    eng::Context ctx;
    auto& bus = EventManager::Instance();
    bus.EventTrigger(EventName::GetMoney);  // nobody listens: nothing happens, nothing is logged
    EXPECT_TRUE(ctx.log().lines().empty());

    auto* c = eng::GameObject::Create("c")->AddComponent<Counter>();
    // The int parameter of OnMoney picks the channel, so this registration is stored under
    // GetMoneyInt32 and not under plain GetMoney.
    bus.AddEventListener(EventName::GetMoney, c, &Counter::OnMoney);
    bus.EventTrigger(EventName::GetMoney);  // parameterless trigger: the int channel is not reached
    EXPECT_EQ(c->money, 0);
    bus.EventTrigger(EventName::GetMoney, 25);
    EXPECT_EQ(c->money, 1);
    EXPECT_EQ(c->lastMoney, 25);
    EXPECT_EQ(EventManager::KeyOf<int>("GetMoney"), "GetMoneyInt32");

    // Text given as a constant or a literal is the text channel, not one of its own.
    bus.AddEventListener(EventName::AchieveTask, c, &Counter::OnTask);
    // Both arguments must match the (text, int) channel. The constant and the literal have other
    // C++ types than std::string, and the listener is still found.
    bus.EventTrigger(EventName::AchieveTask, EventName::CollectMoney, 3);
    EXPECT_EQ(c->lastTask, "CollectMoney=3");
    bus.EventTrigger(EventName::AchieveTask, "OpenChest", 1);
    EXPECT_EQ(c->lastTask, "OpenChest=1");
    // The extra parentheses are needed: without them the preprocessor would split the macro
    // arguments at the comma between std::string and int.
    EXPECT_NE((EventManager::KeyOf<std::string, int>("AchieveTask")),
              EventManager::KeyOf<int>("AchieveTask"));
}

TEST(EventBus, DuplicateListenersRunPerRegistrationAndRemovalTakesOne) {
    eng::Context ctx;
    auto& bus = EventManager::Instance();
    auto* c = eng::GameObject::Create("c")->AddComponent<Counter>();
    bus.AddEventListener(EventName::ClickStartGame, c, &Counter::OnPlain);
    bus.AddEventListener(EventName::ClickStartGame, c, &Counter::OnPlain);
    bus.EventTrigger(EventName::ClickStartGame);
    EXPECT_EQ(c->plain, 2);
    // One of two equal registrations goes, so the next trigger adds 1 and not 2: plain moves from
    // 2 to 3.
    bus.RemoveEventListener(EventName::ClickStartGame, c, &Counter::OnPlain);
    bus.EventTrigger(EventName::ClickStartGame);
    EXPECT_EQ(c->plain, 3);
    bus.RemoveEventListener(EventName::ClickStartGame, c, &Counter::OnPlain);
    bus.RemoveEventListener(EventName::ClickStartGame, c, &Counter::OnPlain);  // never added: nothing
    bus.EventTrigger(EventName::ClickStartGame);
    EXPECT_EQ(c->plain, 3);
    EXPECT_TRUE(bus.HasEntry("ClickStartGame"));  // the entry stays, empty
    EXPECT_EQ(bus.ListenerCount("ClickStartGame"), 0u);
}

// Removal finds its listener through the channel's index: a newer equal listener that went with its
// creator is passed over, the same identity on another channel or of another owner is left alone, and
// the index stays right over the sweeps of many removals.
TEST(EventBus, RemovalTakesTheNewestLiveEqualListenerOfItsChannelAndOwner) {
    eng::Context ctx;
    auto& bus = EventManager::Instance();
    auto* owner = eng::GameObject::Create("o");
    auto* other = eng::GameObject::Create("other");
    auto* creator = eng::GameObject::Create("creator")->AddComponent<eng::Component>();
    static const int key = 0;
    std::vector<std::string> calls;
    auto add = [&](const char* channel, eng::Object* who, std::string tag) {
        bus.AddEventListener<>(channel,
                               Listener<>::Bound(who, &key, [&calls, tag] { calls.push_back(tag); }));
    };
    auto remove = [&](const char* channel, eng::Object* who) {
        bus.RemoveEventListener<>(channel, Listener<>::Bound(who, &key, {}));
    };
    add("E", owner, "old");
    add("F", owner, "f");
    add("E", other, "other");
    {
        eng::CreatorScope as(creator);
        add("E", owner, "new");
    }
    eng::Destroy(creator->gameObject());  // takes "new" with it
    remove("E", owner);                   // "old" is the newest left
    bus.EventTrigger("E");
    bus.EventTrigger("F");
    EXPECT_EQ(calls, (std::vector<std::string>{"other", "f"}));
    remove("E", owner);  // none left: nothing
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 40; ++i) add("E", owner, "x" + std::to_string(i));
        for (int i = 0; i < 39; ++i) remove("E", owner);
    }
    calls.clear();
    bus.EventTrigger("E");
    EXPECT_EQ(calls, (std::vector<std::string>{"other", "x0", "x0", "x0"}));
}

// As in the hub: a listener removed during a trigger is not called by it; one added waits.
TEST(EventBus, ListenersRemovedDuringATriggerAreSkippedAndAddedOnesWait) {
    eng::Context ctx;
    auto& bus = EventManager::Instance();
    auto* owner = eng::GameObject::Create("o");
    std::vector<std::string> calls;
    static const int keyA = 0, keyB = 0, keyLate = 0;
    auto late = Listener<>::Bound(owner, &keyLate, [&] { calls.push_back("late"); });
    auto b = Listener<>::Bound(owner, &keyB, [&] { calls.push_back("b"); });
    bus.AddEventListener<>("E", Listener<>::Bound(owner, &keyA, [&] {
                               calls.push_back("a");
                               bus.RemoveEventListener<>("E", b);  // not called by this trigger
                               bus.AddEventListener<>("E", late);  // joins from the next trigger
                           }));
    bus.AddEventListener<>("E", b);
    bus.EventTrigger("E");
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
    calls.clear();
    bus.EventTrigger("E");
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "late"}));
}

TEST(EventBus, FailingListenerStopsTheRestAndIsLogged) {
    eng::Context ctx;
    auto& bus = EventManager::Instance();
    auto* owner = eng::GameObject::Create("o");
    static const int k1 = 0, k2 = 0;
    int after = 0;
    bus.AddEventListener<int>(
        "E", Listener<int>::Bound(owner, &k1, [](int) { throw std::runtime_error("boom"); }));
    bus.AddEventListener<int>("E", Listener<int>::Bound(owner, &k2, [&](int) { ++after; }));
    // The exception does not leave EventTrigger; otherwise the checks below would not be reached.
    // The second listener was registered later, so it is the one that is skipped.
    bus.EventTrigger("E", 1);
    EXPECT_EQ(after, 0);
    EXPECT_TRUE(ctx.log().Contains("boom"));
}

TEST(EventBus, ListenersOfADestroyedOwnerAreNeverCalled) {
    eng::Context ctx;
    auto& bus = EventManager::Instance();
    auto* go = eng::GameObject::Create("c");
    auto* c = go->AddComponent<Counter>();
    bus.AddEventListener(EventName::GetMoney, c, &Counter::OnMoney);
    eng::Destroy(go);
    bus.EventTrigger(EventName::GetMoney, 5);  // same frame: already gone for the bus
    Tick(ctx);
    bus.EventTrigger(EventName::GetMoney, 5);  // memory freed: a call would be a use-after-free
    // Zero means the registration itself is gone, not merely passed over when the event is
    // triggered.
    EXPECT_EQ(bus.ListenerCount(EventManager::KeyOf<int>("GetMoney")), 0u);
}

TEST(EventBus, DelayedCallsFireInOrderOfTheirWaitAndNeverSynchronously) {
    eng::Context ctx;
    std::vector<std::string> fired;
    // The longest wait is armed first, so the expected order cannot come from the order of the
    // calls.
    EventManager::DGInvoke(
        1.f, [&] { fired.push_back("1"); }, &ctx.root());
    EventManager::DGInvoke(
        0.35f, [&] { fired.push_back("0.35"); }, &ctx.root());
    EventManager::DGInvoke(
        0, [&] { fired.push_back("0"); }, &ctx.root());
    // Even a wait of 0 does not run inside DGInvoke; it needs the next tick.
    EXPECT_TRUE(fired.empty());
    Tick(ctx);
    EXPECT_EQ(fired, std::vector<std::string>{"0"});
    Tick(ctx, 20);  // 0.35 s: the short one
    EXPECT_EQ(fired, (std::vector<std::string>{"0", "0.35"}));
    // 1 + 20 + 40 = 61 frames, one more than the 60 that make up a second, so rounding in the
    // summed frame times cannot hold back the last call.
    Tick(ctx, 40);
    EXPECT_EQ(fired, (std::vector<std::string>{"0", "0.35", "1"}));
}

TEST(EventBus, DelayedCallRunsOnTheGameClock) {
    eng::Context ctx;
    bool fired = false;
    EventManager::DGInvoke(
        0.5f, [&] { fired = true; }, &ctx.root());
    // With the scale at 0 the 120 frames add nothing to game time, although they would be four
    // times the wait at normal speed.
    ctx.time().SetTimeScale(0);
    Tick(ctx, 120);
    EXPECT_FALSE(fired);
    ctx.time().SetTimeScale(1);
    // 30 frames would be exactly 0.5 s and depend on float rounding; the 31st settles it.
    Tick(ctx, 31);
    EXPECT_TRUE(fired);
}
