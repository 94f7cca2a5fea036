#pragma once
// The staging tool run in an Xvfb window on a script, its screenshots read back as pixels and the boxes
// its `stage rect` commands answered, so that a check can look at the very rectangle an object covers.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "../support/xvfb_test.h"
#include "layout_check.h"
#include "platform/render/png_io.h"

namespace crtest {

// Window pixels [x0, x1) x [y0, y1), origin top-left.
struct Box {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    int area() const { return (x1 - x0) * (y1 - y0); }
};

struct Shot {
    int w = 0, h = 0;
    std::vector<uint8_t> px;
    const uint8_t* At(int x, int y) const { return &px[(static_cast<size_t>(y) * w + x) * 4]; }
    // Pixels of the box that pass `pred`.
    template <class Pred>
    int Count(Box b, Pred pred) const {
        int n = 0;
        for (int y = b.y0; y < b.y1; ++y)
            for (int x = b.x0; x < b.x1; ++x) n += pred(At(x, y)) ? 1 : 0;
        return n;
    }
    template <class Pred>
    double Share(Box b, Pred pred) const {
        return b.area() > 0 ? static_cast<double>(Count(b, pred)) / b.area() : 0;
    }
};

// The panels' cream: their bodies and the drag hint's bubble.
inline bool Cream(const uint8_t* p) {
    return p[0] > 240 && p[1] > 230 && p[2] > 200;
}

// Everything a staged run starts with: past the tutorials that keep the menu's buttons hidden.
inline const char* kPrologue =
    "wait 0.5\nset guide.guide_Game 0\nset guide.guide_Arc1 0\nset guide.guide_Arc4 0\nset guide.guide_Fail "
    "0\n";

// The script line that asks for the box of the UI object at `path` (answered in the run's output).
inline std::string Locate(const std::string& path) {
    return "stage rect " + path + "\n";
}

class PanelWindow : public XvfbTest {
protected:
    // Runs the staging tool on `script` (after the prologue); the run must answer every command.
    void Run(const std::string& script) {
        std::ofstream(dir / "script.txt") << kPrologue << crtest::WithTrees(script) << "quit\n";
        ASSERT_EQ(RunInWindow("'" PANEL_STAGE "' '" + Path("script.txt") + "' '" + Path("data") +
                              "' '" CARDRUNNER_ASSETS_DIR "' " + seed),
                  0)
            << Read("err.txt");
        std::string out = Read("out.txt");
        ASSERT_EQ(out.find("\"ok\":false"), std::string::npos) << out;
        crtest::ExpectNoOverlaps(out);
    }
    Shot Load(const char* name) const {
        Shot s;
        std::string error;
        EXPECT_TRUE(eng::ReadPng(Path(name), s.w, s.h, s.px, &error)) << error;
        return s;
    }
    // The boxes the run's `stage rect` lines answered, in their order, shrunk to the pixels wholly inside.
    std::vector<Box> Boxes() const {
        std::vector<Box> boxes;
        std::istringstream out(Read("out.txt"));
        for (std::string line; std::getline(out, line);) {
            auto j = nlohmann::json::parse(line, nullptr, false);
            if (!j.is_object() || !j.contains("rect")) continue;
            const auto& r = j["rect"];
            boxes.push_back({static_cast<int>(std::ceil(r[0].get<double>())),
                             static_cast<int>(std::ceil(r[1].get<double>())),
                             static_cast<int>(std::floor(r[2].get<double>())),
                             static_cast<int>(std::floor(r[3].get<double>()))});
        }
        return boxes;
    }
    std::string seed;  // the run's seed, for a run whose draws the checks depend on; empty: unseeded
};

}  // namespace crtest
