#pragma once
// A test that runs a program in an Xvfb window: skipped where xvfb-run is missing, with a temporary folder
// of its own for the run's files.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace crtest {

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

class XvfbTest : public testing::Test {
protected:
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

    // Runs `command` (the program and its arguments, quoted for the shell) on an Xvfb screen of `screen`,
    // its standard output in "out.txt" and its errors in "err.txt"; answers its exit status, -1 when it
    // did not exit.
    int RunInWindow(const std::string& command, const std::string& screen = "1280x1024x24") {
        const std::string cmd = WindowEnv() + XvfbRun() + "-s '-screen 0 " + screen + "' " + command + " >'" +
                                Path("out.txt") + "' 2>'" + Path("err.txt") + "'";
        const int status = std::system(cmd.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string Path(const std::string& name) const { return (dir / name).string(); }
    std::string Read(const std::string& name) const {
        std::ifstream f(dir / name);
        return {std::istreambuf_iterator<char>(f), {}};
    }

    std::filesystem::path dir;
};

}  // namespace crtest
