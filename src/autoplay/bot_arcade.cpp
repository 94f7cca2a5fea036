// The bot in the arcade: a thumb on the joystick walks the avatar onto the main pile, where it picks up
// what it can carry, and back toward where it came in; then the panel's leave button takes it on to the
// next level, as a player leaves. While a tutorial leads the visit it follows the guide line first.
#include <cmath>

#include "autoplay/autoplay_bot.h"

namespace cr::autoplay {

namespace {

// The stick's up walks along the camera's tilted forward, slower on the ground than sideways.
constexpr double kForwardBoost = 1.5;
constexpr int kSteerFrames = 3;

// The press a player makes in each sub-panel the tutorials lead into (none: it is only looked at).
const char* PressOf(const std::string& subPanel) {
    if (subPanel == "props") return "PlaceBtn";
    return nullptr;
}

}  // namespace

bool AutoplayBot::PressInArcadePanel(const char* button) {
    if (!button) return false;
    // The shown one among the buttons of that name (find lists the active ones first).
    for (const auto& path : Do(std::string("find ") + button).value("paths", nlohmann::json::array()))
        if (path.get<std::string>().find("ArcadeIdlePanel/") != std::string::npos &&
            Try("click " + path.get<std::string>()).value("ok", false))
            return true;
    return false;
}

void AutoplayBot::WalkTo(double x, double z, double near, double seconds) {
    const double deadline = Look().time + seconds;
    while (view_.time < deadline && view_.scene == "ArcadeIdle") {
        const double dx = x - view_.arcade.x, dz = z - view_.arcade.z;
        if (std::hypot(dx, dz) < near) break;
        const double len = std::hypot(dx, dz * kForwardBoost);
        Do("joystick " + std::to_string(dx / len) + " " + std::to_string(dz * kForwardBoost / len));
        Frames(kSteerFrames);
        Look();
    }
    if (view_.scene == "ArcadeIdle") Do("joystick 0 0");
}

void AutoplayBot::LeaveArcade() {
    const double startX = view_.arcade.x, startZ = view_.arcade.z;
    WalkTo(view_.arcade.pileX, view_.arcade.pileZ, 0.4, 6);
    // A moment on the pile: one piece a tenth of a second while there are pieces and room on the back.
    Frames(60);
    WalkTo(startX, startZ, 0.6, 6);
    ClickWhenReady("ArcadeIdlePanel", "PassLevelBtn", "the arcade's leave button");
}

void AutoplayBot::FollowArcadeGuide() {
    // A tutorial has a handful of milestones, each a walk and a moment's stay; a minute and a half of game
    // time is far more than a player needs.
    const double deadline = Look().time + 90;
    while (view_.scene == "ArcadeIdle" && view_.arcade.guide.leading && !view_.arcade.leave) {
        if (view_.time > deadline)
            Fault("the arcade tutorial " + std::to_string(view_.arcade.guide.sequence) + " stalled at " +
                  (view_.arcade.guide.target.empty() ? std::string("no target") : view_.arcade.guide.target));
        if (PressInArcadePanel("ConfirmBtn")) {
            // The hint card is read and put away first: while it is up it covers the panel.
            Frames(30);
        } else if (!view_.arcade.subPanel.empty()) {
            // The sub-panel's own press first (it closes the sub-panel itself), else its close button, which
            // moves the tutorial on too.
            Frames(60);
            if (!PressInArcadePanel(PressOf(view_.arcade.subPanel))) PressInArcadePanel("CloseBtn");
            Frames(45);
        } else if (!view_.arcade.guide.target.empty()) {
            WalkTo(view_.arcade.guide.x, view_.arcade.guide.z, 0.5, 10);
            Frames(45);  // the zone's ticks: coins paid in, pieces taken or dropped, products collected
        } else {
            Frames(kIdleFrames);
        }
        Look();
    }
}

}  // namespace cr::autoplay
