/*
 * Checks where Constant takes its answers from: fixed values in test mode, the host settings off
 * the device, and live host calls on it, with the last answer kept. Test mode wins over the device
 * flag. The reward path is covered too: the callback given to openVideo waits until the host
 * delivers RewardSuccess and is then used up. A fake host records each call, which shows when the
 * host was left alone.
 */
#include <gtest/gtest.h>

#include "platform/host/host.h"
#include "shell/host/constant.h"

using namespace cr;

namespace {

// The host belongs to the engine after this; the raw pointer is kept to set answers and read
// calls.
eng::TestHost* InstallTestHost(const eng::HostSettings& settings, bool onDevice) {
    auto host = std::make_unique<eng::TestHost>(settings, onDevice);
    eng::TestHost* raw = host.get();
    eng::InstallHost(std::move(host));
    return raw;
}

Constant* MakeConstant() {
    return eng::GameObject::Create("Constant")->AddComponent<Constant>();
}

// Channel and age differ from both the test mode values and the host's answers: vivo and 12
// against none and 18 or oppo and 16. A value from the wrong source is therefore noticed.
eng::HostSettings Settings(bool testMode) {
    eng::HostSettings s;
    s.channel = "vivo";
    s.age = 12;
    s.reward = false;
    s.testMode = testMode;
    return s;
}

}  // namespace

TEST(Constant, AnswersFixedValuesInTestModeAndCachedOnesOffTheDevice) {
    struct Expect {
        bool reward;
        std::string channel;
        int age, status;
        bool adProj;
        int plan;
    };
    struct Case {
        const char* name;
        bool testMode, onDevice;
        Expect expect;
        int hostCalls;  // calls of the six getters that reach the host
    };
    const Case cases[] = {
        {"test mode", true, false, {false, "none", 18, 0, false, 0}, 0},
        {"test mode on device", true, true, {false, "none", 18, 0, false, 0}, 0},
        {"off device", false, false, {false, "vivo", 12, 0, true, 0}, 0},
        {"on device", false, true, {true, "oppo", 16, 3, false, 2}, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::Context ctx;
        eng::TestHost* host = InstallTestHost(Settings(c.testMode), c.onDevice);
        // Hosts answer in different types; a text number still counts.
        host->SetAnswer("getReward", true);
        host->SetAnswer("getChannel", std::string("oppo"));
        host->SetAnswer("getAge", std::string("16"));
        host->SetAnswer("getStatus", 3);
        // A number answers a yes-or-no question: 0 becomes false, whereas off the device the
        // expected value is true.
        host->SetAnswer("getAdProj", 0);
        host->SetAnswer("getPlan", 2);
        Constant* k = MakeConstant();
        // No tick has run yet, so the message must come from adding the component.
        EXPECT_TRUE(ctx.log().Contains("Constant Start"));
        EXPECT_EQ(k->getReward(), c.expect.reward);
        EXPECT_EQ(k->getChannel(), c.expect.channel);
        EXPECT_EQ(k->getAge(), c.expect.age);
        EXPECT_EQ(k->getStatus(), c.expect.status);
        EXPECT_EQ(k->getAdProj(), c.expect.adProj);
        EXPECT_EQ(k->getPlan(), c.expect.plan);
        // Six on the device is one per getter, which also shows that creating the Constant asked
        // nothing.
        EXPECT_EQ(static_cast<int>(host->calls().size()), c.hostCalls);
    }
}

TEST(Constant, OnDeviceAnswersAreCachedAndNoAnswerKeepsTheCache) {
    eng::Context ctx;
    eng::TestHost* host = InstallTestHost(Settings(false), true);
    Constant* k = MakeConstant();
    host->SetAnswer("getChannel", std::string("hw"));
    EXPECT_EQ(k->getChannel(), "hw");
    EXPECT_EQ(k->sChannel, "hw");
    // The empty alternative means the host gave no answer, so the "hw" stored above has to stay.
    host->SetAnswer("getChannel", std::monostate{});
    EXPECT_EQ(k->getChannel(), "hw");
    EXPECT_EQ(k->getAge(), 12) << "no answer keeps the value from the settings";
}

TEST(Constant, FirstOneWinsAndRewardsComeOnlyThroughTheHost) {
    eng::Context ctx;
    eng::TestHost* host = InstallTestHost(Settings(false), false);
    Constant* first = MakeConstant();
    MakeConstant();
    EXPECT_EQ(Constant::Instance(), first);

    int rewarded = 0;
    // Off the device the request still goes to the host, and the callback is held back until the
    // host reports success.
    first->openVideo([&] { ++rewarded; });
    EXPECT_EQ(rewarded, 0);
    EXPECT_EQ(host->CallCount("openVideo"), 1);
    host->Deliver("RewardSuccess");
    EXPECT_EQ(rewarded, 1);
    host->Deliver("RewardSuccess");
    EXPECT_EQ(rewarded, 1) << "a reward is granted once";

    first->clickKF();
    // ASSERT and not EXPECT, because the next check reads the last call, which must not be done on
    // an empty list.
    ASSERT_EQ(host->CallCount("openDialog"), 1);
    EXPECT_EQ(eng::HostText(host->calls().back().args.at(0)), "客服邮箱");
    first->exit();
    EXPECT_EQ(host->CallCount("exit"), 0) << "off the device exit does nothing";

    // Switches the same object over while it is in use; the flag counts from the next call on.
    first->isTest = true;
    first->openVideo([&] { ++rewarded; });
    EXPECT_EQ(rewarded, 2) << "test mode rewards at once";
    host->ClearCalls();
    first->changeState(5);
    first->showTip("hi");
    first->moreGame();
    EXPECT_TRUE(host->calls().empty()) << "test mode reaches no host";
    // Exit is the exception: it goes to the host even in test mode.
    first->exit();
    EXPECT_EQ(host->CallCount("exit"), 1) << "test mode quits";
}
