// The water takes the colour of the level's theme.
#include <gtest/gtest.h>

#include "../runner_fixture.h"
#include "data/config.h"
#include "runner/level/water_handler.h"

namespace cr {
namespace {

using Water = crtest::RunnerFixture;

TEST_F(Water, TakesTheThemeColourWhenTheLevelStarts) {
    ASSERT_GE(D().bossMonsterList.list.size(), 9u);
    for (int lv : {0, 12, 33, 44, 79}) {
        D().playerData.Lv = lv;
        const int theme = CurrentThemeIndex();
        // The theme is the next boss's sort index wrapped at nine, so an index of 11 would give
        // theme 2.
        EXPECT_EQ(theme, DataManager::GetNextBossSortIdx() % 9);
        // Each level gets a fresh white material, so a colour left by the level before cannot
        // satisfy the check.
        auto mat = std::make_shared<eng::Material>(eng::Color::White());
        auto* g = eng::GameObject::Create("Water");
        g->AddComponent<WaterHandler>()->waterMat = mat;
        EXPECT_EQ(mat->GetColor("_Color"), eng::Color::White()) << "nothing changes before the level starts";
        Run(0.05f);
        // The theme indexes oceanColor directly, so that table needs an entry for each theme from
        // 0 to 8.
        EXPECT_EQ(mat->GetColor("_Color"), Config::oceanColor[static_cast<size_t>(theme)]) << "lv " << lv;
    }
}

}  // namespace
}  // namespace cr
