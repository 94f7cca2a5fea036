#include "platform/app/headless_runner.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <istream>
#include <ostream>
#include <random>

#include "platform/app/automation_driver.h"
#include "platform/app/stop_signal.h"
#include "platform/core/core.h"
#include "platform/host/host.h"
#include "platform/prefs/prefs.h"
#include "platform/resources/resources.h"

namespace eng {

std::string ResolveDataDir(const std::string& option) {
    if (!option.empty()) return option;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/cardrunner";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/cardrunner";
    return "cardrunner-data";
}

namespace {

// How long the end of a run keeps trying a save another program holds before keeping its changes aside.
constexpr double kEndSaveSeconds = 5;

}  // namespace

bool InstallRunServices(Context& ctx, const AppOptions& options, std::string& error,
                        std::shared_ptr<SqlitePrefs>* save) {
    // Without a seed every run draws differently; with one, the same script gives the same run.
    ctx.SeedRandom(options.seed
                       ? *options.seed
                       : (static_cast<uint64_t>(std::random_device{}()) << 32) ^ std::random_device{}());

    std::string dir = ResolveDataDir(options.dataDir);
    std::string openError;
    auto store = SqlitePrefs::Open((std::filesystem::path(dir) / "prefs.db").string(), &openError);
    if (!store) {
        error = "cannot open the save in " + dir + ": " + openError;
        return false;
    }
    if (store->wasEmpty())
        ctx.log().Warning("The save " + store->file() +
                          " was empty (0 bytes); started afresh from a new save");
    if (!store->recoveryNote().empty()) ctx.log().Warning(store->recoveryNote());
    std::shared_ptr<SqlitePrefs> shared = std::move(store);
    if (save) *save = shared;
    PlayerPrefs::Install(std::move(shared));

    auto& resources = ctx.Service<Resources>();
    resources.SetRoot(options.assetsDir.empty() ? Resources::FindDefaultRoot(options.argv0.c_str())
                                                : std::filesystem::path(options.assetsDir));

    HostSettings host;
    host.channel = options.channel;
    host.testMode = options.testMode;
    host.videoSeconds = options.videoSeconds;
    InstallHost(std::make_unique<DesktopHost>(host));
    return true;
}

int EndRun(Context& ctx, SqlitePrefs* save, int status) {
    if (!save) return status;
    std::string lost = save->Finish(kEndSaveSeconds);
    if (lost.empty()) return status;
    ctx.log().Error(lost);
    return 1;
}

bool VerifyGame(Context& ctx, const GameDefinition& game, std::string& error) {
    if (!game.verify) return true;
    auto problems = game.verify(ctx);
    if (problems.empty()) return true;
    error = "the game's own data does not load, so it cannot start:";
    for (const auto& p : problems) error += "\n  " + p;
    return false;
}

namespace {

// Everything a headless run does around its driver: services, the game, the driver, the shutdown that
// saves. `drive` answers the exit status; a run that cannot start answers 1.
int RunWithDriver(const AppOptions& options, const GameDefinition& game,
                  const std::function<int(Context&, AutomationDriver&)>& drive) {
    RequestStop(0);
    InstallStopHandlers();
    // A closed answer pipe is a write error, not a signal that would end the run without saving.
    signal(SIGPIPE, SIG_IGN);
    Context ctx;
    std::string error;
    std::shared_ptr<SqlitePrefs> save;
    if (!InstallRunServices(ctx, options, error, &save) || !VerifyGame(ctx, game, error)) {
        ctx.log().Error(error);
        return 1;
    }
    game.install(ctx);
    ctx.scenes().BeginApplication(game.firstScene);
    int status = 0;
    {
        AutomationDriver driver(ctx);
        status = drive(ctx, driver);
    }
    if (StopRequested())
        ctx.log().Info(std::string("Stopped by ") + StopSignalName(StopSignal()) +
                       "; saving and ending the run");
    // Application end: every object is destroyed (the game saves here) while the services live.
    ctx.Shutdown();
    return EndRun(ctx, save.get(), status);
}

}  // namespace

int RunHeadless(const AppOptions& options, const GameDefinition& game, std::istream& in, std::ostream& out) {
    return RunWithDriver(options, game, [&](Context&, AutomationDriver& driver) {
        std::string line;
        // A stop signal ends a wait at the next frame and a blocking read at once; the run then shuts
        // down and saves like at the end of its commands.
        while (!driver.quitRequested() && !StopRequested() && std::getline(in, line)) {
            std::string answer = driver.Execute(line);
            if (answer.empty()) continue;
            out << answer << '\n';
            out.flush();
            // No one reads the answers any more (the reader closed the pipe): end as at the end of input.
            if (!out) break;
            if (auto* desktop = dynamic_cast<DesktopHost*>(&Host()); desktop && desktop->quitRequested())
                break;
        }
        return 0;
    });
}

int RunHeadlessClient(const AppOptions& options, const GameDefinition& game, const DriverClient& client,
                      std::ostream& out) {
    return RunWithDriver(options, game,
                         [&](Context&, AutomationDriver& driver) { return client(driver, out); });
}

}  // namespace eng
