#pragma once
// A notification sent through the hub, and the command that may answer it.
#include <any>
#include <string>

namespace eng::hub {

struct Notification {
    std::string name;
    std::any body;
    std::string type;
};

// Made new for each notification of its name, executed once, then discarded.
class Command {
public:
    virtual ~Command() = default;
    virtual void Execute(const Notification& n) = 0;
};

}  // namespace eng::hub
