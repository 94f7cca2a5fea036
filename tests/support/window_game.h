#pragma once
// A game executable run in an Xvfb window with a driver script, and its PNG screenshots read back as
// pixels. Window tests derive a fixture from `WindowGame`, naming the executable and the command-line
// arguments every run of theirs takes.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/render/png_io.h"
#include "xvfb_test.h"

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

class WindowGame : public XvfbTest {
protected:
    // `exe` is the program to run; `args` follow the script and data folder on every run.
    WindowGame(std::string exe, std::string args) : exe_(std::move(exe)), args_(std::move(args)) {}

    // Runs the program in an Xvfb window with `script`; returns its exit status.
    int Run(const std::string& script, const std::string& extraArgs = "") {
        std::ofstream(dir / "script.txt") << script;
        return RunInWindow("'" + exe_ + "' --script '" + Path("script.txt") + "' --data-dir '" +
                           Path("data") + "' " + args_ + " " + extraArgs);
    }
    Screenshot Load(const char* name) const {
        Screenshot s;
        std::string error;
        EXPECT_TRUE(eng::ReadPng((dir / name).string(), s.w, s.h, s.px, &error)) << error << "\n"
                                                                                 << Read("err.txt");
        return s;
    }

private:
    std::string exe_, args_;
};

}  // namespace crtest
