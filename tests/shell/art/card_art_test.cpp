// The game's card art: faces the game registered (name, level marks and stats drawn into the sprite's own
// pixels), plain faces, frames, backs and level signs, painted through the sprite kit.
#include <gtest/gtest.h>

#include <algorithm>

#include "../../support/sprite_coverage.h"
#include "platform/core/core.h"
#include "platform/render/render.h"
#include "shell/art/card_face_registry.h"
#include "shell/art/card_painters.h"

using namespace eng;
using cr::CardFaceInfo;

namespace {

// A context with the card painters installed, as the game's start-up does.
struct ArtContext : Context {
    // Registering in the constructor means a test has the painters as soon as it declares this
    // context, before it asks a kit for a sprite.
    ArtContext() { cr::RegisterCardArt(*this); }
};

// Takes the bare id, while a kit is asked by path: an entry for 101 is what CardFace/101 draws.
void SetCardFace(const std::string& id, CardFaceInfo info) {
    cr::CardFaceRegistry::SetCurrent(id, std::move(info));
}

// Bands of the 256 x 320 face, as image rows from the top.
constexpr int kNameRows[2] = {11, 41}, kStatRows[2] = {244, 300};
constexpr int kMarkRow = 58;

CardFaceInfo Info(std::string name, int level, int hp, int atk, int def) {
    CardFaceInfo i;
    i.name = std::move(name);
    i.level = level;
    i.hp = hp, i.atk = atk, i.def = def;
    i.frameColor = Color(0.3f, 0.72f, 0.38f);
    return i;
}

// Near-white pixels: the name's ink (the band behind it is dark, card backgrounds are never this light).
int WhiteInk(const SpriteImage& s, int row0, int row1, int x0 = 24, int x1 = 232) {
    int n = 0;
    for (int y = row0; y < row1; ++y)
        for (int x = x0; x < x1; ++x) {
            const uint8_t* p = s.Pixel(x, y);
            // All three colours must be high, so gold marks and tinted backgrounds do not count;
            // the comparison adds 1 or 0 to the total.
            n += p[0] > 225 && p[1] > 225 && p[2] > 225 && p[3] > 200;
        }
    return n;
}

// FNV-1a over the four channels of each pixel in the region. The result depends on the order of
// the bytes, so the same ink in another place gives another hash.
uint64_t RegionHash(const SpriteImage& s, int row0, int row1, int x0 = 24, int x1 = 232) {
    uint64_t h = 1469598103934665603ull;
    for (int y = row0; y < row1; ++y)
        for (int x = x0; x < x1; ++x)
            for (int k = 0; k < 4; ++k) h = (h ^ s.Pixel(x, y)[k]) * 1099511628211ull;
    return h;
}

// Separate runs of gold along the row through the marks' centres.
int Marks(const SpriteImage& s) {
    int runs = 0;
    bool in = false;
    for (int x = 24; x < 232; ++x) {  // inside the band, clear of the frame
        const uint8_t* p = s.Pixel(x, kMarkRow);
        bool gold = p[0] > 200 && p[1] > 150 && p[2] < 110 && p[3] > 200;
        // Counts a run at its first gold pixel. Gold at columns 50 to 54 and 60 to 64 adds one at
        // 50 and one at 60, giving 2.
        runs += gold && !in;
        in = gold;
    }
    return runs;
}

TEST(CardFaceTest, RegisteredCardShowsItsNameAndUnregisteredOnesKeepTheirDrawing) {
    std::vector<uint8_t> plain;
    {
        ArtContext before;
        SpriteKit kit;
        // Copied out because the kit and its image end with this block. It is the drawing of 102
        // before any face is registered, the baseline for the comparison below.
        plain = kit.Get("CardFace/102").rgba;
    }
    ArtContext ctx;
    SetCardFace("101", Info("泡泡史莱姆", 1, 88, 11, 2));
    SetCardFace("103", Info("绿皮哥布林", 1, 88, 11, 2));
    SpriteKit kit;
    const SpriteImage& named = kit.Get("CardFace/101");
    const SpriteImage& other = kit.Get("CardFace/103");
    const SpriteImage& unregistered = kit.Get("CardFace/102");
    // An empty log also shows that the font was found, since a missing one leaves a warning when a
    // registered face is drawn.
    EXPECT_TRUE(ctx.log().TakeNew().empty());
    EXPECT_FALSE(named.placeholder);
    EXPECT_GT(WhiteInk(named, kNameRows[0], kNameRows[1]), 60);
    EXPECT_EQ(WhiteInk(unregistered, kNameRows[0], kNameRows[1]), 0);
    // Compared byte for byte, so that entries for 101 and 103 cannot change anything on their
    // neighbour 102.
    EXPECT_EQ(unregistered.rgba, plain);
    EXPECT_NE(RegionHash(named, kNameRows[0], kNameRows[1]), RegionHash(other, kNameRows[0], kNameRows[1]))
        << "different names, different glyphs";
}

TEST(CardFaceTest, LevelGivesOneToFiveMarks) {
    ArtContext ctx;
    SpriteKit kit;
    // The last two cases lie outside the range of levels: 0 is raised to one mark and 9 is cut to
    // five.
    const std::pair<int, int> cases[] = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {0, 1}, {9, 5}};
    for (auto [level, marks] : cases) {
        SCOPED_TRACE(level);
        std::string id = "L" + std::to_string(level);
        SetCardFace(id, Info("怪", level, 1, 1, 1));
        EXPECT_EQ(Marks(kit.Get("CardFace/" + id)), marks);
    }
}

TEST(CardFaceTest, StatsBandShowsEachStat) {
    ArtContext ctx;
    SpriteKit kit;
    // Equal stats give the same band on different cards; a change in any one stat shows.
    SetCardFace("201", Info("甲", 2, 150, 20, 5));
    SetCardFace("202", Info("乙", 3, 150, 20, 5));
    // The two cards differ in name and level, so equal hashes show that neither of these reaches
    // rows 244 to 299.
    uint64_t base = RegionHash(kit.Get("CardFace/201"), kStatRows[0], kStatRows[1]);
    EXPECT_EQ(RegionHash(kit.Get("CardFace/202"), kStatRows[0], kStatRows[1]), base);
    // The first three entries change one stat by 1. The last swaps hp and attack, which a band
    // showing the same numbers without regard to their places would miss.
    const CardFaceInfo changed[] = {Info("甲", 2, 151, 20, 5), Info("甲", 2, 150, 21, 5),
                                    Info("甲", 2, 150, 20, 6), Info("甲", 2, 20, 150, 5)};
    for (size_t i = 0; i < std::size(changed); ++i) {
        SCOPED_TRACE(i);
        // The same id is used in each round, so the loop also needs a changed entry to be redrawn
        // by a kit that already holds the face.
        SetCardFace("203", changed[i]);
        EXPECT_NE(RegionHash(kit.Get("CardFace/203"), kStatRows[0], kStatRows[1]), base);
    }
}

TEST(CardFaceTest, ChangedEntryRedrawsInPlaceAndLaterKitsSeeIt) {
    ArtContext ctx;
    SpriteKit kit;
    SetCardFace("301", Info("火龙", 4, 300, 40, 10));
    const SpriteImage& face = kit.Get("CardFace/301");
    // The id and the pixels are copied because the face is redrawn behind the same reference; read
    // through it later, the old values would be gone.
    const uint64_t firstId = face.id;
    const std::vector<uint8_t> first = face.rgba;
    // The same entry again is no change: nothing is redrawn.
    SetCardFace("301", Info("火龙", 4, 300, 40, 10));
    // Back ends go by the id to know when to upload, so an unchanged id spares them the work.
    EXPECT_EQ(kit.Get("CardFace/301").id, firstId);

    SetCardFace("301", Info("冰龙", 5, 300, 40, 10));
    const SpriteImage& again = kit.Get("CardFace/301");
    EXPECT_EQ(&again, &face) << "references handed out stay valid";
    EXPECT_NE(again.id, firstId) << "back ends must upload it again";
    EXPECT_NE(again.rgba, first);
    EXPECT_EQ(Marks(again), 5);

    // A kit that never drew the first version has to start from the current entry and arrive at
    // the same pixels.
    SpriteKit later;
    EXPECT_EQ(later.Get("CardFace/301").rgba, again.rgba);
    // A frame name tints the frame.
    CardFaceInfo framed = Info("冰龙", 5, 300, 40, 10);
    framed.frame = "CardFrame/Purple";
    SetCardFace("301", framed);
    // Column 2, half-way down the 320 rows, lies on the frame. The first kit was not asked again
    // after the new entry, so its image still holds the untinted frame to compare with.
    EXPECT_NE(std::vector<uint8_t>(later.Get("CardFace/301").Pixel(2, 160),
                                   later.Get("CardFace/301").Pixel(2, 160) + 4),
              std::vector<uint8_t>(again.Pixel(2, 160), again.Pixel(2, 160) + 4));
}

TEST(CardFaceTest, WithoutAFontFacesAreDrawnWithoutTextAndLoggedOnce) {
    ArtContext ctx;
    SpriteKit kit;
    // Set before the first face is asked for, so that nothing has been drawn with the usual font.
    kit.SetFontFile("/nonexistent/no-such-font.ttf");
    SetCardFace("401", Info("泡泡史莱姆", 3, 88, 11, 2));
    SetCardFace("402", Info("蘑菇小精", 2, 107, 10, 3));
    const SpriteImage& a = kit.Get("CardFace/401");
    const SpriteImage& b = kit.Get("CardFace/402");
    auto lines = ctx.log().TakeNew();
    // Two faces were drawn without text, yet there is one line: the warning is not repeated for
    // each face.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, LogLevel::Warning);
    EXPECT_NE(lines[0].text.find("fonts-wqy-microhei"), std::string::npos) << lines[0].text;
    // The name needs glyphs and is missing; the marks are painted without the font, so both faces
    // keep their full count.
    EXPECT_EQ(WhiteInk(a, kNameRows[0], kNameRows[1]), 0);
    EXPECT_EQ(Marks(a), 3);
    EXPECT_EQ(Marks(b), 2);
}

TEST(CardArtTest, CardPathsDrawDistinctVisibleSprites) {
    ArtContext ctx;
    SpriteKit kit;
    const char* paths[] = {"CardFrame/Gold",  "CardBk/CardBk_White", "CardFace/101",
                           "CardFace/524",    "CardSign/Lv1",        "CardSign/Lv5",
                           "Icons/Enemy_sea", "Icons/Enemy_castle",  "Icons/Coin"};
    cr::test::ExpectDistinctVisibleSprites(kit, paths);
    EXPECT_TRUE(ctx.log().TakeNew().empty());
    // More stars for a higher level.
    EXPECT_GT(kit.Get("CardSign/Lv5").width, kit.Get("CardSign/Lv1").width);
}

TEST(CardArtTest, BadCardPathsDrawAPlaceholderAndTheEngineAloneKnowsNoCards) {
    {
        // The block ends this context before the bare one below is made, so its painters are gone
        // by then.
        ArtContext ctx;
        SpriteKit kit;
        // A sign with no number, one below the first level, and two prefixes with no name after
        // them. Unlike a face, which raises level 0 to 1, a sign refuses it.
        for (const char* p : {"CardSign/LvX", "CardSign/Lv0", "CardFace/", "CardFrame/"}) {
            SCOPED_TRACE(p);
            EXPECT_TRUE(kit.Get(p).placeholder);
            EXPECT_FALSE(SpriteKit::Knows(p));
            // TakeNew returns just the lines since the last call, so each path is checked for its
            // own single line. Knows must therefore answer without logging.
            auto lines = ctx.log().TakeNew();
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_NE(lines[0].text.find(p), std::string::npos);
        }
    }
    // Without the game's painters the engine paints no card art.
    Context bare;
    SpriteKit kit;
    for (const char* p :
         {"CardFace/101", "CardFrame/Gold", "CardBk/CardBk_White", "CardSign/Lv1", "Icons/Enemy_sea"}) {
        SCOPED_TRACE(p);
        EXPECT_FALSE(SpriteKit::Knows(p));
        EXPECT_TRUE(kit.Get(p).placeholder);
    }
}

}  // namespace
