#pragma once
// Command-line settings of a run.
#include <cstdint>
#include <optional>
#include <string>

namespace eng {

struct AppOptions {
    bool headless = false;
    std::string script;  // file, "-" for standard input; empty: standard input
    std::optional<uint64_t> seed;
    std::string dataDir;  // empty: $XDG_DATA_HOME/cardrunner or ~/.local/share/cardrunner
    std::string assetsDir;
    std::string channel = "xiaomi";
    bool testMode = false;
    float videoSeconds = 0;
    std::string argv0;
};

// The data folder a run uses: the option, else $XDG_DATA_HOME/cardrunner, else ~/.local/share/cardrunner.
std::string ResolveDataDir(const std::string& option);

}  // namespace eng
