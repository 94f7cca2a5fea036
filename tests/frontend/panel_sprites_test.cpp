// Every picture the panels built here use is one the sprite kit draws: a missing one would show as the
// kit's magenta placeholder in front of the player.
#include <gtest/gtest.h>

#include "../support/game_run.h"
#include "data/config.h"
#include "platform/render/sprite_kit.h"
#include "shell/panels/view_name.h"

using namespace cr;

TEST(PanelSprites, MenuCurrencyStripCoinCounterAndVideoOverlayUseOnlyKnownSprites) {
    cr::test::GameRun run;
    for (const char* panel : {ViewName::CurrencyPanel, ViewName::GemPanel}) GameFacade::ShowView(panel);
    int images = 0;
    run.At("Canvas")->VisitDepthFirst(true, [&](eng::GameObject* g) {
        for (auto* img : g->GetComponents<eng::Image>()) {
            if (img->sprite.empty() || img->sprite.rfind("CardFace/", 0) == 0) continue;
            ++images;
            EXPECT_TRUE(eng::SpriteKit::Knows(img->sprite)) << img->sprite << " at " << g->Path();
        }
        return true;
    });
    EXPECT_GT(images, 40);
    // The boss node shows the coming boss by theme.
    for (const char* boss : Config::bossQueue)
        EXPECT_TRUE(eng::SpriteKit::Knows(std::string("Icons/") + boss)) << boss;
}
