#pragma once
// The fixed table from mediator name to a new mediator of that panel.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace cr {

class ViewMediator;

class MediatorFactory {
public:
    using Creator = std::function<std::unique_ptr<ViewMediator>()>;

    // A new mediator for one of the 21 panel mediator names; none for any other name, or for a panel
    // whose mediator has not been registered.
    static std::unique_ptr<ViewMediator> CreateMediator(const std::string& mediatorName);
    // Each feature registers the mediators of its panels when the game is installed. Names outside
    // the panel table are refused (logged) and answer false.
    static bool Register(const std::string& mediatorName, Creator creator);
    // Every mediator name the table knows.
    static std::vector<std::string> KnownNames();
};

}  // namespace cr
