#pragma once
// Runs the game in a desktop window: SDL2 window and input, the OpenGL renderer, frame pacing at the
// display's rate, sound through the audio back end, and a clean shutdown on window close, Ctrl+C or SIGTERM
// (the context shuts down, so the game saves). With --script the automation driver runs in the window too,
// one command at a time, each frame ticked and drawn, and `screenshot FILE` writes the frame as PNG.
#include "platform/app/app_options.h"
#include "platform/app/headless_runner.h"
#include "platform/ui/rect_transform.h"

namespace eng {

struct DesktopWindowSettings {
    int width = 540, height = 960;  // a portrait phone at half size
    Vector2 canvasAspect{1080, 1920};
};

// Returns the process exit status; 2 with one line on standard error when no window can be opened.
int RunDesktop(const AppOptions& options, const GameDefinition& game,
               const DesktopWindowSettings& settings = {});

// The game's area in a window: the largest rectangle of the canvas's aspect, centred (bars on the other
// sides). Pixels, origin bottom-left.
Rect LetterboxViewport(int windowWidth, int windowHeight, Vector2 aspect);
// A window pixel (origin top-left) as a screen pixel of the game area (origin bottom-left).
Vector2 WindowToScreen(Vector2 windowPixel, int windowHeight, const Rect& viewport);

}  // namespace eng
