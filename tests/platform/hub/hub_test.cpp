/*
 * Checks how the facade delivers notifications and how long mediators, commands and proxies live,
 * by comparing an ordered log of strings with the sequence expected. The probe mediators and
 * recorded commands write to a log that the test owns, so one comparison covers who was called, in
 * what order and when each object was freed. Callbacks handed to them let a test send, register or
 * remove from inside a delivery. Destructors write to the log too, so it must outlive the objects
 * that hold a pointer to it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/hub/hub.h"

using namespace eng::hub;
using Log = std::vector<std::string>;

namespace {

// Writes "<name>:<notification>" per call, "<name>+" on register, "<name>-" on remove, "<name>~" when freed.
class Probe : public Mediator {
public:
    Probe(std::string name, std::vector<std::string> interests, Log* log,
          std::function<void(const Notification&)> onNote = {})
        : Mediator(std::move(name)), interests(std::move(interests)), log_(log), onNote_(std::move(onNote)) {}
    ~Probe() override { log_->push_back(mediatorName() + "~"); }
    std::vector<std::string> ListNotificationInterests() const override { return interests; }
    // The entry is written before the callback runs, so whatever a nested send or removal logs
    // comes after it.
    void HandleNotification(const Notification& n) override {
        log_->push_back(mediatorName() + ":" + n.name);
        if (onNote_) onNote_(n);
    }
    void OnRegister() override { log_->push_back(mediatorName() + "+"); }
    void OnRemove() override { log_->push_back(mediatorName() + "-"); }

    // Public so that a test can change the list after registration.
    std::vector<std::string> interests;

private:
    Log* log_;
    // May be empty, and is tested before the call because calling an empty std::function throws.
    std::function<void(const Notification&)> onNote_;
};

// A command that logs its run and its destruction. The id tells one instance from another, which
// shows whether a send made a new one.
class Recorded : public Command {
public:
    Recorded(Log* log, int id, std::function<void()> onRun = {})
        : log_(log), id_(id), onRun_(std::move(onRun)) {}
    ~Recorded() override { log_->push_back("cmd" + std::to_string(id_) + "~"); }
    void Execute(const Notification& n) override {
        log_->push_back("cmd" + std::to_string(id_) + ":" + n.name);
        if (onRun_) onRun_();
    }

private:
    Log* log_;
    int id_;
    std::function<void()> onRun_;
};

std::unique_ptr<Probe> MakeProbe(const std::string& name, std::vector<std::string> interests, Log* log,
                                 std::function<void(const Notification&)> onNote = {}) {
    return std::make_unique<Probe>(name, std::move(interests), log, std::move(onNote));
}

}  // namespace

TEST(Hub, MediatorsHearOnlyTheirInterestsInRegistrationOrder) {
    Log log;
    Facade f;
    int body = 0;
    std::string type;
    auto a = MakeProbe("A", {"x", "y"}, &log, [&](const Notification& n) {
        // The pointer form of any_cast gives null when the body holds no int, so the "y" sent
        // without a body leaves the 7 from "x" in place.
        if (auto* v = std::any_cast<int>(&n.body)) body = *v;
        type = n.type;
    });
    // Stays usable after the move below, since the facade then owns the probe and keeps it alive.
    Probe* rawA = a.get();
    f.RegisterMediator(MakeProbe("D", {"x", "x"}, &log));  // listed twice, told once
    f.RegisterMediator(std::move(a));
    f.RegisterMediator(MakeProbe("B", {"y"}, &log));
    f.RegisterMediator(MakeProbe("C", {}, &log));
    rawA->interests = {"z"};  // interests are read at registration only
    log.clear();

    f.SendNotification("x", 7, "kind");
    f.SendNotification("y");
    f.SendNotification("z");
    EXPECT_EQ(log, (Log{"D:x", "A:x", "A:y", "B:y"}));
    EXPECT_EQ(body, 7);
    // A heard "y" last, and that send carried no type, so the "kind" from the first send has been
    // overwritten.
    EXPECT_EQ(type, "");
    f.SendNotification("x", 9, "kind");
    EXPECT_EQ(type, "kind");
    EXPECT_EQ(body, 9);
}

TEST(Hub, EachNotificationRunsANewCommandBeforeTheMediators) {
    Log log;
    Facade f;
    int made = 0;
    // The factory raises the counter on each call, so ids 1 and 2 in the log mean two separate
    // commands. Each "~" standing before "A:x" shows the command is freed before the mediators are
    // told.
    f.RegisterCommand("x", [&] { return std::make_unique<Recorded>(&log, ++made); });
    f.RegisterMediator(MakeProbe("A", {"x"}, &log));
    log.clear();
    f.SendNotification("x");
    f.SendNotification("x");
    EXPECT_EQ(log, (Log{"cmd1:x", "cmd1~", "A:x", "cmd2:x", "cmd2~", "A:x"}));

    // A command may drop its own registration while it runs; the next send has no command.
    f.RegisterCommand("x",
                      [&] { return std::make_unique<Recorded>(&log, 100, [&] { f.RemoveCommand("x"); }); });
    log.clear();
    f.SendNotification("x");
    f.SendNotification("x");
    // Running cmd100 and not cmd3 shows that the second registration under "x" replaced the first.
    // The command still finishes and is freed normally after dropping its own registration, and A
    // hears both sends.
    EXPECT_EQ(log, (Log{"cmd100:x", "cmd100~", "A:x", "A:x"}));
    EXPECT_FALSE(f.HasCommand("x"));
}

TEST(Hub, NestedSendsAreDeliveredAtOnce) {
    Log log;
    Facade f;
    f.RegisterCommand("inner", [&] { return std::make_unique<Recorded>(&log, 1); });
    f.RegisterMediator(
        MakeProbe("A", {"outer"}, &log, [&](const Notification&) { f.SendNotification("inner"); }));
    f.RegisterMediator(MakeProbe("B", {"outer", "inner"}, &log));
    log.clear();
    f.SendNotification("outer");
    // B hears "inner" before "outer" although "outer" was sent first: A's handler sends "inner",
    // which runs to its end before the outer delivery moves on to B.
    EXPECT_EQ(log, (Log{"A:outer", "cmd1:inner", "cmd1~", "B:inner", "B:outer"}));
}

TEST(Hub, ChangesDuringDeliveryWaitForTheNextNotification) {
    Log log;
    Facade f;
    bool first = true;
    f.RegisterMediator(MakeProbe("A", {"x"}, &log, [&](const Notification&) {
        // Makes the changes on the first "x" only. Without it the second send would remove and
        // register again, and its log would no longer show plain delivery.
        if (!std::exchange(first, false)) return;
        EXPECT_TRUE(f.RemoveMediator("B"));  // still pending in this delivery: skipped, freed after it
        // The name is released by the first removal, even though the old B itself is not freed
        // until the send ends.
        EXPECT_FALSE(f.RemoveMediator("B"));
        f.RegisterMediator(MakeProbe("B", {"x"}, &log));  // the name is free at once; told next time
        f.RegisterMediator(MakeProbe("E", {"x"}, &log));
    }));
    f.RegisterMediator(MakeProbe("B", {"x"}, &log));
    f.RegisterMediator(MakeProbe("C", {"x"}, &log));
    // A mediator removing itself inside its own handler; the one after it is still told.
    f.RegisterMediator(MakeProbe("F", {"y"}, &log, [&](const Notification&) { f.RemoveMediator("F"); }));
    f.RegisterMediator(MakeProbe("G", {"y"}, &log));
    log.clear();

    f.SendNotification("x");
    EXPECT_EQ(log, (Log{"A:x", "B-", "B+", "E+", "C:x", "B~"}));
    log.clear();
    f.SendNotification("x");
    // The new B comes after C: it takes a place at the end of the order, not the one the old B
    // had.
    EXPECT_EQ(log, (Log{"A:x", "C:x", "B:x", "E:x"}));
    log.clear();
    f.SendNotification("y");
    f.SendNotification("y");
    EXPECT_EQ(log, (Log{"F:y", "F-", "G:y", "F~", "G:y"}));
    EXPECT_FALSE(f.HasMediator("F"));
    EXPECT_TRUE(f.HasMediator("E"));
}

// Removed during a send, a mediator lives until the outermost send returns, whoever removes it (the
// mediator itself, a handler of a nested send, a command), so the handler still on the stack may go on
// using its own members. Under the sanitizers an early free is a use-after-free; in a plain build the
// name it logs afterwards would be garbage.
TEST(Hub, AMediatorRemovedDuringASendLivesUntilTheSendReturns) {
    enum class Remover { Itself, NestedHandler, NestedCommand };
    const struct {
        Remover remover;
        Log expected;
    } cases[] = {
        {Remover::Itself, {"M:outer", "M-", "M still here", "Z:outer", "M~"}},
        {Remover::NestedHandler, {"M:outer", "N:inner", "M-", "M still here", "Z:outer", "M~"}},
        {Remover::NestedCommand, {"M:outer", "cmd1:inner", "M-", "cmd1~", "M still here", "Z:outer", "M~"}},
    };
    for (const auto& c : cases) {
        const Remover remover = c.remover;
        SCOPED_TRACE(static_cast<int>(remover));
        // Declared before the facade so that it is destroyed after it; Z is still registered at
        // the end of each pass and logs its "~" then.
        Log log;
        Facade f;
        auto removeM = [&] { EXPECT_TRUE(f.RemoveMediator("M")); };
        if (remover == Remover::NestedCommand)
            f.RegisterCommand("inner", [&] { return std::make_unique<Recorded>(&log, 1, removeM); });
        if (remover == Remover::NestedHandler)
            f.RegisterMediator(MakeProbe("N", {"inner"}, &log, [&](const Notification&) { removeM(); }));
        // Logs once more after the base handler, and so the removal, has returned. Reading
        // mediatorName() at that point touches the removed object's own data. It needs its own log
        // pointer because the one in Probe is private.
        struct SelfRemoving : Probe {
            using Probe::Probe;
            Log* out = nullptr;
            void HandleNotification(const Notification& n) override {
                Probe::HandleNotification(n);
                out->push_back(mediatorName() + " still here");
            }
        };
        auto m = std::make_unique<SelfRemoving>("M", std::vector<std::string>{"outer"}, &log,
                                                [&](const Notification&) {
                                                    if (remover == Remover::Itself)
                                                        removeM();
                                                    else
                                                        f.SendNotification("inner");
                                                });
        // Must be set before the first send, as the handler uses the pointer without a null check.
        m->out = &log;
        f.RegisterMediator(std::move(m));
        f.RegisterMediator(MakeProbe("Z", {"outer"}, &log));
        log.clear();

        f.SendNotification("outer");
        EXPECT_EQ(log, c.expected);
        EXPECT_FALSE(f.HasMediator("M"));
        log.clear();
        f.SendNotification("outer");
        EXPECT_EQ(log, (Log{"Z:outer"}));
    }
}

TEST(Hub, AMediatorNameIsTakenByItsFirstRegistration) {
    Log log;
    {
        Facade f;
        auto first = MakeProbe("m", {"x"}, &log);
        Mediator* raw = first.get();
        f.RegisterMediator(std::move(first));
        // Refused because the name is taken: the newcomer is freed at once without OnRegister,
        // which leaves "m~" with no second "m+". Its interest in "y" is dropped with it, so the
        // "y" below reaches nobody.
        f.RegisterMediator(MakeProbe("m", {"x", "y"}, &log));
        EXPECT_EQ(f.RetrieveMediator("m"), raw);
        f.SendNotification("x");
        f.SendNotification("y");
        EXPECT_EQ(log, (Log{"m+", "m~", "m:x"}));

        log.clear();
        EXPECT_TRUE(f.RemoveMediator("m"));  // outside a send: freed at once
        EXPECT_FALSE(f.HasMediator("m"));
        EXPECT_FALSE(f.RemoveMediator("m"));
        f.SendNotification("x");
        f.RegisterMediator(MakeProbe("m", {"x"}, &log));
        f.SendNotification("x");
        // The "x" sent between the removal and the new registration leaves no entry, and the freed
        // name can be used again.
        EXPECT_EQ(log, (Log{"m-", "m~", "m+", "m:x"}));
        log.clear();
    }
    EXPECT_EQ(log, (Log{"m~"}));  // freed with the facade, without OnRemove
}

TEST(Hub, ProxiesAreKeptByNameWithTheirData) {
    struct Recording : Proxy {
        Log* log;
        Recording(std::string name, std::any data, Log* l)
            : Proxy(std::move(name), std::move(data)), log(l) {}
        ~Recording() override { log->push_back(proxyName() + "~"); }
        void OnRegister() override { log->push_back(proxyName() + "+"); }
        void OnRemove() override { log->push_back(proxyName() + "-"); }
    };
    Log log;
    Facade f;
    f.RegisterProxy(std::make_unique<Recording>("player", 5, &log));
    f.RegisterProxy(std::make_unique<Recording>("player", 6, &log));
    ASSERT_TRUE(f.HasProxy("player"));
    // The cast to int& refers to the value inside the stored any, so this changes the proxy's own
    // data. The result tells which proxy was kept: the first gives 5 + 1 = 6, the second would
    // give 6 + 1 = 7.
    std::any_cast<int&>(f.RetrieveProxy("player")->data()) += 1;
    EXPECT_EQ(std::any_cast<int>(f.RetrieveProxy("player")->data()), 6);
    EXPECT_EQ(f.RetrieveProxy("other"), nullptr);

    // Removal hands ownership back to the caller, unlike RemoveMediator. The proxy is still alive
    // in p when the log is compared, so no "player~" follows "player-".
    std::unique_ptr<Proxy> p = f.RemoveProxy("player");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(std::any_cast<int>(p->data()), 6);
    EXPECT_FALSE(f.HasProxy("player"));
    EXPECT_EQ(f.RemoveProxy("player"), nullptr);
    EXPECT_EQ(log, (Log{"player+", "player~", "player-"}));
}

TEST(Hub, InitializeBuildsModelControllerViewOnce) {
    struct GameLike : Facade {
        // A member of the derived class, so it is gone before the Facade base is destroyed.
        // Commands may write to it because they are freed within the send; a probe left registered
        // would log its "~" too late.
        Log log;
        void InitializeModel() override { log.push_back("model"); }
        void InitializeController() override {
            log.push_back("controller");
            RegisterCommand("startUp", [this] { return std::make_unique<Recorded>(&log, 1); });
        }
        void InitializeView() override { log.push_back("view"); }
    };
    GameLike f;
    f.Initialize();
    // The second call must do nothing; otherwise the three build steps would appear twice in the
    // log.
    f.Initialize();
    f.SendNotification("startUp");
    EXPECT_EQ(f.log, (Log{"model", "controller", "view", "cmd1:startUp", "cmd1~"}));
}
