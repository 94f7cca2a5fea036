#pragma once
// The automation driver: one command per line in, one JSON line out. Commands advance the game,
// press the pointer, and read the object tree, the state, the preference store and the log.
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace eng {

class Context;
class GameObject;
namespace view {
struct State;
}

class AutomationDriver {
public:
    static constexpr float kFrameSeconds = 1.f / 60.f;
    // The driver makes itself the executor of the context's DriverExtensions while it lives.
    explicit AutomationDriver(Context& ctx);
    ~AutomationDriver();
    AutomationDriver(const AutomationDriver&) = delete;
    AutomationDriver& operator=(const AutomationDriver&) = delete;

    // Runs one line and answers one line of JSON (without the newline). Blank lines and comments
    // answer an empty string and are not commands.
    std::string Execute(const std::string& line);
    // The typed view of the `state` answer, as DriverExtensions::View gives it.
    void View(view::State& state) const;
    bool quitRequested() const { return quit_; }
    // Advances one frame (ticks the engine); the window runner replaces it to draw as well.
    std::function<void()> stepFrame;
    // Writes the current frame as PNG, or throws DriverError; unset without a renderer.
    std::function<void(const std::string& file)> screenshot;
    // Receives the progress lines of long waits; unset, they go to standard error.
    std::function<void(const std::string& line)> progress;

private:
    // Advances frames; a stop signal ends the run at the next frame (a DriverError).
    void Step(long long frames);
    void Dispatch(const std::string& cmd, const std::vector<std::string>& args,
                  nlohmann::ordered_json& answer);
    void Click(const std::string& path);
    void Pointer(const std::string& kind, float x, float y);
    nlohmann::ordered_json Tree(GameObject* g) const;

    Context& ctx_;
    bool quit_ = false;
};

// Splits a command line into words; double quotes group words (with \" and \\ inside them), a JSON object
// or array is one word kept as it stands, and a word starting with "#" begins a comment. Returns false on
// an unclosed quote or bracket.
bool SplitCommandLine(const std::string& line, std::vector<std::string>& words);

}  // namespace eng
