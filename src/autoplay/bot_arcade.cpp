// The bot in the arcade: a thumb on the joystick walks the avatar onto the main pile, where it picks up
// what it can carry, and back toward where it came in; then the panel's leave button takes it on to the
// next level, as a player leaves. While a tutorial leads the visit it follows the guide line first.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "autoplay/autoplay_bot.h"

namespace cr::autoplay {

namespace {

// The stick's up walks along the camera's tilted forward, slower on the ground than sideways.
constexpr double kForwardBoost = 1.5;
constexpr int kSteerFrames = 3;
// Ways round an obstacle: sidesteps from where the avatar was held, the first this long.
constexpr int kSidesteps = 6;
constexpr double kFirstSidestep = 0.8;

// Frames the card draw's ceremony may take before its cards can be taken.
constexpr int kCeremonyFrames = 600;

// A press a tutorial asks for in a sub-panel: optional ones are made only if their button shows (an
// information card), the others are waited for while the sub-panel plays up to them.
struct LedPress {
    const char* button;
    bool optional;
};

// What a player does in each sub-panel the tutorials lead into, in order; the close button follows.
std::vector<LedPress> PressesOf(const std::string& subPanel) {
    if (subPanel == "props") return {{"PlaceBtn", false}};
    if (subPanel == "sell") return {{"SellBtn", false}};
    if (subPanel == "cardDraw") return {{"InfoCloseBtn", true}, {"TenBtn", false}, {"CancelBtn", false}};
    return {};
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

void AutoplayBot::PlayLedSubPanel() {
    const std::string sub = view_.arcade.subPanel;
    Frames(60);  // the sub-panel's opening
    for (const LedPress& press : PressesOf(sub)) {
        int waited = 0;
        while (!PressInArcadePanel(press.button) && !press.optional && Look().arcade.subPanel == sub) {
            if (waited > kCeremonyFrames) Fault("the " + sub + " sub-panel never offered " + press.button);
            Frames(kIdleFrames);
            waited += kIdleFrames;
        }
        Frames(45);
        if (Look().arcade.subPanel != sub) return;  // a press that closes its sub-panel itself
    }
    PressInArcadePanel("CloseBtn");
    Frames(45);
}

bool AutoplayBot::WalkTo(double x, double z, double near, double seconds) {
    const double deadline = Look().time + seconds;
    double lastX = view_.arcade.x, lastZ = view_.arcade.z;
    int still = 0;
    bool reached = false;
    while (view_.time < deadline && view_.scene == "ArcadeIdle") {
        const double dx = x - view_.arcade.x, dz = z - view_.arcade.z;
        if ((reached = std::hypot(dx, dz) < near)) break;
        // Held against a wall or a machine (or held by a sub-panel that opened) for half a second.
        still = std::hypot(view_.arcade.x - lastX, view_.arcade.z - lastZ) < 0.01 ? still + 1 : 0;
        lastX = view_.arcade.x, lastZ = view_.arcade.z;
        if (still * kSteerFrames > 30) break;
        const double len = std::hypot(dx, dz * kForwardBoost);
        Do("joystick " + std::to_string(dx / len) + " " + std::to_string(dz * kForwardBoost / len));
        Frames(kSteerFrames);
        Look();
    }
    if (view_.scene == "ArcadeIdle") Do("joystick 0 0");
    return reached;
}

bool AutoplayBot::Reach(double x, double z, double near) {
    if (WalkTo(x, z, near, 10)) return true;
    if (!view_.arcade.subPanel.empty()) return false;  // a zone on the way opened its sub-panel
    // Held by something on the straight way: step aside across the way, to one side then the other and
    // farther each time, and try again from there, as a player walks round a machine.
    const double stuckX = view_.arcade.x, stuckZ = view_.arcade.z;
    const double dx = x - stuckX, dz = z - stuckZ, len = std::max(1e-6, std::hypot(dx, dz));
    const double px = -dz / len, pz = dx / len;
    for (int attempt = 0; attempt < kSidesteps; ++attempt) {
        const double side = attempt % 2 ? -1 : 1, step = kFirstSidestep * double(1 << (attempt / 2));
        WalkTo(stuckX + side * step * px, stuckZ + side * step * pz, 0.3, 3);
        if (!Look().arcade.subPanel.empty()) return false;
        if (WalkTo(x, z, near, 6)) return true;
        if (!view_.arcade.subPanel.empty()) return false;
    }
    return false;
}

void AutoplayBot::WalkToGuideTarget() {
    Reach(view_.arcade.guide.x, view_.arcade.guide.z, 0.5);
}

void AutoplayBot::LeaveArcade() {
    const double startX = view_.arcade.x, startZ = view_.arcade.z;
    if (!view_.arcade.guide.leading) {
        RunArcadeErrands();
    } else {
        WalkTo(view_.arcade.pileX, view_.arcade.pileZ, 0.4, 6);
        // A moment on the pile: one piece a tenth of a second while there are pieces and room on the back.
        Frames(60);
    }
    CloseArcadeSubPanel();
    Reach(startX, startZ, 0.6);
    visit_.left = "leave";
    ClickWhenReady("ArcadeIdlePanel", "PassLevelBtn", "the arcade's leave button");
}

void AutoplayBot::FollowArcadeGuide() {
    // A tutorial has a handful of milestones, each a walk and a moment's stay; a minute and a half of game
    // time is far more than a player needs.
    double deadline = Look().time + 90;
    while (view_.scene == "ArcadeIdle" && view_.arcade.guide.leading && !view_.arcade.leave) {
        if (view_.time > deadline)
            Fault("the arcade tutorial " + std::to_string(view_.arcade.guide.sequence) + " stalled at " +
                  (view_.arcade.guide.target.empty() ? std::string("no target") : view_.arcade.guide.target));
        if (PressInArcadePanel("ConfirmBtn")) {
            // The hint card is read and put away first: while it is up it covers the panel.
            Frames(30);
        } else if (view_.arcade.subPanel == "cardGame") {
            stall_.Reset();
            PlayContestFromSpot();
            deadline = Look().time + 90;  // the visit goes on after the contest
        } else if (!view_.arcade.subPanel.empty()) {
            PlayLedSubPanel();
        } else if (!view_.arcade.guide.target.empty()) {
            WalkToGuideTarget();
            Frames(45);  // the zone's ticks: coins paid in, pieces taken or dropped, products collected
        } else {
            Frames(kIdleFrames);
        }
        Look();
    }
}

}  // namespace cr::autoplay
