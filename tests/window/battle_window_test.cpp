// The battle drawn in a window under Xvfb and judged by its pixels: cards in all three lanes on blue roads,
// the roads turning green or grey with the results, and each of the nine bosses standing tall over the boss
// lane in a look of its own, its three slots filled.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "../support/xvfb_test.h"
#include "layout_check.h"
#include "platform/render/png_io.h"

namespace {

struct Image {
    int w = 0, h = 0;
    std::vector<uint8_t> px;
    const uint8_t* At(int x, int y) const { return &px[(static_cast<size_t>(y) * w + x) * 4]; }
};

struct Box {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    int area() const { return (x1 - x0) * (y1 - y0); }
};

bool Near(const uint8_t* p, int r, int g, int b, int tolerance = 40) {
    return std::abs(p[0] - r) + std::abs(p[1] - g) + std::abs(p[2] - b) <= tolerance;
}

template <class Pred>
int Count(const Image& img, const Box& b, Pred pred) {
    int n = 0;
    for (int y = std::max(b.y0, 0); y < std::min(b.y1, img.h); ++y)
        for (int x = std::max(b.x0, 0); x < std::min(b.x1, img.w); ++x) n += pred(img.At(x, y)) ? 1 : 0;
    return n;
}

class BattleWindow : public crtest::XvfbTest {
protected:
    // Runs the showcase; fills `boxes` from its output and answers its picture.
    Image Show(const std::string& args, std::map<std::string, Box>& boxes) {
        const std::string png = Path("shot.png");
        EXPECT_EQ(RunInWindow("'" BATTLE_SHOWCASE "' '" + png + "' " + args), 0) << Read("err.txt");
        std::istringstream out(Read("out.txt"));
        for (std::string line; std::getline(out, line);) {
            auto j = nlohmann::json::parse(line);
            if (j.contains("labels")) {
                // The battle's labels never cover one another.
                for (const std::string& o : crtest::LabelOverlaps(j)) ADD_FAILURE() << "piled up: " << o;
                continue;
            }
            boxes[j["name"]] = {j["box"][0], j["box"][1], j["box"][2], j["box"][3]};
        }
        Image img;
        std::string error;
        EXPECT_TRUE(eng::ReadPng(png, img.w, img.h, img.px, &error)) << error << Read("err.txt");
        return img;
    }
};

// The lane's road beside the card (a strip along its left side), where only road shows: below it is its
// hit-point bar, above it the stat lines.
Box RoadBeside(const Box& road, const Box& card) {
    return {std::max(road.x0, card.x0 - 14), card.y0 + 6, card.x0 - 3, card.y1 - 6};
}

// Pixels of a card's face: anything but the road blue, the slot white and the deck.
bool CardPixel(const uint8_t* p) {
    return !Near(p, 57, 177, 230, 60) && !(p[0] > 235 && p[1] > 235 && p[2] > 235) &&
           !Near(p, 255, 212, 152, 60);
}

TEST_F(BattleWindow, CardsInAllThreeLanesThenTheRoadsShowTheResults) {
    std::map<std::string, Box> boxes;
    Image img = Show("lanes", boxes);
    ASSERT_EQ(img.w, 540);
    for (const char* lane : {"left", "mid", "right"}) {
        SCOPED_TRACE(lane);
        const Box road = boxes.at(std::string("road_") + lane),
                  card = boxes.at(std::string("player_") + lane);
        const Box enemy = boxes.at(std::string("enemy_") + lane);
        ASSERT_GT(card.area(), 1500);  // a card large enough to read at a glance
        EXPECT_GT(Count(img, card, CardPixel), card.area() * 6 / 10);
        EXPECT_GT(Count(img, enemy, CardPixel), enemy.area() / 2);
        const Box beside = RoadBeside(road, card);
        EXPECT_GT(Count(img, beside, [](const uint8_t* p) { return Near(p, 57, 177, 230, 60); }),
                  beside.area() / 3);
    }
    boxes.clear();
    Image won = Show("won", boxes);
    int green = 0;
    for (const char* lane : {"left", "mid", "right"}) {
        SCOPED_TRACE(lane);
        const Box beside =
            RoadBeside(boxes.at(std::string("road_") + lane), boxes.at(std::string("player_") + lane));
        const int g =
            Count(won, beside, [](const uint8_t* p) { return p[1] > 140 && p[0] < 90 && p[2] < 90; });
        const int grey = Count(won, beside, [](const uint8_t* p) {
            return std::abs(p[0] - p[1]) < 12 && std::abs(p[1] - p[2]) < 12 && p[0] > 90 && p[0] < 170;
        });
        EXPECT_GT(g + grey, beside.area() / 3) << "neither won nor lost";
        EXPECT_EQ(Count(won, beside, [](const uint8_t* p) { return Near(p, 57, 177, 230, 40); }), 0);
        green += g > grey ? 1 : 0;
    }
    EXPECT_GE(green, 1);
}

TEST_F(BattleWindow, EveryBossStandsTallOverTheBossLaneInALookOfItsOwn) {
    std::vector<Image> shots;
    std::vector<Box> bossBoxes;
    for (int theme = 0; theme < 9; ++theme) {
        SCOPED_TRACE("theme " + std::to_string(theme));
        std::map<std::string, Box> boxes;
        shots.push_back(Show("boss " + std::to_string(theme), boxes));
        const Box boss = boxes.at("boss");
        bossBoxes.push_back(boss);
        EXPECT_GT(boss.y1 - boss.y0, 140);  // large: a third of the lane's length on screen
        EXPECT_GT(boss.x1 - boss.x0, 150);
        // The boss's body covers the middle of its box (sky and far decor would show through otherwise).
        const Box core{(boss.x0 * 2 + boss.x1) / 3, (boss.y0 + boss.y1) / 2, (boss.x0 + boss.x1 * 2) / 3,
                       boss.y1 - 10};
        EXPECT_EQ(Count(shots.back(), core, [](const uint8_t* p) { return Near(p, 140, 209, 250, 30); }), 0);
        for (const char* slot : {"slot0", "slot1", "slot2"}) {
            const Box card = boxes.at(slot);
            EXPECT_GT(Count(shots.back(), card, CardPixel), card.area() / 2) << slot;
        }
    }
    // Any two bosses differ over their common box.
    for (int a = 0; a < 9; ++a)
        for (int b = a + 1; b < 9; ++b) {
            const Box& ba = bossBoxes[static_cast<size_t>(a)];
            const Box& bb = bossBoxes[static_cast<size_t>(b)];
            const Box both{std::max(ba.x0, bb.x0), std::max(ba.y0, bb.y0), std::min(ba.x1, bb.x1),
                           std::min(ba.y1, bb.y1)};
            const Image& ia = shots[static_cast<size_t>(a)];
            const Image& ib = shots[static_cast<size_t>(b)];
            int differ = 0;
            for (int y = both.y0; y < both.y1; ++y)
                for (int x = both.x0; x < both.x1; ++x)
                    differ += Near(ia.At(x, y), ib.At(x, y)[0], ib.At(x, y)[1], ib.At(x, y)[2], 60) ? 0 : 1;
            EXPECT_GT(differ, both.area() / 5) << "bosses " << a << " and " << b << " look alike";
        }
}

}  // namespace
