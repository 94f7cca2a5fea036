/*
 * Exercises the layer between game and platform: the game calls methods by name with HostValue
 * arguments, and the host sends messages back through one receiver callback. DesktopHost answers
 * from its settings and imitates a reward video whose wait runs down as the engine ticks. TestHost
 * records calls and replies as scripted. Host() gives the current host and InstallHost swaps it
 * while carrying the receiver over. Tests that use a host create a Context first, whose log, clock
 * and frames they then check or drive.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/core.h"
#include "platform/host/host.h"

using namespace eng;

namespace {

struct Received {
    std::vector<std::string> messages;  // "method:arg"
    // The callback holds a pointer to this object, so a Received must stay in place for as long as
    // a host may deliver to it.
    HostReceiver Receiver() {
        return [this](const std::string& m, const std::string& a) { messages.push_back(m + ":" + a); };
    }
};

// Each field differs from what a default host answers, so a host that ignored its settings would
// fail the table below.
HostSettings Custom() {
    HostSettings s;
    s.channel = "oppo";
    s.age = 16;
    s.reward = false;
    return s;
}

}  // namespace

TEST(DesktopHost, AnswersFromSettingsAndFixedValues) {
    struct Case {
        const char* method;
        HostValue byDefault, custom;
    };
    const Case cases[] = {
        {"getChannel", std::string("xiaomi"), std::string("oppo")},
        {"getReward", true, false},
        {"getAge", 8, 16},
        {"getStatus", 0, 0},
        {"getAdProj", true, true},
        {"getPlan", 0, 0},
        {"changeState", std::monostate{}, std::monostate{}},
    };
    Context ctx;
    DesktopHost byDefault, custom(Custom());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        // Every method is passed the same argument; the expected answers of the getters do not
        // depend on it.
        EXPECT_EQ(byDefault.Call(c.method, {3}), c.byDefault);
        EXPECT_EQ(custom.Call(c.method, {3}), c.custom);
    }
    EXPECT_FALSE(byDefault.IsOnDevice());
}

TEST(DesktopHost, RecordsStateLogsTextsAndRequestsQuit) {
    Context ctx;
    ctx.log().SetEcho(false);
    DesktopHost host;
    // -1 stands for no state reported yet.
    EXPECT_EQ(host.lastState(), -1);
    host.Call("changeState", {4});
    // An argument of the wrong type is ignored, and the 4 from the call before stays.
    host.Call("changeState", {std::string("not a code")});
    EXPECT_EQ(host.lastState(), 4);
    host.Call("showTip", {std::string("金币不足")});
    host.Call("openDialog", {std::string("联系客服"), 2});
    EXPECT_TRUE(ctx.log().Contains("金币不足"));
    EXPECT_TRUE(ctx.log().Contains("联系客服 2"));
    EXPECT_FALSE(host.quitRequested());
    host.Call("exit");
    EXPECT_TRUE(host.quitRequested());
    // An unknown method gives the empty value and leaves its name in the log instead of failing.
    EXPECT_EQ(host.Call("noSuchMethod", {1}), HostValue{});
    EXPECT_TRUE(ctx.log().Contains("noSuchMethod"));
}

TEST(DesktopHost, AnInstantVideoRewardsInsideTheCall) {
    Context ctx;
    DesktopHost host;
    Received got;
    bool inCall = false;
    std::vector<bool> seenInCall;
    // Notes whether openVideo was still running when the message came. With default settings it
    // is, so game code must be ready for its receiver to run before Call returns.
    host.SetReceiver([&](const std::string& m, const std::string&) {
        got.messages.push_back(m);
        seenInCall.push_back(inCall);
    });
    inCall = true;
    host.Call("openVideo");
    inCall = false;
    EXPECT_EQ(got.messages, std::vector<std::string>{"RewardSuccess"});
    EXPECT_EQ(seenInCall, std::vector<bool>{true});
    EXPECT_FALSE(host.videoShowing());
}

// A half-second stand-in in frames of 1/60 s, game time paused: only unscaled time counts.
TEST(DesktopHost, ADelayedVideoRewardsOnceAfterItsTimeOrWhenSkippedAndNeverWhenCancelled) {
    enum class Act { Nothing, Skip, Cancel };
    struct Case {
        Act act;
        int actAfterFrames;
        int rewardFrame;  // -1: none
    };
    // The wait of 0.5 s takes 30 frames of 1/60 s, so an untouched video rewards at frame 30. One
    // skipped after 10 frames rewards at frame 10.
    const Case cases[] = {
        {Act::Nothing, 0, 30},
        {Act::Skip, 10, 10},
        {Act::Cancel, 10, -1},
        {Act::Skip, 0, 0},  // skipped before a single frame passed
    };
    for (const Case& c : cases) {
        // Makes a distinct label per row: a skip after 10 frames shows as 110, a cancel after 10
        // as 210.
        SCOPED_TRACE(static_cast<int>(c.act) * 100 + c.actAfterFrames);
        Context ctx;
        ctx.log().SetEcho(false);
        ctx.time().SetTimeScale(0);
        HostSettings s;
        s.videoSeconds = 0.5f;
        DesktopHost host(s);
        std::vector<int> rewardFrames;
        host.SetReceiver([&](const std::string& m, const std::string&) {
            // The frame count goes on while the time scale is 0, so in a fresh context it equals
            // the number of ticks so far.
            if (m == "RewardSuccess") rewardFrames.push_back(ctx.time().frameCount());
        });
        host.Call("openVideo");
        EXPECT_TRUE(host.videoShowing());
        EXPECT_FLOAT_EQ(host.videoSecondsLeft(), 0.5f);
        // Frame 0 does not tick, which lets a row act before any time has passed. Running to 60,
        // twice the wait, would bring a second reward into the list.
        for (int frame = 0; frame <= 60; ++frame) {
            if (frame > 0) ctx.engine().Tick(1.f / 60);
            if (frame == c.actAfterFrames && c.act == Act::Skip) host.SkipVideo();
            if (frame == c.actAfterFrames && c.act == Act::Cancel) host.CancelVideo();
        }
        EXPECT_EQ(rewardFrames, c.rewardFrame < 0 ? std::vector<int>{} : std::vector<int>{c.rewardFrame});
        EXPECT_FALSE(host.videoShowing());
        // The next video starts a fresh wait.
        host.Call("openVideo");
        // After 29 frames the video is still open and the next one closes it. Time left over from
        // the first video would make it end early.
        for (int i = 0; i < 29; ++i) ctx.engine().Tick(1.f / 60);
        EXPECT_TRUE(host.videoShowing());
        ctx.engine().Tick(1.f / 60);
        EXPECT_FALSE(host.videoShowing());
        // A cancelled first video gave nothing, so only the second one counts there.
        EXPECT_EQ(rewardFrames.size(), c.rewardFrame < 0 ? 1u : 2u);
    }
}

TEST(DesktopHost, ThePresenterSeesTheCountDownAndIsClosedBeforeTheRewardGoesOut) {
    // Records what the presenter is told, and whether the reward had arrived at that moment.
    struct Recorder : VideoPresenter {
        std::vector<std::string> events;
        std::vector<float> left;
        // Points to the test's own flag, so VideoClosed can tell whether the receiver has already
        // been called.
        const bool* rewarded = nullptr;
        void VideoOpened(float s) override {
            events.push_back("open " + std::to_string(static_cast<int>(s)));
        }
        void VideoProgress(float l) override { left.push_back(l); }
        void VideoClosed(bool granted) override {
            events.push_back(std::string(granted ? "granted" : "closed") +
                             (*rewarded ? " after" : " before"));
        }
    };
    for (bool cancel : {false, true}) {
        SCOPED_TRACE(cancel);
        Context ctx;
        ctx.log().SetEcho(false);
        HostSettings s;
        s.videoSeconds = 2;
        DesktopHost host(s);
        bool rewarded = false;
        host.SetReceiver(
            [&](const std::string& m, const std::string&) { rewarded = rewarded || m == "RewardSuccess"; });
        Recorder presenter;
        presenter.rewarded = &rewarded;
        GameObject* owner = GameObject::Create("Overlay");
        host.SetVideoPresenter(&presenter, owner);
        host.Call("openVideo");
        // 60 frames are half of the 2 s video. A cancel here freezes the last progress near 1.0,
        // and the 90 frames that follow are more than the rest needs.
        for (int i = 0; i < 60; ++i) ctx.engine().Tick(1.f / 60);
        if (cancel) host.CancelVideo();
        for (int i = 0; i < 90; ++i) ctx.engine().Tick(1.f / 60);
        // Exactly two events also means that the video is closed once and not again in the later
        // frames.
        EXPECT_EQ(presenter.events,
                  (std::vector<std::string>{"open 2", cancel ? "closed before" : "granted before"}));
        EXPECT_EQ(rewarded, !cancel);
        ASSERT_GE(presenter.left.size(), 50u);
        // Read backwards the values must not fall, so in the order they arrived the time left
        // never rises.
        EXPECT_TRUE(std::is_sorted(presenter.left.rbegin(), presenter.left.rend()));
        EXPECT_NEAR(presenter.left.back(), cancel ? 1.0f : 0.0f, 0.05f);
        // A presenter whose owner is gone is never called again.
        Destroy(owner);
        ctx.engine().Tick(1.f / 60);
        presenter.events.clear();
        host.Call("openVideo");
        // 150 frames are 2.5 s, enough for the whole video, so both an open and a close would have
        // been recorded.
        for (int i = 0; i < 150; ++i) ctx.engine().Tick(1.f / 60);
        EXPECT_TRUE(presenter.events.empty());
    }
}

TEST(DesktopHost, AMessageWithoutReceiverIsLoggedAndDropped) {
    Context ctx;
    ctx.log().SetEcho(false);
    DesktopHost host;
    host.Call("openVideo");
    EXPECT_TRUE(ctx.log().Contains("RewardSuccess dropped"));
}

TEST(Host, DefaultsToADesktopHostAndAnInstalledHostKeepsTheGamesReceiver) {
    Context ctx;
    EXPECT_EQ(HostText(Host().Call("getChannel")), "xiaomi");
    EXPECT_NE(dynamic_cast<DesktopHost*>(&Host()), nullptr);
    Received got;
    Host().SetReceiver(got.Receiver());

    auto test = std::make_unique<TestHost>(HostSettings{}, true);
    // InstallHost takes the ownership, so the raw pointer is kept to reach the host afterwards. It
    // is not used once another host is installed.
    TestHost* t = test.get();
    InstallHost(std::move(test));
    EXPECT_EQ(&Host(), t);
    EXPECT_TRUE(Host().IsOnDevice());
    // The receiver was set on the previous host, yet a message from the new one reaches it.
    t->Deliver("RewardSuccess", "coin");
    EXPECT_EQ(got.messages, std::vector<std::string>{"RewardSuccess:coin"});

    // Null brings a desktop host back. Its instant video then adds the second message, so the
    // receiver survived this swap too.
    InstallHost(nullptr);
    EXPECT_FALSE(Host().IsOnDevice());
    Host().Call("openVideo");
    EXPECT_EQ(got.messages.size(), 2u);
}

TEST(TestHost, RecordsCallsAndAnswersAsScripted) {
    Context ctx;
    TestHost host;
    Received got;
    host.SetReceiver(got.Receiver());
    host.SetAnswer("getAge", 12);
    // Delivers from inside the call, as an instant video does. at(0) throws if openVideo is called
    // without an argument.
    host.SetHandler("openVideo", [&](const std::vector<HostValue>& args) {
        host.Deliver("RewardSuccess", HostText(args.at(0)));
        return HostValue{};
    });
    EXPECT_EQ(host.Call("getAge"), HostValue{12});
    // A method with no scripted answer gives the empty value, but the call is recorded all the
    // same.
    EXPECT_EQ(host.Call("getChannel"), HostValue{});
    host.Call("openVideo", {std::string("shop")});
    host.Call("openVideo", {std::string("revive")});
    ASSERT_EQ(host.calls().size(), 4u);
    // The two getters were recorded first, so index 2 is the first openVideo.
    EXPECT_EQ(host.calls()[2].method, "openVideo");
    EXPECT_EQ(host.calls()[2].args, std::vector<HostValue>{std::string("shop")});
    EXPECT_EQ(host.CallCount("openVideo"), 2);
    EXPECT_EQ(got.messages, (std::vector<std::string>{"RewardSuccess:shop", "RewardSuccess:revive"}));
    EXPECT_FALSE(host.IsOnDevice());
    host.SetOnDevice(true);
    EXPECT_TRUE(host.IsOnDevice());
}

TEST(HostValue, ReadsAnswersLeniently) {
    struct Case {
        HostValue value;
        int asInt;   // fallback -1
        int asBool;  // fallback: -1
        const char* text;
    };
    // Numbers read as true unless zero, while text is stricter: "12" is an int but no bool, and
    // "12ab" is neither, as a leading number is not enough.
    const Case cases[] = {
        {std::monostate{}, -1, -1, ""},
        {7, 7, 1, "7"},
        {0, 0, 0, "0"},
        {true, 1, 1, "true"},
        {std::string("12"), 12, -1, "12"},
        {std::string("1"), 1, 1, "1"},
        {std::string("false"), -1, 0, "false"},
        {std::string("12ab"), -1, -1, "12ab"},
        {std::string(""), -1, -1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(HostInt(c.value, -1), c.asInt);
        if (c.asBool < 0) {
            // Where no bool can be read the fallback must come back unchanged, so both are tried.
            EXPECT_TRUE(HostBool(c.value, true));
            EXPECT_FALSE(HostBool(c.value, false));
        } else {
            EXPECT_EQ(HostBool(c.value), c.asBool == 1);
        }
        EXPECT_EQ(HostText(c.value), c.text);
    }
}
