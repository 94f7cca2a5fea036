/*
 * Answers host calls by comparing the method name, and plays out a rewarded video as a timer. An
 * openVideo call either rewards at once or starts the timer; a system in the engine's Input phase
 * then adds up unscaled frame time until the reward message goes to the game's receiver. Running
 * out and skipping share one path, while cancelling closes without a reward. All of them check
 * videoShowing_, so a video ends only once.
 */
#include "platform/host/desktop_host.h"

#include "platform/core/context.h"

namespace eng {

namespace {
// Summed float frame times drift by a few ulps; without slack a whole-frame wait could end a frame late.
constexpr double kTimeSlack = 1e-5;

std::string JoinArgs(const std::vector<HostValue>& args) {
    std::string out;
    for (auto& a : args) {
        if (!out.empty()) out += ' ';
        out += HostText(a);
    }
    return out;
}
}  // namespace

DesktopHost::DesktopHost(HostSettings settings) : settings_(std::move(settings)) {}

DesktopHost::~DesktopHost() {
    // The engine hook captures this, so it must go before the object does; ctx_ stays null until a
    // delayed video sets the hook.
    if (ctx_) ctx_->engine().RemoveSystem(systemId_);
}

HostValue DesktopHost::Call(const std::string& method, const std::vector<HostValue>& args) {
    if (method == "getChannel") return settings_.channel;
    if (method == "getReward") return settings_.reward;
    if (method == "getAge") return settings_.age;
    if (method == "getStatus") return 0;
    if (method == "getAdProj") return true;
    if (method == "getPlan") return 0;
    if (method == "changeState") {
        // Only an int counts: the text "3" just logs a warning and lastState_ keeps its old value.
        if (!args.empty() && std::holds_alternative<int>(args[0]))
            lastState_ = std::get<int>(args[0]);
        else
            LogWarning("Host changeState needs a state code, got '" + JoinArgs(args) + "'");
        return {};
    }
    if (method == "showTip" || method == "openDialog") {
        LogInfo("Host " + method + ": " + JoinArgs(args));
        return {};
    }
    if (method == "exit") {
        LogInfo("Host exit: quit requested");
        quitRequested_ = true;
        return {};
    }
    if (method == "openVideo") {
        OpenVideo();
        return {};
    }
    LogInfo("Host has no method '" + method + "' (" + JoinArgs(args) + ")");
    return {};
}

void DesktopHost::OpenVideo() {
    if (videoShowing_) {
        LogWarning("Host openVideo ignored: a video is already showing");
        return;
    }
    // With nothing to wait for, the reward message goes out before this call returns and the
    // presenter is not told.
    if (settings_.videoSeconds <= 0) {
        SendToGame("RewardSuccess");
        return;
    }
    Context& ctx = Context::Current();
    // Hooked once: the system stays for later videos and idles while none is showing.
    if (!ctx_) {
        ctx_ = &ctx;
        systemId_ = ctx.engine().AddSystem(Phase::Input, [this] { AdvanceVideo(); });
    }
    videoShowing_ = true;
    videoFrame_ = ctx.time().frameCount();
    videoWatched_ = 0;
    if (auto* p = Presenter()) p->VideoOpened(settings_.videoSeconds);
}

void DesktopHost::AdvanceVideo() {
    // The opening frame adds nothing, as its delta is time from before the video. With 0.5 seconds
    // and deltas of 0.25, a video opened in frame 10 ends in frame 12.
    if (!videoShowing_ || ctx_->time().frameCount() <= videoFrame_) return;
    videoWatched_ += ctx_->time().unscaledDeltaTime();
    if (videoWatched_ + kTimeSlack >= settings_.videoSeconds) {
        SkipVideo();
        return;
    }
    if (auto* p = Presenter()) p->VideoProgress(videoSecondsLeft());
}

float DesktopHost::videoSecondsLeft() const {
    if (!videoShowing_) return 0;
    double left = settings_.videoSeconds - videoWatched_;
    return left > 0 ? static_cast<float>(left) : 0.f;
}

void DesktopHost::SkipVideo() {
    if (!videoShowing_) return;
    // Closed before the reward goes out: the receiver may open the next video.
    videoShowing_ = false;
    if (auto* p = Presenter()) p->VideoClosed(true);
    SendToGame("RewardSuccess");
}

void DesktopHost::CancelVideo() {
    if (!videoShowing_) return;
    videoShowing_ = false;
    if (auto* p = Presenter()) p->VideoClosed(false);
    LogInfo("Host video closed without reward");
}

void DesktopHost::SetVideoPresenter(VideoPresenter* presenter, Object* owner) {
    // Both are kept or neither: a null on either side clears the pair.
    presenter_ = owner ? presenter : nullptr;
    presenterOwner_ = presenter_ ? owner : nullptr;
}

}  // namespace eng
