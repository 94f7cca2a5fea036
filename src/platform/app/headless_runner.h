#pragma once
// Runs the game with no window: services for a headless run, then the automation driver reading
// commands from a script or standard input.
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/app_options.h"

namespace eng {

class AutomationDriver;
class Context;
class SqlitePrefs;

struct GameDefinition {
    std::function<void(Context&)> install;  // registers scenes, templates and driver extensions
    std::string firstScene;
    // What keeps the game from starting (its own shipped data does not load), one line each; run once the
    // run's services are installed, before `install`. Unset or empty: the game starts.
    std::function<std::vector<std::string>(Context&)> verify;
};

// Runs the game's check; false with the problems in `error` when the game must not start.
bool VerifyGame(Context& ctx, const GameDefinition& game, std::string& error);

// Installs the services every run needs (preference store in the data folder, assets, host, seed).
// Returns false with a message when the run cannot start. `save` receives the store, which outlives the
// context's services for EndRun.
bool InstallRunServices(Context& ctx, const AppOptions& options, std::string& error,
                        std::shared_ptr<SqlitePrefs>* save = nullptr);

// After the context's shutdown (where the game saves): writes what the save did not take, trying again for
// a few seconds while another program holds it. A save that could not be written is said on the log and
// ends the run with status 1; otherwise the run's own `status` stands.
int EndRun(Context& ctx, SqlitePrefs* save, int status);

// Runs commands from `in`, answering on `out`; returns the process exit status.
int RunHeadless(const AppOptions& options, const GameDefinition& game, std::istream& in, std::ostream& out);

// A client inside the process that plays through the driver instead of a script (an autoplay bot): it
// runs its commands with `driver.Execute`, writes what it reports to `out` and answers the exit status.
using DriverClient = std::function<int(AutomationDriver& driver, std::ostream& out)>;

// Runs the game headless under `client`; the run shuts down and saves as at the end of a script. The
// status is the client's: a stop signal ends the driver's frames at once and the client, which sees its
// commands refused, tells a stop from a fault.
int RunHeadlessClient(const AppOptions& options, const GameDefinition& game, const DriverClient& client,
                      std::ostream& out);

}  // namespace eng
