// The force meter: zone sizes, the yellow zone's random height, the hand's sweep and speed by tier, and
// the force read at the edges of the zones.
#include <gtest/gtest.h>

#include <cmath>

#include "contest/panel/card_game_templates.h"
#include "contest/panel/force_item.h"
#include "platform/ui/ui.h"

using namespace cr;

namespace {

struct Meter : testing::Test {
    eng::Context ctx;
    ForceItem* meter = nullptr;
    Meter() {
        ctx.log().SetEcho(false);
        eng::GameObject* canvas = eng::CreateCanvas("Canvas", 1);
        meter = BuildForceMeter(canvas->transform()->GetChild(0), {1, 0.5f}, {-110, -60});
    }
    // The hand at `y` on the bar (0 bottom, 500 top).
    float ForceAt(float y) {
        meter->slider_Hand->SetLocalPosition({0, y, 0});
        return meter->ForceProb();
    }
    // A zone's lower and upper edges in hand positions.
    std::pair<float, float> Edges(eng::RectTransform* zone) {
        const auto c = zone->GetWorldCorners();
        const float base = meter->slider_Hand->parent()->position().y;
        return {c[0].y - base, c[1].y - base};
    }
};

TEST_F(Meter, ZonesSpeedAndTheYellowZonesRangeFollowTheTier) {
    struct Case {
        int tier;
        float yellow, green, largestOffset, step;
    };
    for (Case c : {Case{1, 256, 102.4f, 112, 5}, Case{2, 215.04f, 81.92f, 132.48f, 6},
                   Case{3, 174.08f, 61.44f, 152.96f, 7}, Case{4, 133.12f, 40.96f, 173.44f, 8}}) {
        SCOPED_TRACE(c.tier);
        bool above = false, below = false;
        float largest = 0;
        for (int i = 0; i < 400; ++i) {
            meter->slider_Hand->SetLocalPosition({0, 321, 0});
            meter->LayOut(c.tier);
            EXPECT_NEAR(meter->slider_Yellow->sizeDelta().x, 28, 1e-4f);
            EXPECT_NEAR(meter->slider_Yellow->sizeDelta().y, c.yellow, 1e-3f);
            EXPECT_NEAR(meter->slider_Green->sizeDelta().x, 28, 1e-4f);
            EXPECT_NEAR(meter->slider_Green->sizeDelta().y, c.green, 1e-3f);
            EXPECT_EQ(meter->speed, c.step);
            EXPECT_EQ(meter->HandPosition(), 0);
            const eng::Vector3 p = meter->slider_Yellow->localPosition();
            EXPECT_EQ(p.x, 0);
            ASSERT_LE(std::abs(p.y), c.largestOffset + 1e-3f);
            largest = std::max(largest, std::abs(p.y));
            above |= p.y > 0, below |= p.y < 0;
            // The zone never leaves the bar.
            auto [lo, hi] = Edges(meter->slider_Yellow.get());
            EXPECT_GE(lo, 10 - 1e-3f);
            EXPECT_LE(hi, 490 + 1e-3f);
        }
        EXPECT_TRUE(above && below);
        EXPECT_GT(largest, c.largestOffset * 0.9f);
    }
}

TEST_F(Meter, TheForceIsFourteenOnGreenSevenOnYellowAndNothingElsewhereRightUpToTheEdges) {
    for (int tier = 1; tier <= 4; ++tier) {
        SCOPED_TRACE(tier);
        meter->LayOut(tier);
        auto [ylo, yhi] = Edges(meter->slider_Yellow.get());
        auto [glo, ghi] = Edges(meter->slider_Green.get());
        const float e = 0.25f;
        struct Case {
            float y, force;
        };
        for (Case c : {Case{ylo - e, 0}, Case{ylo + e, 7}, Case{glo - e, 7}, Case{glo + e, 14},
                       Case{(glo + ghi) / 2, 14}, Case{ghi - e, 14}, Case{ghi + e, 7}, Case{yhi - e, 7},
                       Case{yhi + e, 0}}) {
            SCOPED_TRACE(c.y);
            EXPECT_EQ(ForceAt(c.y), c.force);
        }
    }
    // Green wins even where it pokes out of yellow.
    meter->slider_Green->SetLocalPosition({0, 200, 0});
    auto [glo, ghi] = Edges(meter->slider_Green.get());
    auto [ylo, yhi] = Edges(meter->slider_Yellow.get());
    ASSERT_GT(glo, yhi);
    EXPECT_EQ(ForceAt((glo + ghi) / 2), 14);
    EXPECT_EQ(ForceAt((yhi + glo) / 2), 0);
    EXPECT_LT(ylo, glo);
}

TEST_F(Meter, TheHandSweepsBetweenTheEndsTurningWithoutAStep) {
    meter->LayOut(3);  // step 7
    std::vector<float> ys;
    for (int i = 0; i < 160; ++i) {
        meter->Step();
        ys.push_back(meter->HandPosition());
    }
    // Up in steps of 7 while below 493, a still step to turn at the top, down while above 7, a still
    // step to turn at the bottom.
    EXPECT_EQ(ys[0], 7);
    EXPECT_EQ(ys[69], 490);
    EXPECT_EQ(ys[70], 497);
    EXPECT_EQ(ys[71], 497);
    EXPECT_EQ(ys[72], 490);
    EXPECT_EQ(ys[141], 7);
    EXPECT_EQ(ys[142], 7);
    EXPECT_EQ(ys[143], 14);
    EXPECT_EQ(meter->hand_Dir, 1);
    for (float y : ys) EXPECT_TRUE(y >= 0 && y <= 500);
}

TEST_F(Meter, ShownItSweepsOnTheRealClockAndStopsWhenHidden) {
    meter->gameObject()->SetActive(false);
    ctx.engine().Tick(1.f / 60);
    meter->gameObject()->SetActive(true);  // laid out for tier 1 (no save): step 5
    for (int i = 0; i < 10; ++i) ctx.engine().Tick(1.f / 60);
    const float moving = meter->HandPosition();
    EXPECT_EQ(moving, 55);  // a step on showing, then one per frame
    meter->gameObject()->SetActive(false);
    for (int i = 0; i < 10; ++i) ctx.engine().Tick(1.f / 60);
    EXPECT_EQ(meter->HandPosition(), moving);
    // The game's time scale does not slow it.
    ctx.time().SetTimeScale(0.1f);
    meter->gameObject()->SetActive(true);
    for (int i = 0; i < 10; ++i) ctx.engine().Tick(1.f / 60);
    EXPECT_EQ(meter->HandPosition(), 55);
}

}  // namespace
