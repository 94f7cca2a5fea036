// The bot in the arcade: a thumb on the joystick walks the avatar onto the main pile, where it picks up
// what it can carry, and back toward where it came in; then the panel's leave button takes it on to the
// next level, as a player leaves.
#include <cmath>

#include "autoplay/autoplay_bot.h"

namespace cr::autoplay {

namespace {

// The stick's up walks along the camera's tilted forward, slower on the ground than sideways.
constexpr double kForwardBoost = 1.5;
constexpr int kSteerFrames = 3;

}  // namespace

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

}  // namespace cr::autoplay
