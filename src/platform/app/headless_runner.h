#pragma once
// Runs the game with no window: services for a headless run, then the automation driver reading
// commands from a script or standard input.
#include <functional>
#include <iosfwd>
#include <string>

#include "platform/app/app_options.h"

namespace eng {

class Context;

struct GameDefinition {
    std::function<void(Context&)> install;  // registers scenes, templates and driver extensions
    std::string firstScene;
};

// Installs the services every run needs (preference store in the data folder, assets, host, seed).
// Returns false with a message when the run cannot start.
bool InstallRunServices(Context& ctx, const AppOptions& options, std::string& error);

// Runs commands from `in`, answering on `out`; returns the process exit status.
int RunHeadless(const AppOptions& options, const GameDefinition& game, std::istream& in, std::ostream& out);

}  // namespace eng
