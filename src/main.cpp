// The cardrunner executable: parses the command line and runs the game headless (automation) or in
// its desktop window.
#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>

#include "autoplay/autoplay_install.h"
#include "platform/app/app.h"
#include "platform/app/desktop_runner.h"
#include "shell/startup/game_install.h"
#include "shell/startup/shipped_files.h"

namespace {

// The longest stand-in video a run may ask for.
constexpr double kMaxVideoSeconds = 3600;
// The most levels one autoplay run plays.
constexpr long long kMaxAutoplayLevels = 100000;

// The message goes to standard error, keeping standard output for the run's own results. The 2 is
// returned on through main as the exit code.
int Refuse(const std::string& why) {
    std::cerr << "cardrunner: " << why << " (see --help)\n";
    return 2;
}

// Accepts digits alone: a sign, a leading space or a trailing letter fails, and 2^64 is reported
// as out of range. The seed may be written even when the answer is false, as "12x" stores 12
// before the end test fails, so use it only after true.
bool ParseSeed(const std::string& text, uint64_t& seed) {
    const char* end = text.data() + text.size();
    auto res = std::from_chars(text.data(), end, seed);
    return !text.empty() && res.ec == std::errc() && res.ptr == end;
}

// The empty test is needed because strtod on "" stops at the terminator, which would look like a
// fully read number. "1e3" passes as 1000, "5s" fails at the s, and "inf" and "nan" are numbers to
// strtod but are turned away by isfinite.
bool ParseSeconds(const std::string& text, float& seconds) {
    char* end = nullptr;
    double v = std::strtod(text.c_str(), &end);
    if (text.empty() || *end != 0 || !std::isfinite(v) || v < 0 || v > kMaxVideoSeconds) return false;
    seconds = static_cast<float>(v);
    return true;
}

// Reads into a wider type and checks the range before narrowing, so 3000000000 is refused instead
// of wrapping in an int. Also used for the contest count, which shares the limits of 1 to 100000.
bool ParseLevels(const std::string& text, int& levels) {
    long long v = 0;
    const char* end = text.data() + text.size();
    auto res = std::from_chars(text.data(), end, v);
    if (text.empty() || res.ec != std::errc() || res.ptr != end || v < 1 || v > kMaxAutoplayLevels)
        return false;
    levels = static_cast<int>(v);
    return true;
}

// Why the script cannot be read, or empty.
std::string ScriptProblem(const std::string& script) {
    if (script.empty() || script == "-") return {};
    // With an error code the folder test does not throw; a path it cannot examine falls through to
    // the open below, which reports it. The folder is tested separately because on some platforms
    // opening one as a file succeeds and only reading fails.
    std::error_code ec;
    if (std::filesystem::is_directory(script, ec)) return "the script " + script + " is a folder, not a file";
    if (!std::ifstream(script)) return "cannot read the script " + script;
    return {};
}

}  // namespace

// Options are parsed and checked in full before the game is defined, so a bad command line ends
// with a message and nothing started. After that one of four runs is chosen: desktop window,
// autoplay, commands from standard input, or commands from a file.
int main(int argc, char** argv) {
    eng::AppOptions options;
    options.argv0 = argc > 0 ? argv[0] : "cardrunner";
    CLI::App cli{"Card Runner"};
    cli.add_flag("--headless", options.headless, "run without a window, driven by commands (see README)");
    auto* scriptOpt =
        cli.add_option("--script", options.script, "file of driver commands, or - for standard input");
    // Taken as text so that the parsers above set the accepted form and the refusal can quote what
    // was typed.
    std::string seedText, videoText, autoplayText;
    auto* seedOpt = cli.add_option("--seed", seedText, "seed of every random draw (0 to 2^64-1)");
    auto* dataDirOpt = cli.add_option("--data-dir", options.dataDir,
                                      "folder of the save (default: $XDG_DATA_HOME/cardrunner)");
    auto* assetsOpt = cli.add_option("--assets", options.assetsDir, "folder of the shipped assets");
    cli.add_option("--channel", options.channel, "host channel the desktop host reports")
        ->capture_default_str();
    cli.add_flag("--test-mode", options.testMode, "the host answers in test mode");
    auto* videoOpt =
        cli.add_option("--video-seconds", videoText, "length of the rewarded-video stand-in (0 to 3600)");
    auto* autoplayOpt = cli.add_option("--autoplay", autoplayText,
                                       "play N levels headless by the built-in bot; prints a JSON summary");
    std::string contestsText;
    auto* contestsOpt =
        cli.add_option("--autoplay-contests", contestsText,
                       "after the levels, the bot plays K card-slap contests from the arcade");
    // The macro returns from main by itself on a parse error and also after printing --help.
    CLI11_PARSE(cli, argc, argv);

    uint64_t seed = 0;
    // An option tests true when it was given on the command line. options.seed stays unset
    // otherwise, and the autoplay branch relies on that to tell a missing seed from a seed of 0.
    if (*seedOpt) {
        if (!ParseSeed(seedText, seed))
            return Refuse("--seed " + seedText + " is not a whole number from 0 to 18446744073709551615");
        options.seed = seed;
    }
    if (*videoOpt && !ParseSeconds(videoText, options.videoSeconds))
        return Refuse("--video-seconds " + videoText + " is not a number of seconds from 0 to 3600");
    // An empty value counts as a mistake only when the option was really given, as with --data-dir
    // "" from an unset shell variable. Left out, the folder is also empty but stands for the
    // default.
    if (*dataDirOpt && options.dataDir.empty())
        return Refuse(
            "--data-dir is empty; name the folder of the save, or leave the option out for the default");
    if (*scriptOpt && options.script.empty())
        return Refuse("--script is empty; name a file of commands, or - for standard input");
    if (*assetsOpt && options.assetsDir.empty())
        return Refuse(
            "--assets is empty; name the folder of the shipped assets, or leave the option out to "
            "find it beside the executable");
    // Comes after the refusal of an empty --script, because ScriptProblem takes an empty name to
    // mean that no script was asked for.
    if (auto problem = ScriptProblem(options.script); !problem.empty()) return Refuse(problem);
    int autoplayLevels = 0;
    if (*autoplayOpt) {
        if (!ParseLevels(autoplayText, autoplayLevels))
            return Refuse("--autoplay " + autoplayText + " is not a number of levels from 1 to 100000");
        // The desktop branch below returns before autoplay is looked at, so without this check the
        // request would be dropped silently.
        if (!options.headless) return Refuse("--autoplay plays without a window; add --headless");
        if (!options.script.empty()) return Refuse("--autoplay plays by itself; leave out --script");
    }
    int autoplayContests = 0;
    if (*contestsOpt) {
        if (!ParseLevels(contestsText, autoplayContests))
            return Refuse("--autoplay-contests " + contestsText +
                          " is not a number of contests from 1 to 100000");
        if (!*autoplayOpt) return Refuse("--autoplay-contests goes with --autoplay");
    }

    eng::GameDefinition game{cr::InstallGame, cr::kFirstScene,
                             [](eng::Context&) { return cr::CheckShippedFiles(); }};
    if (!options.headless) return eng::RunDesktop(options, game);
    // Above zero exactly when --autoplay was given, since ParseLevels refuses anything below 1.
    if (autoplayLevels > 0) {
        // The bot's own choices follow the run's seed too, so a seeded autoplay run repeats exactly.
        const uint64_t botSeed = options.seed ? *options.seed : std::random_device{}();
        return eng::RunHeadlessClient(
            options, game,
            [&](eng::AutomationDriver& driver, std::ostream& out) {
                return cr::autoplay::RunAutoplay(driver, autoplayLevels, botSeed, out, std::cerr,
                                                 autoplayContests);
            },
            std::cout);
    }
    // No script and "-" both mean standard input.
    if (options.script.empty() || options.script == "-")
        return eng::RunHeadless(options, game, std::cin, std::cout);
    // ScriptProblem only tried the file with a temporary stream, so it is opened anew here and
    // read from the start.
    std::ifstream file(options.script);
    return eng::RunHeadless(options, game, file, std::cout);
}
