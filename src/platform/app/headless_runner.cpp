#include "platform/app/headless_runner.h"

#include <cstdlib>
#include <filesystem>
#include <istream>
#include <ostream>
#include <random>

#include "platform/app/automation_driver.h"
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

bool InstallRunServices(Context& ctx, const AppOptions& options, std::string& error) {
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
    PlayerPrefs::Install(std::move(store));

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

int RunHeadless(const AppOptions& options, const GameDefinition& game, std::istream& in, std::ostream& out) {
    Context ctx;
    std::string error;
    if (!InstallRunServices(ctx, options, error)) {
        ctx.log().Error(error);
        return 1;
    }
    game.install(ctx);
    ctx.scenes().BeginApplication(game.firstScene);

    AutomationDriver driver(ctx);
    std::string line;
    while (!driver.quitRequested() && std::getline(in, line)) {
        std::string answer = driver.Execute(line);
        if (answer.empty()) continue;
        out << answer << '\n';
        out.flush();
        if (auto* desktop = dynamic_cast<DesktopHost*>(&Host()); desktop && desktop->quitRequested()) break;
    }
    // Application end: every object is destroyed (the game saves here) while the services live.
    ctx.Shutdown();
    return 0;
}

}  // namespace eng
