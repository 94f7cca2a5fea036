#pragma once
// Runs the real executable headless with a script and collects its JSON answers.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

// The first level's road with seed 5 up to its battle preparation: right through the first pairs' right
// cards, then left round the obstacle and through the later left cards (six commands).
inline constexpr const char* kFirstRoadToBattle =
    "wait 6\n"
    "click Canvas/0/MenuPanel/StartBtn\n"
    "drag 540 700 740 700 0.5\n"
    "wait 8\n"
    "drag 740 700 240 700 0.5\n"
    "wait 28.1\n";

// Whether a JSON list (e.g. the shown panels) holds `name`.
inline bool Has(const nlohmann::json& list, const std::string& name) {
    for (auto& v : list)
        if (v == name) return true;
    return false;
}

struct ScenarioRun {
    std::filesystem::path dir;
    std::vector<nlohmann::json> answers;
    std::string stderrText;
    int status = -1;
    // Environment settings for the runs, as "NAME=VALUE ..." before the command.
    std::string env;

    ScenarioRun() {
        std::random_device rd;
        dir = std::filesystem::temp_directory_path() / ("cardrunner-scenario-" + std::to_string(rd()));
        std::filesystem::create_directories(dir);
    }
    ~ScenarioRun() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    std::filesystem::path dataDir() const { return dir / "data"; }

    // Runs `cardrunner --headless --script <file> --data-dir <dir>/data <args>`.
    void Run(const std::string& script, const std::string& args = "") {
        auto scriptFile = dir / "script.txt";
        std::ofstream(scriptFile) << script;
        Exec("--script '" + scriptFile.string() + "' " + args);
    }

    // Runs `cardrunner --headless --data-dir <dir>/data <args>` with no script (for a run that drives
    // itself, like --autoplay).
    void RunArgs(const std::string& args) { Exec(args); }

private:
    void Exec(const std::string& args) {
        auto errFile = dir / "stderr.txt";
        std::string cmd = env + (env.empty() ? "" : " ") + "'" + CARDRUNNER_EXE + "' --headless --data-dir '" +
                          dataDir().string() + "' " + args + " 2>'" + errFile.string() + "' </dev/null";
        answers.clear();
        FILE* p = popen(cmd.c_str(), "r");
        ASSERT_NE(p, nullptr);
        std::string line;
        char buf[65536];
        while (fgets(buf, sizeof buf, p)) {
            line += buf;
            if (!line.empty() && line.back() == '\n') {
                line.pop_back();
                auto j = nlohmann::json::parse(line, nullptr, false);
                EXPECT_FALSE(j.is_discarded()) << "not one JSON line: " << line;
                answers.push_back(j);
                line.clear();
            }
        }
        EXPECT_TRUE(line.empty()) << "unterminated output: " << line;
        status = pclose(p);
        std::ifstream err(errFile);
        stderrText.assign(std::istreambuf_iterator<char>(err), {});
    }
};
