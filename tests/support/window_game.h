#pragma once
// A game executable run in an Xvfb window with a driver script, and its PNG screenshots read back as
// pixels. Window tests derive a fixture from `WindowGame`, naming the executable and the command-line
// arguments every run of theirs takes.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "platform/render/png_io.h"

namespace crtest {

// An RGBA screenshot, rows from the top.
struct Screenshot {
    int w = 0, h = 0;
    std::vector<uint8_t> px;
    const uint8_t* At(int x, int y) const { return &px[(static_cast<size_t>(y) * w + x) * 4]; }
    // Pixels of the box [x0, x1) x [y0, y1) that match.
    template <class Pred>
    int Count(int x0, int y0, int x1, int y1, Pred pred) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += pred(At(x, y)) ? 1 : 0;
        return n;
    }
};

// Environment of a windowed run. Mesa's drivers and D-Bus, loaded by the window, leave allocations behind
// that the leak check reports from unloaded modules; leaks of our own code are checked by the unit tests.
// Address checking stays on.
inline std::string WindowEnv() {
    const char* asan = std::getenv("ASAN_OPTIONS");
    return "LIBGL_ALWAYS_SOFTWARE=1 ASAN_OPTIONS='" + std::string(asan ? asan : "") + ":detect_leaks=0' ";
}

// xvfb-run -a searches for a free display from a start number; tests running in parallel start apart.
inline std::string XvfbRun() {
    return "xvfb-run -a -n " + std::to_string(200 + ::getpid() % 600) + " ";
}

class WindowGame : public testing::Test {
protected:
    // `exe` is the program to run; `args` follow the script and data folder on every run.
    WindowGame(std::string exe, std::string args) : exe_(std::move(exe)), args_(std::move(args)) {}

    void SetUp() override {
        if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0)
            GTEST_SKIP() << "xvfb-run is not installed";
        std::random_device rd;
        dir = std::filesystem::temp_directory_path() / ("cardrunner-window-" + std::to_string(rd()));
        std::filesystem::create_directories(dir);
    }
    void TearDown() override {
        std::error_code ec;
        if (!dir.empty()) std::filesystem::remove_all(dir, ec);
    }

    // Runs the program in an Xvfb window with `script`; returns its exit status.
    int Run(const std::string& script, const std::string& extraArgs = "") {
        std::ofstream(dir / "script.txt") << script;
        std::string cmd = WindowEnv() + XvfbRun() + "-s '-screen 0 1280x1024x24' '" + exe_ + "' --script '" +
                          (dir / "script.txt").string() + "' --data-dir '" + (dir / "data").string() + "' " +
                          args_ + " " + extraArgs + " >'" + (dir / "out.txt").string() + "' 2>'" +
                          (dir / "err.txt").string() + "'";
        int status = std::system(cmd.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string Read(const char* name) const {
        std::ifstream f(dir / name);
        return {std::istreambuf_iterator<char>(f), {}};
    }
    Screenshot Load(const char* name) const {
        Screenshot s;
        std::string error;
        EXPECT_TRUE(eng::ReadPng((dir / name).string(), s.w, s.h, s.px, &error)) << error << "\n"
                                                                                 << Read("err.txt");
        return s;
    }
    std::string Path(const char* name) const { return (dir / name).string(); }

    std::filesystem::path dir;

private:
    std::string exe_, args_;
};

}  // namespace crtest
