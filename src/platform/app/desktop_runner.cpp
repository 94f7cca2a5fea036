/*
 * Runs the game in an SDL window drawn through OpenGL 3.3. RunDesktop opens the window, installs
 * the services and the game, starts the first scene, and then loops over frames until a stop
 * signal, a closed window or a quit request. Each frame passes window events to Input, ticks the
 * engine, draws and presents. With a script, that sequence runs as the automation driver's
 * stepFrame with a fixed step; without one, it runs on measured time. Drawing and pointer
 * conversion share the drawable size, pixel ratio and viewport that UpdateSize computes, so these
 * must be refreshed whenever the window changes size.
 */
#include "platform/app/desktop_runner.h"

#include <SDL.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "platform/app/automation_driver.h"
#include "platform/app/driver_extensions.h"
#include "platform/app/heap_keeper.h"
#include "platform/app/stop_signal.h"
#include "platform/audio/audio.h"
#include "platform/core/core.h"
#include "platform/host/host.h"
#include "platform/input/input.h"
#include "platform/prefs/sqlite_prefs.h"
#include "platform/render/gl_renderer.h"
#include "platform/render/png_io.h"

namespace eng {

namespace {

// Returns the exit status, so a caller can report and leave in one statement.
int WindowError(const std::string& why) {
    std::cerr << "cardrunner: cannot open a window (" << why
              << "); run with --headless to play without one (commands on standard input or --script FILE)\n";
    return 2;
}

// A variable that is set but empty counts as unset.
bool HasDisplay() {
    for (const char* var : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"})
        if (const char* v = std::getenv(var); v && *v) return true;
    return false;
}

// Owns SDL, the window, the GL context and the renderer. Open may stop halfway: the destructor
// tests each handle and releases only what was created, in reverse order.
class DesktopWindow {
public:
    ~DesktopWindow() {
        renderer.reset();  // GL objects go while their context is current
        if (gl) SDL_GL_DeleteContext(gl);
        if (window) SDL_DestroyWindow(window);
        if (sdlStarted) SDL_Quit();
    }

    bool Open(const DesktopWindowSettings& s, std::unique_ptr<TextRenderer> text, std::string& error) {
        settings = s;
        // Hints go before SDL_Init, which reads this one when events start. Without it SDL could
        // take SIGINT and SIGTERM for itself and turn them into quit events.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // Otherwise SDL would also report each touch as a mouse event, and a tap handled by the
        // finger cases below would arrive twice.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return Fail(error, SDL_GetError());
        sdlStarted = true;
        // GL attributes apply to windows and contexts created afterwards, so they must be set
        // before SDL_CreateWindow.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
        window = SDL_CreateWindow("Card Runner", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, s.width,
                                  s.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
        if (!window) return Fail(error, SDL_GetError());
        SDL_SetWindowMinimumSize(window, 180, 320);
        gl = SDL_GL_CreateContext(window);
        if (!gl) return Fail(error, std::string("no OpenGL 3.3 core context: ") + SDL_GetError());
        SDL_GL_MakeCurrent(window, gl);
        std::string glError;
        renderer = GLRenderer::Create(std::move(text), &glError);
        if (!renderer) return Fail(error, glError);
        // New sprites are painted a few a frame, so no frame of the game is held for long.
        renderer->SetPaintBudget(Renderer::kWindowPaintBudgetMs);
        SDL_DisplayMode mode;
        // SDL reports a refresh rate of 0 when it is unknown; the default of 60 then stays.
        if (SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode) == 0 && mode.refresh_rate > 0)
            refreshRate = mode.refresh_rate;
        UpdateSize();
        return true;
    }

    // Paced frames keep to the display (vsync, else a timer); unpaced ones go as fast as they can be drawn.
    void SetPacing(bool on) {
        paced = on;
        // SDL returns 0 when the interval was accepted. If vsync is refused, vsyncOn stays false
        // and Present paces with its timer.
        vsyncOn = on && SDL_GL_SetSwapInterval(1) == 0;
        if (!on) SDL_GL_SetSwapInterval(0);
    }

    // Window size is in window units and drawable size in pixels, and they differ on some
    // high-density displays: 540 units over 1080 pixels gives a pixelRatio of 2. Input is told the
    // size of the game area, not of the window, to match the coordinates Screen produces.
    void UpdateSize() {
        int ww = 0, wh = 0, dw = 0, dh = 0;
        SDL_GetWindowSize(window, &ww, &wh);
        SDL_GL_GetDrawableSize(window, &dw, &dh);
        drawable = {dw, dh};
        pixelRatio = ww > 0 ? static_cast<float>(dw) / static_cast<float>(ww) : 1;
        viewport = LetterboxViewport(dw, dh, settings.canvasAspect);
        if (auto* ctx = Context::TryCurrent())
            ctx->Service<Input>().SetScreenSize(static_cast<int>(viewport.width),
                                                static_cast<int>(viewport.height));
    }

    // Window events of this frame into the engine's input queue; false once the window is closed.
    bool PumpEvents(Input& input) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
                case SDL_QUIT:
                    // Nothing resets this flag, so every later call returns false too. The rest of
                    // the queue is still drained.
                    closed = true;
                    break;
                case SDL_WINDOWEVENT:
                    if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateSize();
                    break;
                case SDL_MOUSEBUTTONDOWN:
                case SDL_MOUSEBUTTONUP:
                    if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                    input.PushPointer(
                        e.type == SDL_MOUSEBUTTONDOWN ? PointerEventType::Down : PointerEventType::Up,
                        Screen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
                    break;
                case SDL_MOUSEMOTION:
                    if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                    input.PushPointer(PointerEventType::Move,
                                      Screen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
                    break;
                case SDL_FINGERDOWN:
                case SDL_FINGERMOTION:
                case SDL_FINGERUP: {
                    // The first finger down is the pointer until it lifts.
                    if (e.type == SDL_FINGERDOWN && finger < 0) finger = e.tfinger.fingerId;
                    // Other fingers are ignored. One still held when the first lifts stays ignored
                    // until it is put down again, as only a finger-down event can claim the
                    // pointer.
                    if (e.tfinger.fingerId != finger) break;
                    int ww = 0, wh = 0;
                    SDL_GetWindowSize(window, &ww, &wh);
                    // SDL gives touch positions as fractions of the window, so they are scaled to
                    // window units, which Screen expects.
                    Vector2 p =
                        Screen(e.tfinger.x * static_cast<float>(ww), e.tfinger.y * static_cast<float>(wh));
                    auto type = e.type == SDL_FINGERDOWN ? PointerEventType::Down
                                : e.type == SDL_FINGERUP ? PointerEventType::Up
                                                         : PointerEventType::Move;
                    input.PushPointer(type, p);
                    if (e.type == SDL_FINGERUP) finger = -1;
                    break;
                }
                default:
                    break;
            }
        }
        return !closed;
    }

    void Draw(Context& ctx) {
        // Clears the whole drawable, bars included, before the game is rendered into the viewport.
        renderer->ClearTarget(drawable.x, drawable.y);
        renderer->Render(ctx, viewport);
        heap.Frame();
    }
    void Present() {
        SDL_GL_SwapWindow(window);
        // Where the driver cannot wait for the display, wait here to keep to its rate.
        if (!vsyncOn && paced) {
            uint64_t now = SDL_GetPerformanceCounter(), freq = SDL_GetPerformanceFrequency();
            double elapsed = static_cast<double>(now - lastPresent) / static_cast<double>(freq);
            double target = 1.0 / refreshRate;
            // At 60 Hz the target is about 16.7 ms, so a frame presented after 10 ms waits 6 ms,
            // the fraction being cut. The first frame has no earlier present to measure from and
            // does not wait.
            if (lastPresent && elapsed < target) SDL_Delay(static_cast<uint32_t>((target - elapsed) * 1000));
            lastPresent = SDL_GetPerformanceCounter();
        }
    }

    void Screenshot(Context& ctx, const std::string& file) {
        // A screenshot shows every sprite of the frame, however many are new.
        renderer->SetPaintBudget(Renderer::kNoPaintBudget);
        // Draws the current state again without a tick, so a screenshot does not advance the game.
        Draw(ctx);
        renderer->SetPaintBudget(Renderer::kWindowPaintBudgetMs);
        std::vector<uint8_t> rgba;
        int w = 0, h = 0;
        if (!renderer->ReadPixels(rgba, w, h)) throw DriverError("the renderer has no pixels to save");
        std::string error;
        if (!WritePng(file, w, h, rgba, &error)) throw DriverError(error);
    }

    DesktopWindowSettings settings;
    SDL_Window* window = nullptr;
    SDL_GLContext gl = nullptr;
    std::unique_ptr<GLRenderer> renderer;
    bool sdlStarted = false, closed = false, vsyncOn = false, paced = true;
    int refreshRate = 60;
    // Performance counter value taken after the last timed present; 0 before the first.
    uint64_t lastPresent = 0;
    glm::ivec2 drawable{0, 0};
    float pixelRatio = 1;
    Rect viewport;
    // The finger acting as the pointer, or -1 for none.
    SDL_FingerID finger = -1;
    HeapKeeper heap;

private:
    static bool Fail(std::string& error, const std::string& why) {
        error = why;
        return false;
    }
    // Scales window units to pixels first, because the drawable height and the viewport are in
    // pixels.
    Vector2 Screen(float x, float y) const {
        return WindowToScreen(Vector2(x, y) * pixelRatio, drawable.y, viewport);
    }
};

}  // namespace

// Tries the full width first and falls back to the full height if that is too tall. A 1000x1000
// window with aspect 1080x1920 would need a height of 1778, so the area becomes 563x1000 at x 218,
// y 0. Sizes below 1 count as 1, and an aspect whose y is not positive is treated as square.
Rect LetterboxViewport(int windowWidth, int windowHeight, Vector2 aspect) {
    float w = static_cast<float>(std::max(windowWidth, 1)), h = static_cast<float>(std::max(windowHeight, 1));
    float a = aspect.y > 0 ? aspect.x / aspect.y : 1;
    float vw = w, vh = std::floor(w / a + 0.5f);
    if (vh > h) vh = h, vw = std::floor(h * a + 0.5f);
    return {std::floor((w - vw) / 2), std::floor((h - vh) / 2), vw, vh};
}

// With a window height of 1000 and a viewport at x 218, y 0, the pixel (300, 100) becomes (82,
// 900). Points over the bars are not clamped: they come out negative or beyond the viewport's
// size.
Vector2 WindowToScreen(Vector2 p, int windowHeight, const Rect& viewport) {
    return {p.x - viewport.x, static_cast<float>(windowHeight) - p.y - viewport.y};
}

// The status is 2 when the display, script, fonts or window fail, 1 when the services or the
// game's check fail, and otherwise what EndRun returns.
int RunDesktop(const AppOptions& options, const GameDefinition& game, const DesktopWindowSettings& settings) {
    if (!HasDisplay()) return WindowError("no display: DISPLAY and WAYLAND_DISPLAY are unset");
    std::unique_ptr<std::ifstream> scriptFile;
    std::istream* commands = nullptr;
    if (options.script == "-") {
        commands = &std::cin;
    } else if (!options.script.empty()) {
        scriptFile = std::make_unique<std::ifstream>(options.script);
        if (!*scriptFile) {
            std::cerr << "cardrunner: cannot read the script " << options.script << "\n";
            return 2;
        }
        // Only borrowed: scriptFile must outlive the command loop.
        commands = scriptFile.get();
    }
    std::string fontError;
    auto text = TextRenderer::Open(&fontError);
    if (!text) {
        std::cerr << "cardrunner: " << fontError << "\n";
        return 2;
    }

    RequestStop(0);
    InstallStopHandlers();
    Context ctx;
    DesktopWindow win;
    std::string error;
    if (!win.Open(settings, std::move(text), error)) return WindowError(error);
    // A scripted run goes as fast as it can draw (its frames are fixed steps); a played one keeps to the
    // display.
    win.SetPacing(commands == nullptr);
    win.UpdateSize();
    // Shared ownership keeps the store valid for EndRun, whatever the context releases in
    // Shutdown.
    std::shared_ptr<SqlitePrefs> save;
    if (!InstallRunServices(ctx, options, error, &save) || !VerifyGame(ctx, game, error)) {
        ctx.log().Error(error);
        std::cerr << "cardrunner: " << error << "\n";
        return 1;
    }
    InstallOpenALOrSilent();
    game.install(ctx);
    ctx.scenes().BeginApplication(game.firstScene);

    auto& input = ctx.Service<Input>();
    // Null when the host is of another kind; its quit request is then left out of the test below.
    auto* desktopHost = dynamic_cast<DesktopHost*>(&Host());
    auto running = [&] {
        return !StopRequested() && !win.closed && !(desktopHost && desktopHost->quitRequested());
    };

    if (commands) {
        // Scoped to this branch, so the driver has withdrawn as executor before the context shuts
        // down.
        AutomationDriver driver(ctx);
        driver.stepFrame = [&] {
            // Throwing ends a command that is waiting over many frames; the command loop then
            // stops because running() sees the closed window.
            if (!win.PumpEvents(input)) throw DriverError("the run was stopped (window closed)");
            ctx.engine().Tick(AutomationDriver::kFrameSeconds);
            win.Draw(ctx);
            win.Present();
        };
        driver.screenshot = [&](const std::string& file) { win.Screenshot(ctx, file); };
        std::string line;
        // The line is read last, so no command is consumed once the run is ending.
        while (running() && !driver.quitRequested() && std::getline(*commands, line)) {
            std::string answer = driver.Execute(line);
            if (answer.empty()) continue;
            // Flushed at once, so a client on a pipe can read each answer before sending its next
            // command.
            std::cout << answer << '\n' << std::flush;
            // A command may advance no frames, so events are also collected here; running() picks
            // up a close.
            win.PumpEvents(input);
        }
    } else {
        ctx.time().SetRealTime(true);
        uint64_t last = SDL_GetPerformanceCounter();
        const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
        while (running()) {
            win.PumpEvents(input);
            uint64_t now = SDL_GetPerformanceCounter();
            // The engine's fixed steps catch up on the real frame time; a stall is capped by the clock.
            float dt = static_cast<float>(static_cast<double>(now - last) / freq);
            last = now;
            // After a stall of 2 s the engine gets 0.25 s; the rest is dropped, since last has
            // already moved to now.
            ctx.engine().Tick(std::clamp(dt, 0.f, 0.25f));
            win.Draw(ctx);
            win.Present();
        }
    }
    // Application end: every object is destroyed (the game saves here) while the services and the window
    // live.
    ctx.Shutdown();
    return EndRun(ctx, save.get(), 0);
}

}  // namespace eng
