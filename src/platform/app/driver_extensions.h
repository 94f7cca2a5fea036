#pragma once
// What a game adds to the automation driver: values for `state` and commands of its own.
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace eng {

// Thrown by a command handler for an answer of ok:false with this message.
struct DriverError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class DriverExtensions {
public:
    using StateField = std::function<void(nlohmann::ordered_json& state)>;
    // Fills the answer (after "ok":true) from the command's arguments; throws DriverError to refuse.
    using Command = std::function<void(const std::vector<std::string>& args, nlohmann::ordered_json& answer)>;

    void AddStateField(StateField f) { stateFields_.push_back(std::move(f)); }
    void RegisterCommand(const std::string& name, Command c) { commands_[name] = std::move(c); }

    const std::vector<StateField>& stateFields() const { return stateFields_; }
    const Command* FindCommand(const std::string& name) const {
        auto it = commands_.find(name);
        return it == commands_.end() ? nullptr : &it->second;
    }

private:
    std::vector<StateField> stateFields_;
    std::map<std::string, Command> commands_;
};

}  // namespace eng
