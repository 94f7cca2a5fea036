/*
 * Passes requests from game code to the host application by method name and keeps the latest
 * answers. Awake claims the shared slot, copies the host settings into the cached fields and
 * installs the receiver for host messages. A getter then answers in one of three ways: a fixed
 * value in test mode, a fresh host answer on the device, or the cached field elsewhere. Rewards
 * come back the other way: openVideo parks a callback and RewardSuccess runs it when the host
 * reports in.
 */
#include "shell/host/constant.h"

namespace cr {

void Constant::Awake() {
    // A later instance leaves here with its field defaults, isTest = true among them, and does not
    // replace the receiver.
    if (Instance()) return;  // the first one created wins
    eng::InstanceSlot<Constant>::Set(this);
    const auto& settings = eng::Host().settings();
    isTest = settings.testMode;
    sChannel = settings.channel;
    bReward = settings.reward;
    nAge = settings.age;
    // The lambda captures this component's raw pointer, so the component has to outlive the
    // registration. Message names other than "RewardSuccess" are ignored.
    eng::Host().SetReceiver([this](const std::string& method, const std::string&) {
        if (method == "RewardSuccess") RewardSuccess();
    });
    eng::LogInfo("Constant Start");
}

bool Constant::OnDevice() const {
    return eng::Host().IsOnDevice();
}

eng::HostValue Constant::Call(const std::string& method, std::vector<eng::HostValue> args) {
    eng::LogInfo("Constant call " + method);
    return eng::Host().Call(method, args);
}

namespace {
// Hosts differ in whether numbers and flags come as ints, bools or texts; no answer keeps the cache.
void CacheIf(const eng::HostValue& v, bool& field) {
    // monostate means the host gave no answer. The old value also serves as the fallback of the
    // conversion.
    if (!std::holds_alternative<std::monostate>(v)) field = eng::HostBool(v, field);
}
void CacheIf(const eng::HostValue& v, int& field) {
    if (!std::holds_alternative<std::monostate>(v)) field = eng::HostInt(v, field);
}
void CacheIf(const eng::HostValue& v, std::string& field) {
    // HostText takes no fallback, so this check alone keeps the old text.
    if (!std::holds_alternative<std::monostate>(v)) field = eng::HostText(v);
}
}  // namespace

bool Constant::getReward() {
    if (isTest) return false;
    if (OnDevice()) CacheIf(Call("getReward"), bReward);
    return bReward;
}

std::string Constant::getChannel() {
    if (isTest) return "none";
    if (OnDevice()) CacheIf(Call("getChannel"), sChannel);
    return sChannel;
}

int Constant::getAge() {
    if (isTest) return 18;
    // If the host answers 12, nAge becomes 12 and is returned; without an answer the previous nAge
    // comes back.
    if (OnDevice()) CacheIf(Call("getAge"), nAge);
    return nAge;
}

int Constant::getStatus() {
    if (isTest) return 0;
    // Awake does not fill nStatus, so off the device this stays 0 unless other code writes the
    // public field.
    if (OnDevice()) CacheIf(Call("getStatus"), nStatus);
    return nStatus;
}

bool Constant::getAdProj() {
    if (isTest) return false;
    if (OnDevice()) CacheIf(Call("getAdProj"), bAdProj);
    return bAdProj;
}

int Constant::getPlan() {
    if (isTest) return 0;
    if (OnDevice()) CacheIf(Call("getPlan"), nPlan);
    return nPlan;
}

void Constant::changeState(int n) {
    if (isTest) return;
    // The desktop host records the screen code too, so tools can see which screen is up.
    Call("changeState", {n});
}

void Constant::openVideo(std::function<void()> call) {
    if (isTest) {
        // Test mode grants at once, without the host and without touching rewardEvent.
        if (call) call();
        return;
    }
    // The reward is granted only inside the host's callback (RewardSuccess).
    rewardEvent = std::move(call);
    // The callback is stored before this call, so a host that answers from inside it already finds
    // the reward.
    Call("openVideo");
}

void Constant::RewardSuccess() {
    // The pending reward is taken out and cleared before it runs. A second message then grants
    // nothing, and a reward that opens another video does not have its new callback wiped.
    auto reward = std::move(rewardEvent);
    rewardEvent = nullptr;
    if (reward) reward();
}

void Constant::showTip(const std::string& text) {
    if (!isTest) Call("showTip", {text});
}
void Constant::moreGame() {
    if (!isTest) Call("moreGame");
}
void Constant::clickYS() {
    if (!isTest) Call("clickYS");
}
void Constant::wuchu() {
    if (!isTest) Call("wuchu");
}
void Constant::clickKF() {
    if (!isTest) Call("openDialog", {std::string("客服邮箱"), eng::Host().settings().serviceEmail});
}
void Constant::exit() {
    // Unlike the other calls, this one also goes through in test mode.
    if (isTest || OnDevice()) Call("exit");
}

}  // namespace cr
