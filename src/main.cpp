// The cardrunner executable: parses the command line and runs the game headless (automation) or in
// its desktop window.
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "platform/app/app.h"
#include "platform/app/desktop_runner.h"
#include "shell/startup/game_install.h"

int main(int argc, char** argv) {
    eng::AppOptions options;
    options.argv0 = argc > 0 ? argv[0] : "cardrunner";
    CLI::App cli{"Card Runner"};
    cli.add_flag("--headless", options.headless, "run without a window, driven by commands (see README)");
    cli.add_option("--script", options.script, "file of driver commands, or - for standard input");
    uint64_t seed = 0;
    auto* seedOpt = cli.add_option("--seed", seed, "seed of every random draw");
    cli.add_option("--data-dir", options.dataDir, "folder of the save (default: $XDG_DATA_HOME/cardrunner)");
    cli.add_option("--assets", options.assetsDir, "folder of the shipped assets");
    cli.add_option("--channel", options.channel, "host channel the desktop host reports")
        ->capture_default_str();
    cli.add_flag("--test-mode", options.testMode, "the host answers in test mode");
    cli.add_option("--video-seconds", options.videoSeconds, "length of the rewarded-video stand-in")
        ->check(CLI::NonNegativeNumber);
    CLI11_PARSE(cli, argc, argv);
    if (*seedOpt) options.seed = seed;

    eng::GameDefinition game{cr::InstallGame, cr::kFirstScene};
    if (!options.headless) return eng::RunDesktop(options, game);
    if (options.script.empty() || options.script == "-")
        return eng::RunHeadless(options, game, std::cin, std::cout);
    std::ifstream file(options.script);
    if (!file) {
        std::cerr << "cardrunner: cannot read the script " << options.script << "\n";
        return 2;
    }
    return eng::RunHeadless(options, game, file, std::cout);
}
