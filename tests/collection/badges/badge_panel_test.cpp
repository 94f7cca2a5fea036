// The badge collection in the whole game: tiles follow the saved lock states at every opening, grow in
// one after another before the close button takes presses, wobble for ever, and fold away on close.
#include <gtest/gtest.h>

#include <cmath>

#include "../../support/game_run.h"
#include "collection/badges/badge_panel_mediator.h"
#include "collection/badges/badge_panel_view.h"
#include "shell/panels/view_name.h"

using namespace cr;
using cr::test::GameRun;

namespace {

const std::string kBadgeBtn = "Canvas/0/MenuPanel/BadgeBtn";

struct Badges : GameRun {
    Badges() : GameRun({{"GuideGame", 0}, {"GuideArc1", 0}, {"GuideArc4", 0}, {"GuideFail", 0}}) {}
    BadgePanelMediator& panel() { return Mediator<BadgePanelMediator>(); }
    BadgePanelView& view() { return *panel().View(); }
    BadgeInfo& Record(const std::string& name) {
        for (auto& b : data().badgeList.list)
            if (b.name == name) return b;
        ADD_FAILURE() << "no badge " << name;
        return data().badgeList.list.front();
    }
    void Reopen() {
        GameFacade::HideView(ViewName::BadgePanel);
        Wait(0.4f);
        GameFacade::ShowView(ViewName::BadgePanel);
    }
    // The picture's turn about its vertical axis, in degrees from -180 to 180.
    static float Turn(const BadgeItemHandler& tile) {
        const float y = tile.badege->transform()->localEulerAngles().y;
        return y > 180 ? y - 360 : y;
    }
};

}  // namespace

TEST(BadgePanel, EachTileShowsItsBadgeAsTheSaveHasItAtEveryOpening) {
    Badges run;
    run.Click(kBadgeBtn);
    ASSERT_TRUE(run.Shown(ViewName::BadgePanel));
    const auto& list = run.data().badgeList.list;
    ASSERT_EQ(run.view().badges.size(), list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        SCOPED_TRACE(list[i].name);
        const BadgeItemHandler& tile = *run.view().badges[i].get();
        EXPECT_EQ(tile.gameObject()->name(), list[i].name);
        EXPECT_EQ(tile.locked(), list[i].onLock);
        EXPECT_EQ(tile.badege->activeSelf(), !list[i].onLock);
        EXPECT_EQ(tile.badege->GetComponent<eng::Image>()->sprite, "Badges/" + list[i].name);
    }
    EXPECT_EQ(eng::HostInt(run.host->calls().back().args.at(0)), 6);

    // Earned in the save since: shown at the next opening. A tile whose badge left the table is locked.
    run.Record("FirstWin").onLock = false;
    run.Record("Newcomer").name = "Renamed";
    run.Reopen();
    EXPECT_FALSE(run.view().badges[1]->locked());
    EXPECT_TRUE(run.view().badges[1]->badege->activeSelf());
    EXPECT_TRUE(run.view().badges[0]->locked());
    EXPECT_EQ(run.Text("Canvas/3/BadgePanel/BadgeList/Count"), "已获得 1/12");
}

TEST(BadgePanel, TilesGrowInTurnAndTheCloseButtonTakesPressesOnlyOnceTheLastHasStarted) {
    Badges run;
    run.Click(kBadgeBtn);
    BadgePanelView& v = run.view();
    const size_t n = v.badges.size();
    ASSERT_EQ(n, 12u);
    run.Wait(BadgePanelMediator::kTilesFrom - 0.05f);
    for (auto& tile : v.badges) EXPECT_EQ(tile->transform()->localScale().x, 0);
    EXPECT_NEAR(v.headBk->localScale().x, 2, 0.2f);
    // Tile i grows from 0.1 i s after the first, in 0.5 s; with 12 tiles the close button is usable
    // 1.2 s after the first starts.
    run.Wait(1.2f);
    EXPECT_FALSE(v.turnoffBtn->IsInteractable());
    EXPECT_FALSE(v.scrollList->enabled());
    EXPECT_NEAR(v.badges[6]->transform()->localScale().x, 1, 1e-3f);
    EXPECT_LT(v.badges[7]->transform()->localScale().x, 1);
    EXPECT_GT(v.badges[n - 1]->transform()->localScale().x, 0) << "the last one has started";
    run.Wait(0.1f);
    EXPECT_TRUE(v.turnoffBtn->IsInteractable());
    EXPECT_TRUE(v.scrollList->enabled());
    run.Wait(0.4f);
    EXPECT_NEAR(v.badges[n - 1]->transform()->localScale().x, 1, 1e-3f);
    EXPECT_FALSE(run.panel().Animating());
}

TEST(BadgePanel, EveryPictureWobblesAboutItsVerticalAxisForEverAndThroughEveryOpening) {
    Badges run;
    run.Click(kBadgeBtn);
    const BadgeItemHandler& tile = *run.view().badges[3].get();
    // Every 0.5 s from its creation at the first opening, turning at an even pace.
    for (float expected : {-5.f, 0.f, 5.f, 0.f, -5.f, 0.f}) {
        run.Wait(0.5f);
        EXPECT_NEAR(Badges::Turn(tile), expected, 0.5f);
    }
    run.Wait(0.25f);
    EXPECT_NEAR(Badges::Turn(tile), 2.5f, 0.5f) << "half way to +5, at an even pace";
    run.Reopen();  // the tiles' own tweens stop; the pictures' wobble goes on
    const float before = Badges::Turn(tile);
    run.Wait(0.25f);
    EXPECT_GT(std::abs(Badges::Turn(tile) - before), 1);
    EXPECT_LE(std::abs(Badges::Turn(tile)), 5.1f);
}

TEST(BadgePanel, CloseScrollsBackFoldsTheListAndHandsTheRunnerBackAlsoInTheMiddleOfTheOpening) {
    Badges run;
    run.Click(kBadgeBtn);
    run.Wait(2.5f);
    BadgePanelView& v = run.view();
    v.scrollList->SetVerticalNormalizedPosition(0);
    run.Click(v.turnoffBtn->gameObject()->Path());
    EXPECT_EQ(run.gm().gameState, GameState::InitCompete);
    EXPECT_NEAR(v.scrollList->verticalNormalizedPosition(), 1, 1e-3f);
    run.Wait(0.35f);
    EXPECT_FALSE(run.Shown(ViewName::BadgePanel));
    EXPECT_NEAR(v.badgeList->localScale().y, 0, 1e-3f);

    // Closed while it opens, then opened again: everything grows back from the start.
    run.Click(kBadgeBtn);
    run.Wait(1);
    GameFacade::HideView(ViewName::BadgePanel);
    run.Wait(0.4f);
    EXPECT_FALSE(run.Shown(ViewName::BadgePanel));
    GameFacade::ShowView(ViewName::BadgePanel);
    run.Wait(2.6f);
    EXPECT_TRUE(v.turnoffBtn->IsInteractable());
    for (auto& tile : v.badges) EXPECT_NEAR(tile->transform()->localScale().x, 1, 1e-3f);
}
