// A road bent along a spline, through a virtual camera following a runner, drawn by the OpenGL back end
// under Xvfb and judged by its pixels.
#include <gtest/gtest.h>

#include <vector>

#include "../support/xvfb_test.h"
#include "platform/render/png_io.h"

namespace {

struct Shot {
    int w = 0, h = 0;
    std::vector<uint8_t> px;
    const uint8_t* At(int x, int y) const { return &px[(static_cast<size_t>(y) * w + x) * 4]; }
};

bool Asphalt(const uint8_t* p) {
    return p[2] > p[0] + 15 && p[2] > p[1] + 10 && p[0] > 60 && p[0] < 160;
}
bool Kerb(const uint8_t* p) {
    return p[0] > 215 && p[1] > 215 && p[2] > 215;
}
bool Grass(const uint8_t* p) {
    return p[1] > p[0] + 40 && p[1] > p[2] + 40;
}

// The middle of the asphalt on a row, or -1.
int RoadCentre(const Shot& s, int y) {
    int first = -1, last = -1;
    for (int x = 0; x < s.w; ++x)
        if (Asphalt(s.At(x, y))) {
            if (first < 0) first = x;
            last = x;
        }
    return first < 0 ? -1 : (first + last) / 2;
}

using RoadWindowTest = crtest::XvfbTest;

TEST_F(RoadWindowTest, TheRoadBendsAlongItsSplineWithKerbsOnBothSidesAndTheRunnerOnIt) {
    ASSERT_EQ(RunInWindow("'" ROAD_SHOT_EXE "' '" + Path("road.png") + "' 3.5"), 0) << Read("err.txt");
    Shot s;
    std::string error;
    ASSERT_TRUE(eng::ReadPng(Path("road.png"), s.w, s.h, s.px, &error)) << error;
    ASSERT_EQ(s.w, 540);
    ASSERT_EQ(s.h, 960);
    // Sky above the horizon, grass beside the road.
    EXPECT_GT(s.At(270, 20)[2], 200);
    EXPECT_TRUE(Grass(s.At(20, 300)));
    // The road fills the bottom of the frame and its centre swings right towards the horizon: it bends (a
    // straight one would keep its centre at the vanishing point straight ahead).
    int near = RoadCentre(s, 900), far = RoadCentre(s, 330);
    ASSERT_GT(near, 0);
    ASSERT_GT(far, 0);
    EXPECT_NEAR(near, 270, 60);
    EXPECT_GT(far, near + 60);
    // Lit asphalt is neither black nor washed out, and a white kerb runs on each side of it.
    const uint8_t* a = s.At(near, 900);
    EXPECT_GT(a[0] + a[1] + a[2], 200);
    EXPECT_LT(a[0] + a[1] + a[2], 600);
    for (int y : {600, 800}) {
        int left = 0, right = 0, centre = RoadCentre(s, y);
        for (int x = 0; x < s.w; ++x) (x < centre ? left : right) += Kerb(s.At(x, y));
        EXPECT_GT(left, 3) << y;
        EXPECT_GT(right, 3) << y;
    }
    // The runner stands on the road in the middle of the frame.
    int orange = 0;
    for (int y = 400; y < 700; ++y)
        for (int x = 170; x < 370; ++x) {
            const uint8_t* p = s.At(x, y);
            orange += p[0] > 180 && p[1] > 70 && p[1] < 170 && p[2] < 90;
        }
    EXPECT_GT(orange, 3000);
}

}  // namespace
