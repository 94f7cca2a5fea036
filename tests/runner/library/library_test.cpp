/*
 * Plays the card library panel inside a running game: the tests click widgets, call the views
 * directly, let time pass, then read panel state, power, card counts and game state. One fixture
 * starts at the main menu; the other builds on it and plays on to a boss battle's preparation,
 * where picks fill the slots. Opening and closing are animated, so a check on a finished panel
 * needs a wait first, while checks made straight after a click pin what must happen at once. Cards
 * owned, copies placed and power left together decide which items can be tapped.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "../../support/game_run.h"
#include "data/data_manager.h"
#include "platform/render/camera.h"
#include "runner/battle/battle_place_handler.h"
#include "runner/battle/boss_lane_handler.h"
#include "runner/cards/card_holder.h"
#include "runner/game_manager.h"
#include "runner/level/level_handler.h"
#include "runner/library/kaku_card_item.h"
#include "runner/library/kaku_panel_view.h"
#include "shell/panels/p_notice.h"
#include "shell/panels/view_name.h"

using namespace cr;
using cr::test::GameRun;

namespace {

// The trailing slash lets a child path be appended directly. The panel's own component is looked
// up with the same path without the slash.
const std::string kPanel = "Canvas/3/KakuPanel/";
const std::string kBack = kPanel + "Content/BackBtn";

// Grid items are found by card id, so 101 gives Canvas/3/KakuPanel/Content/Scroll/Grid/Card_101.
std::string ItemPath(int id) {
    return kPanel + "Content/Scroll/Grid/Card_" + std::to_string(id);
}

// The game waiting in the main menu, past the tutorials that hide the menu's side buttons.
struct LibraryRun : GameRun {
    // Each entry is a guide name with the value 0, handed to GameRun before the body of any
    // derived constructor runs.
    LibraryRun() : GameRun({{"GuideGame", 0}, {"GuideArc1", 0}, {"GuideArc4", 0}, {"GuideFail", 0}}) {}
    GameManager& gm() { return *GameManager::Instance(); }
    DataManager& data() { return DataManager::Instance(); }
    // Throws instead of asserting, because a fatal gtest assertion works only in a function
    // returning void. Callers can therefore dereference the result without a null check.
    KakuCardItem* Item(int id) {
        auto* item = Get<KakuCardItem>(ItemPath(id));
        if (!item) throw std::runtime_error("no card item at " + ItemPath(id));
        return item;
    }
    // A part that does not exist and one that is hidden both give false, and a hidden parent makes
    // its children count as inactive too.
    bool Active(const std::string& part) {
        auto* g = At(kPanel + part);
        return g && g->activeInHierarchy();
    }
    bool Usable(int id) { return Item(id)->button->IsInteractable(); }
    // Opens the library as a boss slot does in battle preparation, with `power` to spend.
    void OpenPicker(int power) {
        // State, ray flag and power are set before the panel is shown, so that it opens in its
        // battle form with the power the test chose.
        gm().gameState = GameState::BattleReadiness;
        gm().disableRays = true;
        data().curPower = power;
        GameFacade::ShowView(ViewName::KakuPanel);
        Wait(0.6f);
    }
    // Brings the card into view and taps it.
    void Tap(int id) {
        // A failed ASSERT here leaves only this helper; the calling test carries on and is still
        // marked as failed.
        ASSERT_TRUE(Get<KakuPanelView>("Canvas/3/KakuPanel")->ScrollTo(id));
        // One frame runs between the scroll and the click, so the click is made after the grid has
        // moved.
        Wait(1.f / 60);
        Click(ItemPath(id));
    }
    // The id must be in the card table, since the lookup's result is dereferenced unchecked.
    int Price(int id) { return data().FindCardInfo(id)->price; }
};

// The first boss level played up to its battle preparation with a collection of three cards.
struct BossRun : LibraryRun {
    BossRun() {
        // Level and collection are set before InitGame, which starts the level over with them. Two
        // copies of 101 and one of 203 are just enough for three boss slots.
        data().GetPlayerData().Lv = 4;
        data().SetCardCount(101, 2);
        data().SetCardCount(203, 1);
        gm().InitGame();
        Wait(3);
        Click("Canvas/0/MenuPanel/StartBtn");
        auto* follower = gm().curLevel->runingHolder.get();
        // Sets the runner 25 units before the end of the road, so the 6 seconds below cover the
        // last stretch and the arrival instead of a whole run.
        follower->SetDistance(follower->spline->length() - 25);
        Wait(6);
    }
    BossLaneHandler* Boss() { return gm().BattlePlace()->BossLane(); }
    // A press and release on a boss slot, through the camera as a finger would.
    void TapSlot(eng::Collider* slot) {
        // The point is computed for a 1080 by 1920 screen and then scaled to the input's real
        // size. On a 540 by 960 screen, (540, 960) becomes (270, 480).
        eng::Vector3 p = eng::Camera::main()->WorldToScreenPoint(slot->transform()->position(), {1080, 1920});
        auto& input = ctx.Service<eng::Input>();
        eng::Vector2 at(p.x * input.screenWidth() / 1080.f, p.y * input.screenHeight() / 1920.f);
        // Both events are queued at the same point before time moves on, which makes a tap and not
        // a drag.
        input.PushPointer(eng::PointerEventType::Down, at);
        input.PushPointer(eng::PointerEventType::Up, at);
        Wait(0.1f);
    }
};

}  // namespace

TEST(KakuPanel, ABossSlotPicksFromTheLibraryAndThreePicksOfferTheFight) {
    BossRun run;
    ASSERT_EQ(run.gm().gameState, GameState::BattleReadiness);
    BossLaneHandler* boss = run.Boss();
    ASSERT_NE(boss, nullptr);
    // The exact cost of the three picks, so the final check for 0 shows that each was paid for
    // once at its own price.
    run.data().curPower = run.Price(101) * 2 + run.Price(203);
    struct Pick {
        eng::Collider* slot;
        int id;
        // Points at the slot's own reference, which is empty when the table is built and is filled
        // by the tap.
        eng::Ref<CardHolder>* holder;
    };
    for (Pick p : {Pick{boss->leftCollider.get(), 101, &boss->leftPlayerCardHolder},
                   Pick{boss->midCollider.get(), 203, &boss->midPlayerCardHolder},
                   Pick{boss->rightCollider.get(), 101, &boss->rightPlayerCardHolder}}) {
        SCOPED_TRACE(p.id);
        run.TapSlot(p.slot);
        run.Wait(0.5f);
        ASSERT_TRUE(run.Shown(ViewName::KakuPanel));
        EXPECT_TRUE(run.gm().disableRays);
        run.Tap(p.id);
        // The card stands in its slot straight after the tap, while the panel still needs the wait
        // below to close.
        ASSERT_TRUE(*p.holder);
        EXPECT_EQ((*p.holder)->cardInfo.id, p.id);
        run.Wait(0.4f);
        EXPECT_FALSE(run.Shown(ViewName::KakuPanel));
        EXPECT_FALSE(run.gm().disableRays);
    }
    EXPECT_EQ(run.data().curPower, 0);
    // Both owned copies of 101 are now placed, one on the left and one on the right.
    EXPECT_EQ(DataManager::GetSelectedCardCount(101), 2);
    auto* fight = run.At("Canvas/1/GameplayPanel/FinishScenePanel/FightButton");
    EXPECT_TRUE(fight->activeInHierarchy()) << "every boss slot holds a card";
}

TEST(KakuPanel, OncePowerPaysForNoItemTheBossIsFoughtWithTheSlotsFilled) {
    BossRun run;
    BossLaneHandler* boss = run.Boss();
    ASSERT_NE(boss, nullptr);
    // The other two slots stay empty, so the fight button can only appear through the rule about
    // power, not through full slots.
    run.data().curPower = run.Price(101) + 5;  // one card of 101, and 5 left that buy nothing
    auto* fight = run.At("Canvas/1/GameplayPanel/FinishScenePanel/FightButton");
    run.TapSlot(boss->leftCollider.get());
    run.Wait(0.5f);
    run.Tap(101);
    run.Wait(0.4f);
    ASSERT_TRUE(boss->leftPlayerCardHolder);
    EXPECT_TRUE(fight->activeInHierarchy()) << "no item the library offers fits the power left";
    // The library still opens on an empty slot, every item disabled, and its back button closes it.
    run.TapSlot(boss->midCollider.get());
    run.Wait(0.5f);
    ASSERT_TRUE(run.Shown(ViewName::KakuPanel));
    // With 5 power left no item may be usable, whether for its price or for want of a copy.
    for (auto& item : run.Get<KakuPanelView>("Canvas/3/KakuPanel")->cards)
        EXPECT_FALSE(item->button->IsInteractable()) << item->id;
    run.Click(kBack);
    run.Wait(0.4f);
    EXPECT_FALSE(run.Shown(ViewName::KakuPanel));
    EXPECT_FALSE(run.gm().disableRays);
    ASSERT_TRUE(fight->activeInHierarchy());
    run.Click("Canvas/1/GameplayPanel/FinishScenePanel/FightButton");
    run.Wait(6);
    // The battle may go either way, so the test ties the panel to the result: Over must come with
    // the success panel, BattleOver with the fail panel.
    const bool won = run.gm().gameState == GameState::Over;
    EXPECT_TRUE(won || run.gm().gameState == GameState::BattleOver);
    EXPECT_TRUE(run.Shown(won ? ViewName::FinishSuccessPanel : ViewName::FinishFailPanel));
}

TEST(KakuPanel, FromTheMenuItBrowsesTheCollectionAndClosingResumesTheMenu) {
    LibraryRun run;
    run.data().SetCardCount(101, 2);
    run.Click("Canvas/0/MenuPanel/LeftButtons/KakuBtn");
    // Checked before any wait: the pause comes with the click, not with the end of the opening
    // animation.
    EXPECT_EQ(run.gm().gameState, GameState::Pause);
    run.Wait(0.6f);
    ASSERT_TRUE(run.Shown(ViewName::KakuPanel));
    EXPECT_FALSE(run.Active("Content/Power"));
    EXPECT_EQ(run.Get<eng::Image>(kPanel + "Mask")->color().a, 0.5f);
    EXPECT_EQ(run.At(kPanel + "Content")->transform()->localScale().y, 1);
    // Goes through the host calls recorded by the run and counts changeState with first argument
    // 14; opening the library must add exactly one.
    int hostStates = 0;
    for (auto& call : run.host->calls())
        if (call.method == "changeState" && eng::HostInt(call.args.at(0)) == 14) ++hostStates;
    EXPECT_EQ(hostStates, 1);
    // Every card of the table is listed; owned ones can be tapped, the others are greyed out.
    size_t cards = 0;
    // The table groups cards by level, so the expected item count is the sum over its groups.
    for (auto& level : run.data().cardList.list) cards += level.cards.size();
    EXPECT_EQ(run.Get<KakuPanelView>("Canvas/3/KakuPanel")->cards.size(), cards);
    EXPECT_TRUE(run.Usable(101));
    EXPECT_FALSE(run.Active("Content/Scroll/Grid/Card_101/Mask"));
    EXPECT_FALSE(run.Usable(102));
    EXPECT_TRUE(run.Active("Content/Scroll/Grid/Card_102/Mask"));
    // No per-battle counts or prices while browsing; the owned count instead.
    EXPECT_FALSE(run.Active("Content/Scroll/Grid/Card_101/InfoObj"));
    EXPECT_FALSE(run.Active("Content/Scroll/Grid/Card_101/Price"));
    EXPECT_EQ(run.Text(ItemPath(101) + "/Owned/OwnedValue"), "x2");
    // The back button only starts the close. Panel and pause both outlast the click, and the menu
    // state returns once the wait has let the panel fold away.
    run.Click(kBack);
    EXPECT_EQ(run.gm().gameState, GameState::Pause) << "the state changes when the panel has folded away";
    EXPECT_TRUE(run.Shown(ViewName::KakuPanel));
    run.Wait(0.4f);
    EXPECT_FALSE(run.Shown(ViewName::KakuPanel));
    EXPECT_EQ(run.gm().gameState, GameState::InitCompete);
}

TEST(KakuPanel, TappingAnOwnedCardOpensItsDetailAndTheCloseAreaPutsItBack) {
    LibraryRun run;
    run.data().SetCardCount(203, 3);
    run.Click("Canvas/0/MenuPanel/LeftButtons/KakuBtn");
    run.Wait(0.6f);
    run.Tap(203);
    ASSERT_TRUE(run.Active("Detail"));
    // The tips come later than the detail view itself: hidden right after the tap, shown 0.3
    // seconds on.
    EXPECT_FALSE(run.Active("Detail/Obj_Tips"));
    run.Wait(0.3f);
    EXPECT_TRUE(run.Active("Detail/Obj_Tips"));
    EXPECT_TRUE(run.Active("Detail/Obj_BottomText"));
    const CardInfo& info = *run.data().FindCardInfo(203);
    EXPECT_EQ(run.Text(kPanel + "Detail/Detail_Name"), info.name);
    EXPECT_EQ(run.Text(kPanel + "Detail/Detail_Count"), "拥有：3");
    EXPECT_EQ(run.Text(kPanel + "Detail/Stats/Detail_Info1"), "生命:" + std::to_string(info.hp));
    EXPECT_EQ(run.Text(kPanel + "Detail/Stats/Detail_Info2"), "攻击:" + std::to_string(info.atk));
    EXPECT_EQ(run.Text(kPanel + "Detail/Stats/Detail_Info3"), "防御:" + std::to_string(info.def));
    // The same detail card is kept across the close, so its scale and place can still be read once
    // the view is hidden.
    eng::Transform* card = run.At(kPanel + "Detail/Detail_Card")->transform();
    EXPECT_NEAR(card->localScale().x, 1, 1e-3);
    run.Click(kPanel + "Detail");
    run.Wait(0.25f);
    EXPECT_FALSE(run.Active("Detail"));
    // The card shrinks from full size to 0.37 and ends within one unit of the grid item it was
    // opened from.
    EXPECT_NEAR(card->localScale().x, 0.37f, 1e-3);
    EXPECT_NEAR(glm::distance(card->position(), run.Item(203)->transform()->position()), 0, 1);
}

TEST(KakuPanel, InBattleACardCountsItsPlacedCopiesAndIsDisabledWhenNoneIsLeft) {
    LibraryRun run;
    const int price = run.Price(101);
    run.data().SetCardCount(101, 2);
    // One of the two owned copies is already placed, so the item must show 2 - 1 = 1 and still be
    // usable.
    run.data().AddSelectedCard(101, 1);
    run.OpenPicker(price * 3);
    EXPECT_TRUE(run.Active("Content/Power"));
    EXPECT_EQ(run.Text(kPanel + "Content/Power/PowerText"), std::to_string(price * 3));
    EXPECT_EQ(run.Text(ItemPath(101) + "/InfoObj/CountValue"), "1");
    EXPECT_TRUE(run.Active("Content/Scroll/Grid/Card_101/InfoObj"));
    EXPECT_FALSE(run.Active("Content/Scroll/Grid/Card_101/Owned"));
    EXPECT_TRUE(run.Usable(101));
    run.Tap(101);
    EXPECT_EQ(DataManager::GetSelectedCardCount(101), 2);
    // Only the new pick is charged: 3 prices less 1 leaves 2. The copy placed beforehand through
    // AddSelectedCard cost nothing.
    EXPECT_EQ(run.data().curPower, price * 2);
    EXPECT_TRUE(run.gm().disableRays) << "battle input stays off until the panel has gone";
    run.Wait(0.4f);
    EXPECT_FALSE(run.Shown(ViewName::KakuPanel));
    EXPECT_FALSE(run.gm().disableRays);
    // Two prices' worth of power is left, so the item is now disabled for lack of copies (2 - 2 =
    // 0) and not for its price.
    run.OpenPicker(run.data().curPower);
    EXPECT_EQ(run.Text(ItemPath(101) + "/InfoObj/CountValue"), "0");
    EXPECT_FALSE(run.Usable(101));
}

TEST(KakuPanel, APickNeedsPowerUpToThePriceAndMayUseItAll) {
    struct Case {
        int powerOverPrice;
        bool usable;
    };
    // Power equal to the price is enough and leaves 0, one less is refused, and 5 more leaves 5.
    // Each case builds its own run, so no pick carries over to the next.
    for (Case c : {Case{0, true}, Case{-1, false}, Case{5, true}}) {
        SCOPED_TRACE(c.powerOverPrice);
        LibraryRun run;
        const int price = run.Price(305);
        run.data().SetCardCount(305, 1);
        run.OpenPicker(price + c.powerOverPrice);
        ASSERT_EQ(run.Usable(305), c.usable);
        if (!c.usable) continue;
        run.Tap(305);
        EXPECT_EQ(run.data().curPower, c.powerOverPrice);
    }
}

TEST(KakuPanel, ASecondTapAfterAPickIsBlocked) {
    LibraryRun run;
    run.data().SetCardCount(101, 1);
    run.data().SetCardCount(102, 1);
    // Pays for both cards with 10 to spare, and each is owned once, so neither power nor count can
    // be what stops the second pick.
    const int start = run.Price(101) + run.Price(102) + 10;
    run.OpenPicker(start);
    run.Tap(101);
    EXPECT_TRUE(run.Active("Masked"));
    run.Click(ItemPath(102));
    // Calls the handler directly, so the item must refuse by itself without relying on the overlay
    // that catches clicks.
    run.Item(102)->OnClick();  // even straight past the blocker
    EXPECT_EQ(DataManager::GetSelectedCardCount(102), 0);
    EXPECT_EQ(run.data().curPower, start - run.Price(101));
}

TEST(KakuPanel, RestrictedCardsAppearOnlyWithTheRewardFlag) {
    LibraryRun run;
    int restricted = 0;
    // Takes the first flagged card in the table; once an id is found, later ones do not replace
    // it.
    for (auto& level : run.data().cardList.list)
        for (auto& c : level.cards)
            if (c.kgShow && !restricted) restricted = c.id;
    ASSERT_NE(restricted, 0);
    run.data().kgState = false;
    GameFacade::ShowView(ViewName::KakuPanel);
    run.Wait(0.6f);
    // Reads the item's own flag, so a hidden parent cannot pass for the item being switched off.
    EXPECT_FALSE(run.At(ItemPath(restricted))->activeSelf());
    run.data().kgState = true;
    GameFacade::Send(PNotice::UPDATE_PLAYER_INFO);
    // No wait stands between the notice and the check, so the open panel must refresh within the
    // send.
    EXPECT_TRUE(run.At(ItemPath(restricted))->activeSelf());
}

TEST(KakuPanel, UpdatePlayerInfoRefreshesTheCounts) {
    LibraryRun run;
    GameFacade::ShowView(ViewName::KakuPanel);
    run.Wait(0.6f);
    // Card 404 has not been given to the player yet, so its item starts disabled.
    EXPECT_FALSE(run.Usable(404));
    run.data().SetCardCount(404, 1);
    GameFacade::Send(PNotice::UPDATE_PLAYER_INFO);
    EXPECT_TRUE(run.Usable(404));
    EXPECT_EQ(run.Item(404)->count, 1);
}

TEST(KakuPanel, ShowingItAgainWhileItFoldsAwayKeepsItOpen) {
    LibraryRun run;
    run.Click("Canvas/0/MenuPanel/LeftButtons/KakuBtn");
    run.Wait(0.2f);
    run.Click(kBack);  // mid-opening
    run.Wait(0.1f);
    GameFacade::ShowView(ViewName::KakuPanel);  // mid-closing
    // One second is longer than a close takes, so a close still running behind the new opening
    // would have hidden the panel by now.
    run.Wait(1);
    EXPECT_TRUE(run.Shown(ViewName::KakuPanel));
    EXPECT_EQ(run.At(kPanel + "Content")->transform()->localScale().y, 1);
    EXPECT_EQ(run.gm().gameState, GameState::Pause) << "the abandoned close ran none of its work";
}

TEST(KakuPanel, TwoClosesInARowRunBothCallbacksOnce) {
    LibraryRun run;
    GameFacade::ShowView(ViewName::KakuPanel);
    run.Wait(0.6f);
    // The callbacks capture these counters by reference, so they must outlive the waits below.
    int first = 0, second = 0;
    GameFacade::HideView(ViewName::KakuPanel, [&] { ++first; });
    run.Wait(0.1f);
    // Comes 0.1 seconds into the first close. The second request must neither drop the first
    // callback nor make it run twice.
    GameFacade::HideView(ViewName::KakuPanel, [&] { ++second; });
    run.Wait(0.5f);
    EXPECT_FALSE(run.Shown(ViewName::KakuPanel));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST(KakuPanel, ASceneReloadOrTheEndOfTheRunWithThePanelAnimatingIsClean) {
    for (bool reload : {true, false}) {
        SCOPED_TRACE(reload);
        LibraryRun run;
        run.data().SetCardCount(101, 1);
        run.Click("Canvas/0/MenuPanel/LeftButtons/KakuBtn");
        run.Wait(0.6f);
        run.Tap(101);  // the detail view opening
        run.Get<KakuPanelView>("Canvas/3/KakuPanel")->Hide_Detail();
        GameFacade::HideView(ViewName::KakuPanel);  // and the panel folding away
        run.Wait(0.1f);
        // Leaves the loop body and destroys the run while both animations are pending; getting
        // through that teardown is what this case tests.
        if (!reload) continue;  // the context goes with the close half done
        run.gm().InitGame();
        run.Wait(3);
        EXPECT_FALSE(run.Shown(ViewName::KakuPanel));
        GameFacade::ShowView(ViewName::KakuPanel);
        run.Wait(0.6f);
        EXPECT_TRUE(run.Shown(ViewName::KakuPanel));
        // The detail view was interrupted before the reload and must not reappear with the newly
        // opened panel.
        EXPECT_FALSE(run.Active("Detail"));
    }
}
