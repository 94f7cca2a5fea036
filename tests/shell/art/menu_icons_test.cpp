// The game's pictures on the menu's buttons and the level strip: painted once the game registers them,
// in front of the icons registered before, and unknown to the engine on its own.
#include <gtest/gtest.h>

#include <algorithm>

#include "../../support/sprite_coverage.h"
#include "platform/core/core.h"
#include "platform/render/render.h"
#include "shell/art/card_painters.h"
#include "shell/art/menu_icons.h"

using namespace eng;

namespace {

constexpr const char* kGamePictures[] = {"Icons/Arcade", "Icons/Roster", "Icons/CardFrame", "Icons/Upgrade",
                                         "Icons/Pin"};

TEST(MenuIconsTest, GamePicturesDrawDistinctVisibleSpritesAndEveryOtherIconKeepsItsPainter) {
    Context ctx;
    // In the start-up's order: the card art's "Icons" painter (the bosses) first.
    cr::RegisterCardArt(ctx);
    cr::RegisterMenuIcons(ctx);
    SpriteKit kit;
    std::vector<const char*> paths(std::begin(kGamePictures), std::end(kGamePictures));
    // The bosses' icons of the painter registered before, and the kit's own icons.
    for (const char* other : {"Icons/Enemy_sea", "Icons/Coin", "Icons/Gear", "Icons/Book"})
        paths.push_back(other);
    cr::test::ExpectDistinctVisibleSprites(kit, paths);
    EXPECT_TRUE(ctx.log().TakeNew().empty());
    EXPECT_TRUE(kit.Get("Icons/NoSuchIcon").placeholder) << "a name no painter knows";
}

TEST(MenuIconsTest, TheEngineAloneKnowsNoGamePicture) {
    Context bare;
    SpriteKit kit;
    for (const char* p : kGamePictures) {
        SCOPED_TRACE(p);
        EXPECT_FALSE(SpriteKit::Knows(p));
        EXPECT_TRUE(kit.Get(p).placeholder);
        auto lines = bare.log().TakeNew();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].text.find(p), std::string::npos);
    }
}

}  // namespace
