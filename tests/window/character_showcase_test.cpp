// Every character of the roster drawn side by side mid-run in a window under Xvfb, judged by its pixels:
// each model draws, each in colours of its own, and they move from one moment to the next.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>

#include "../support/xvfb_test.h"
#include "platform/render/png_io.h"

namespace {

struct Image {
    int w = 0, h = 0;
    std::vector<uint8_t> px;
    const uint8_t* At(int x, int y) const { return &px[(static_cast<size_t>(y) * w + x) * 4]; }
};

int Difference(const uint8_t* a, const uint8_t* b) {
    return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
}

struct Box {
    std::string name;
    int x0, y0, x1, y1;
    bool Contains(int x, int y) const { return x >= x0 && x < x1 && y >= y0 && y < y1; }
};

class ShowcaseTest : public crtest::XvfbTest {
protected:
    // Runs the showcase; answers its standard output.
    std::string Show(const std::string& png, const std::string& args) {
        EXPECT_EQ(RunInWindow("'" CHARACTER_SHOWCASE "' '" + Path(png) + "' " + args, "1600x1000x24"), 0)
            << Read("err.txt");
        return Read("out.txt");
    }
    Image Shot(const std::string& name) const {
        Image img;
        std::string error;
        EXPECT_TRUE(eng::ReadPng((dir / name).string(), img.w, img.h, img.px, &error)) << error;
        return img;
    }
};

TEST_F(ShowcaseTest, EveryCharacterDrawsMidRunInColoursOfItsOwn) {
    std::string out = Show("run.png", "'Run Blend' 1.3");
    Show("later.png", "'Run Blend' 1.45");
    Show("stage.png", "'Run Blend' 1.3 none");
    Image run = Shot("run.png"), later = Shot("later.png"), stage = Shot("stage.png");
    ASSERT_EQ(run.w, 1280);
    ASSERT_EQ(stage.w, run.w);
    std::vector<Box> boxes;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        auto j = nlohmann::json::parse(line);
        boxes.push_back({j["name"], j["box"][0], j["box"][1], j["box"][2], j["box"][3]});
    }
    ASSERT_EQ(boxes.size(), 11u) << out;

    // Each model's colours as a coarse histogram (4 levels a channel), as fractions of its pixels.
    std::vector<std::array<double, 64>> palettes;
    for (const Box& b : boxes) {
        SCOPED_TRACE(b.name);
        ASSERT_GE(b.x0, 0);
        ASSERT_LE(b.x1, run.w);
        // Pixels of this model alone: inside its box, outside every other, and not the bare stage.
        long drawn = 0, moved = 0;
        std::array<double, 64> palette{};
        for (int y = b.y0; y < b.y1; ++y)
            for (int x = b.x0; x < b.x1; ++x) {
                if (Difference(run.At(x, y), later.At(x, y)) > 30) ++moved;
                bool shared = false;
                for (const Box& o : boxes) shared |= &o != &b && o.Contains(x, y);
                if (shared || Difference(run.At(x, y), stage.At(x, y)) <= 40) continue;
                ++drawn;
                const uint8_t* p = run.At(x, y);
                palette[static_cast<size_t>((p[0] >> 6) * 16 + (p[1] >> 6) * 4 + (p[2] >> 6))] += 1;
            }
        EXPECT_GT(drawn, 1500) << "the model draws";
        EXPECT_GT(moved, 400) << "the model runs";
        for (double& v : palette) v /= static_cast<double>(std::max(drawn, 1L));
        palettes.push_back(palette);
    }
    // Between two models at least a fifth of the colours differ (the distance runs from 0 to 2).
    for (size_t i = 0; i < palettes.size(); ++i)
        for (size_t j = i + 1; j < palettes.size(); ++j) {
            double d = 0;
            for (size_t k = 0; k < 64; ++k) d += std::abs(palettes[i][k] - palettes[j][k]);
            EXPECT_GT(d, 0.4) << boxes[i].name << " and " << boxes[j].name << " look alike";
        }
}

}  // namespace
