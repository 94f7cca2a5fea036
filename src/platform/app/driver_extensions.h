#pragma once
// What a game adds to the automation driver: values for `state`, their typed view for a client inside the
// process, and commands of its own.
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/app/driver_view.h"

namespace eng {

// Thrown by a command handler for an answer of ok:false with this message.
struct DriverError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class DriverExtensions {
public:
    using StateField = std::function<void(nlohmann::ordered_json& state)>;
    // Fills the typed view of the values a state field writes (see driver_view.h).
    using ViewField = std::function<void(view::State& state)>;
    // Fills the answer (after "ok":true) from the command's arguments; throws DriverError to refuse.
    using Command = std::function<void(const std::vector<std::string>& args, nlohmann::ordered_json& answer)>;
    // Runs one command line and answers its JSON line, as the driver does for a line of its script.
    using Executor = std::function<std::string(const std::string& line)>;

    void AddStateField(StateField f) { stateFields_.push_back(std::move(f)); }
    void AddViewField(ViewField f) { viewFields_.push_back(std::move(f)); }
    void RegisterCommand(const std::string& name, Command c) { commands_[name] = std::move(c); }

    const std::vector<StateField>& stateFields() const { return stateFields_; }
    const std::vector<ViewField>& viewFields() const { return viewFields_; }
    const Command* FindCommand(const std::string& name) const {
        auto it = commands_.find(name);
        return it == commands_.end() ? nullptr : &it->second;
    }

    // The running driver makes itself reachable here, so an in-process client (a command of the game,
    // a bot) issues the same commands a script would. Empty while no driver runs.
    void SetExecutor(Executor e) { executor_ = std::move(e); }
    bool HasExecutor() const { return static_cast<bool>(executor_); }
    // Throws DriverError when no driver runs.
    std::string Execute(const std::string& line) const {
        if (!executor_) throw DriverError("no automation driver is running");
        return executor_(line);
    }
    // The running driver's typed view: what `state` would answer now, in the view's fields. Throws
    // DriverError when no driver runs.
    using Viewer = std::function<void(view::State& state)>;
    void SetViewer(Viewer v) { viewer_ = std::move(v); }
    void View(view::State& state) const {
        if (!viewer_) throw DriverError("no automation driver is running");
        viewer_(state);
    }

private:
    std::vector<StateField> stateFields_;
    std::vector<ViewField> viewFields_;
    Executor executor_;
    Viewer viewer_;
    std::map<std::string, Command> commands_;
};

}  // namespace eng
