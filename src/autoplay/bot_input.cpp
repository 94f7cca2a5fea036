// The bot's hands: button clicks, the held pointer that steers, and answers to videos.
#include <algorithm>

#include "autoplay/autoplay_bot.h"
#include "autoplay/steering.h"

namespace cr::autoplay {

using nlohmann::json;

namespace {

// Where the finger rests while steering: the lower middle of the screen, below the road's items and
// away from the panels' buttons.
constexpr float kSteerY = 600, kCentreX = 540, kEdge = 60, kCanvasWidth = 1080;

}  // namespace

bool AutoplayBot::TryClick(const std::string& panel, const std::string& button) {
    json found = Do("find " + button);
    for (auto& p : found.value("paths", json::array())) {
        const std::string path = p.get<std::string>();
        if (path.find("/" + panel + "/") == std::string::npos) continue;
        // A button not shown yet, still fading in or greyed out is refused; the caller looks again.
        if (Try("click " + path).value("ok", false)) return true;
    }
    return false;
}

void AutoplayBot::ClickWhenReady(const std::string& panel, const std::string& button,
                                 const std::string& step) {
    const double deadline = view_.time + settings_.buttonSeconds;
    while (!TryClick(panel, button)) {
        if (Look().time > deadline)
            Fault(step + " (" + panel + "/" + button + ") never appeared or never became clickable");
        Frames(6);
    }
}

void AutoplayBot::Pointer(const char* kind, float x, float y) {
    Do(std::string("pointer ") + kind + " " + std::to_string(x) + " " + std::to_string(y));
}

void AutoplayBot::Swipe(float fromX, float fromY, float toX, float toY, int holdFrames) {
    constexpr int kSteps = 20;
    Pointer("down", fromX, fromY);
    for (int i = 1; i <= kSteps; ++i) {
        const float t = static_cast<float>(i) / kSteps;
        Pointer("move", fromX + (toX - fromX) * t, fromY + (toY - fromY) * t);
    }
    if (holdFrames > 0) Frames(holdFrames);
    Pointer("up", toX, toY);
}

void AutoplayBot::ReleasePointer() {
    if (!pointerDown_) return;
    Pointer("up", pointerX_, kSteerY);
    pointerDown_ = false;
}

void AutoplayBot::Steer() {
    const double target = ChooseOffset(view_.road, view_.horOffset, view_.curMoney);
    if (!pointerDown_) {
        pointerX_ = kCentreX;
        Pointer("down", pointerX_, kSteerY);
        pointerDown_ = true;
        return;
    }
    const float step = PointerStep(view_.horOffset, target);
    if (step == 0) return Frames(2);
    // At the screen's edge the finger lifts and lands again in the middle, as on a phone.
    if (pointerX_ + step < kEdge || pointerX_ + step > kCanvasWidth - kEdge) {
        ReleasePointer();
        return;
    }
    pointerX_ += step;
    Pointer("move", pointerX_, kSteerY);
}

void AutoplayBot::AnswerVideo() {
    // Most videos the bot asked for it watches to the end; now and then it closes one, as players do.
    const bool watch = choice_.Chance(settings_.watchChance);
    Do(watch ? "video grant" : "video cancel");
    if (!watch) {
        // A closed video gives nothing, and the bot does not ask for that one again in this level.
        if (videoFor_ == "revive") --cur_.revives;
        declined_.insert(videoFor_);
    }
    videoFor_.clear();
    Frames(2);
}

}  // namespace cr::autoplay
