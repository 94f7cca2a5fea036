// The monster album in the whole game: tiles coloured and marked by the stored lock states, pictures
// that arrive through the loader after the album is already up, the opening's timings and the close.
#include "../roster/roster_fixture.h"
#include "collection/album/monster_list_panel.h"
#include "data/config.h"
#include "shell/assets/asset_loader.h"

using namespace cr;

namespace {

// Fixture of the album tests: it reaches through the mediator to the live tiles and to the monster
// table they are drawn from, so a test can change a record and then look at what the tile paints.
struct Album : crtest::RosterGame {
    MonsterListPanelMediator& panel() { return Mediator<MonsterListPanelMediator>(); }
    const std::vector<MonsterInfo>& monsters() { return data().monsterList.list; }
    // The picture and the mark a tile shows, "" while they load.
    static std::string Showing(const eng::Ref<eng::Image>& image) {
        // A disabled image counts as showing nothing even when it already has a sprite name, so a
        // picture is counted only once it is both set and switched on.
        return image->enabled() ? image->sprite : std::string();
    }
    size_t PicturesShown() {
        size_t n = 0;
        for (auto& t : panel().monsterItemHandlers) n += !Showing(t->icon).empty();
        return n;
    }
};

bool Near(eng::Color a, eng::Color b) {
    // Compares with a tolerance because the colours are floats; alpha is left out, so a tile that
    // differs only in transparency still passes.
    return std::abs(a.r - b.r) < 1e-3f && std::abs(a.g - b.g) < 1e-3f && std::abs(a.b - b.b) < 1e-3f;
}

TEST_F(Album, TheAlbumIsUpAtOnceAndItsPicturesArriveAFewAFrameThroughTheLoader) {
    GameFacade::ShowView(ViewName::MonsterListPanel);
    auto& m = panel();
    ASSERT_EQ(m.monsterItemHandlers.size(), monsters().size());
    EXPECT_TRUE(Shown(ViewName::MonsterListPanel));
    // Read before any Wait: the tiles must exist as soon as ShowView returns, but none may have
    // its picture yet.
    EXPECT_EQ(PicturesShown(), 0u) << "no picture is painted inside the opening's frame";
    Wait(1.f / 60);
    EXPECT_GT(PicturesShown(), 0u);
    EXPECT_LT(PicturesShown(), monsters().size());
    Wait(1.5f);
    EXPECT_EQ(ctx.Service<AssetLoader>().pendingCount(), 0u);
    // Tile i is compared with record i, so the tiles have to stay in the order of the table.
    for (size_t i = 0; i < monsters().size(); ++i) {
        const MonsterInfo& info = monsters()[i];
        SCOPED_TRACE(info.name);
        const MonSterItemHandler& t = *m.monsterItemHandlers[i].get();
        EXPECT_EQ(Showing(t.icon), "CardCover/" + info.name);
        EXPECT_EQ(Showing(t.isgn), info.onLock ? "Album/Lock" : "Album/Tick");
        EXPECT_TRUE(Near(t.bk->color(), info.onLock ? Config::lockMonsterBkColor : Config::unLockCharacterBkColor));
        EXPECT_TRUE(
            Near(t.frame->color(), info.onLock ? Config::lockMonsterFrameColor : Config::unLockCharacterFrameColor));
        EXPECT_EQ(t.icon->color() == eng::Color::White(), !info.onLock) << "a locked monster is greyed";
        EXPECT_EQ(t.nameText->text(), info.CNname);
    }
    EXPECT_EQ(host->lastState(), 12);
}

TEST_F(Album, AChangedStoredTableShowsAtTheNextOpening) {
    Open<MonsterListPanelMediator>(ViewName::MonsterListPanel, 5);
    MonsterInfo& locked = data().monsterList.list.back();
    // Without a locked monster at the end of the table, unlocking it would change nothing and the
    // test would prove nothing.
    ASSERT_TRUE(locked.onLock);
    locked.onLock = false;
    // The reference is read again after the second opening, so the tiles have to outlive a close
    // and be repainted, not rebuilt.
    const MonSterItemHandler& tile = *panel().monsterItemHandlers.back().get();
    EXPECT_EQ(Showing(tile.isgn), "Album/Lock") << "the album only shows; it changes at the next opening";
    GameFacade::HideView(ViewName::MonsterListPanel);
    Wait(0.5f);
    Open<MonsterListPanelMediator>(ViewName::MonsterListPanel, 0.1f);
    EXPECT_EQ(Showing(tile.isgn), "Album/Tick");
    EXPECT_TRUE(Near(tile.bk->color(), Config::unLockCharacterBkColor));
    // The 4 includes the monster unlocked above.
    EXPECT_EQ(panel().View()->countText->text(), "已收集 4/33");
}

TEST_F(Album, TheCloseButtonWaitsForAQuarterOfTheTilesAndGivesTheRunBack) {
    GameFacade::ShowView(ViewName::MonsterListPanel);
    auto& v = *panel().View();
    // 0.5 s list, 0.4 s header, then the tiles start; usable after 33 / 4 = 8 of them, 0.8 s later.
    Wait(1.65f);
    // The button is due at 0.5 + 0.4 + 0.8 = 1.7 s; the checks at 1.65 s and 1.75 s bracket that
    // moment, so a change to any of the three timings shows here.
    EXPECT_FALSE(v.turnOffBtn->IsInteractable());
    EXPECT_FALSE(v.scrollList->enabled());
    Wait(0.1f);
    EXPECT_TRUE(v.turnOffBtn->IsInteractable());
    EXPECT_TRUE(v.scrollList->enabled());
    // Set by hand so that InitCompete below can only come from the press.
    gm().gameState = GameState::Pause;
    ASSERT_TRUE(Press(v.turnOffBtn.get()));
    EXPECT_EQ(gm().gameState, GameState::InitCompete);
    Wait(0.35f);
    EXPECT_FALSE(Shown(ViewName::MonsterListPanel));
}

TEST_F(Album, TheGameEndsWhilePicturesAreStillOnTheirWay) {
    GameFacade::ShowView(ViewName::MonsterListPanel);
    Wait(1.f / 60);
    // The test body ends here on purpose: what it exercises is the teardown with requests still
    // queued, and this check makes sure there are some.
    ASSERT_GT(ctx.Service<AssetLoader>().pendingCount(), 0u);
}

TEST_F(Album, TheAlbumClosesMidOpeningWithPicturesOnTheirWay) {
    GameFacade::ShowView(ViewName::MonsterListPanel);
    Wait(1.f / 60);
    GameFacade::HideView(ViewName::MonsterListPanel);
    Wait(0.5f);
    EXPECT_FALSE(Shown(ViewName::MonsterListPanel));
    EXPECT_EQ(ctx.Service<AssetLoader>().pendingCount(), 0u);
    EXPECT_EQ(PicturesShown(), monsters().size()) << "a hidden album's tiles still take their pictures";
}

}  // namespace
