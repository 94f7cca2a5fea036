// The arcade scene played in this process: the pick-up's rhythm and the carry capacity, the pile written
// back at scene end within its bound, the avatar on the joystick against the yard's walls, the grants,
// the zoom steps, a sub-panel freezing the avatar, and the leave button back to the runner.
#include "arcade_fixture.h"
#include "platform/physics/physics.h"
#include "platform/prefs/prefs.h"
#include "shell/panels/game_facade.h"
#include "shell/panels/p_notice.h"

using namespace cr;

namespace {

using Arcade = test::ArcadeGame;

// Runs twice in one process, and the second Enter loads the scene afresh with its own record. The
// pile of 10 is larger than both capacities, so it is the capacity that stops the pick-up: level 0
// carries 3 and leaves 7, level 2 carries 5 and leaves 5.
TEST_F(Arcade, PiecesComeOnePerTickUpToTheCapacityAndStackAQuarterApart) {
    for (int capLv : {0, 2}) {
        SCOPED_TRACE(capLv);
        Enter([capLv](ArcDataModel& arc) {
            arc.oriPointNum = 10;
            arc.playerCapLv = capLv;
        });
        ASSERT_EQ(Manager()->collectpoints.size(), 10u);
        StandOnPile();
        Wait(0.09f);
        EXPECT_EQ(Avatar().CarriedCount(), 0) << "entering waits one full tick";
        // This time starts after the 0.09 s already waited, so the first piece may come up to 0.19
        // s after the avatar was put on the pile.
        const float first = WaitFor([&] { return Avatar().CarriedCount() == 1; }, 1);
        EXPECT_GT(first, 0);
        EXPECT_LT(first, 0.1f) << "the first piece one tick after entering";
        const float second = WaitFor([&] { return Avatar().CarriedCount() == 2; }, 1);
        // WaitFor advances in frames of 1/60 s, so the bounds let through gaps of 6 to 8 frames
        // (0.1 to 0.133 s) and reject 5 frames (0.083 s).
        EXPECT_GE(second, 0.09f);
        EXPECT_LE(second, 0.14f);
        // Far longer than the remaining pieces need at about 0.1 s each, so a count still equal to
        // the capacity means the pick-up has stopped rather than not caught up.
        Wait(2);
        const int cap = 3 + capLv;
        EXPECT_EQ(Avatar().CarriedCount(), cap);
        EXPECT_EQ(Manager()->collectpoints.size(), 10u - static_cast<size_t>(cap));
        eng::Transform* holder = Avatar().objectHolder->transform();
        ASSERT_EQ(holder->childCount(), cap);
        for (int i = 0; i < cap; ++i) EXPECT_NEAR(holder->GetChild(i)->localPosition().y, 0.25f * i, 1e-4f);
    }
}

TEST_F(Arcade, TheSceneEndStoresThePileWithinItsBoundPlusWhatWasCarried) {
    // The bound of 36 applies to what lies on the pile, and the carried pieces are added
    // afterwards. With 40 and 2 carried, 38 lie there, 36 are kept and 2 come on top, giving 38;
    // with 5 and 2 carried it is 3 + 2 = 5.
    const struct {
        int pile, carry, stored;
    } cases[] = {{40, 0, 36}, {40, 2, 38}, {5, 2, 5}, {0, 0, 0}};
    for (auto c : cases) {
        SCOPED_TRACE(c.pile);
        Enter([&](ArcDataModel& arc) { arc.oriPointNum = c.pile; });
        if (c.carry > 0) {
            StandOnPile();
            ASSERT_GE(WaitFor([&] { return Avatar().CarriedCount() == c.carry; }, 2), 0);
            // No frame passes between the count being reached and the avatar leaving. A third
            // piece picked up here would change the expected sum from 36 + 2 to 36 + 3.
            StandAway();
        }
        ctx.scenes().LoadScene("Game");
        Wait(0.2f);
        EXPECT_EQ(data().arcData.oriPointNum, c.stored);
        // The record reaches the store once every part of the arcade has written it back.
        EXPECT_NE(eng::PlayerPrefs::GetString("ArcData").find("\"oriPointNum\":" + std::to_string(c.stored)),
                  std::string::npos);
    }
    // Without a setter the record stays as the last case stored it, so the case with 0 pieces has
    // to remain the last in the table.
    Enter();
    EXPECT_EQ(Manager()->collectpoints.size(), 0u) << "the last visit left an empty pile";
}

TEST_F(Arcade, TheJoystickWalksTheAvatarButNeverOutOfTheYard) {
    Enter();
    const eng::Vector3 start = Avatar().transform()->position();
    // A push this small must not move the avatar at all, hence the exact comparison of positions,
    // yet its strength still reaches the animator.
    Panel().joystick->SetExternalDirection({0.15f, 0});
    Wait(1);
    EXPECT_EQ(Avatar().transform()->position(), start) << "inside the dead zone";
    EXPECT_NEAR(Avatar().playerAni->GetFloat("MoveSpeed"), 0.15f, 0.01f);
    Panel().joystick->SetExternalDirection({1, 0});
    Wait(0.5f);
    EXPECT_NEAR(Avatar().transform()->position().x - start.x, 2.5f, 0.3f) << "5 units a second sideways";
    // Eight seconds at 5 units a second would carry the avatar 40 units sideways, far beyond the
    // limits, so only the walls can keep it inside. Each push starts from where the one before
    // ended.
    for (eng::Vector2 push : {eng::Vector2(1, 0), eng::Vector2(-1, 0), eng::Vector2(0, 1), eng::Vector2(0, -1)}) {
        Panel().joystick->SetExternalDirection(push);
        Wait(8);
        const eng::Vector3 at = Avatar().transform()->position();
        EXPECT_GT(at.x, -9.f);
        EXPECT_LT(at.x, 9.f);
        EXPECT_GT(at.z, -9.f);
        EXPECT_LT(at.z, 15.f);
        EXPECT_NEAR(at.y, 0, 0.1f) << "on the ground";
    }
    Panel().joystick->SetExternalDirection({0, 0});
}

TEST_F(Arcade, ASubPanelFreezesTheAvatarUntilItHasClosed) {
    Enter();
    // The stick stays pushed until the end of the test. That way standing still can only come from
    // the freeze, and walking on afterwards needs no new input.
    Panel().joystick->SetExternalDirection({1, 0});
    Wait(0.5f);
    // No frame runs between this call and the checks, so the freeze has to take effect inside the
    // notification itself.
    GameFacade::Send(PNotice::SHOW_UPGRADE);
    EXPECT_TRUE(Avatar().isShowPanel);
    EXPECT_EQ(Avatar().playerAni->GetFloat("MoveSpeed"), 0) << "the walk stops at once";
    const eng::Vector3 frozen = Avatar().transform()->position();
    Wait(1);
    EXPECT_EQ(Avatar().transform()->position(), frozen);
    ASSERT_TRUE(Panel().upgradePanel.IsOpen());
    ASSERT_TRUE(Press(Panel().upgradePanel.closeBtn.get()));
    Wait(0.3f);
    EXPECT_TRUE(Avatar().isShowPanel) << "released when the closing ends";
    // The closing ends somewhere between 0.3 and 0.7 s after the press; the two waits check the
    // state on either side of it.
    Wait(0.4f);
    EXPECT_FALSE(Panel().upgradePanel.IsOpen());
    EXPECT_FALSE(Avatar().isShowPanel);
    Wait(0.3f);
    EXPECT_GT(Avatar().transform()->position().x, frozen.x);
    Panel().joystick->SetExternalDirection({0, 0});
}

TEST_F(Arcade, GrantsKeepCoinsAtZeroOrAboveAndStoreTheStock) {
    Enter();
    // UpdataCoins adds a difference, so this leaves exactly 3 coins whatever was there. Taking 10
    // would then give -7, which must end as 0.
    data().UpdataCoins(3 - DataManager::GetCoins());
    Avatar().GetCoin(-10);
    EXPECT_EQ(DataManager::GetCoins(), 0);
    const int lv2 = data().arcData.prop_Lv2;
    Avatar().GetProp(2, 4);
    // There is no level 7, so this grant must leave the level-2 stock at lv2 + 4 and not lv2 + 8.
    Avatar().GetProp(7, 4);
    EXPECT_EQ(data().arcData.prop_Lv2, lv2 + 4);
    EXPECT_NE(eng::PlayerPrefs::GetString("ArcData").find("\"prop_Lv2\":" + std::to_string(lv2 + 4)),
              std::string::npos);
    EXPECT_EQ(Panel().propText[1]->text(), std::to_string(lv2 + 4)) << "the panel follows the grant";
    // Starting at the limit makes any added piece show up as a value above it.
    data().arcData.prop_Lv3 = ArcDataModel::kMaxCount;
    Avatar().GetProp(3, 4);
    EXPECT_EQ(data().arcData.prop_Lv3, ArcDataModel::kMaxCount) << "the stock stops at the most a save holds";
    // The video bonus at this level: 200 coins, and the label says so.
    EXPECT_EQ(Panel().coinRewardText->text(), "+200");
    ASSERT_TRUE(Press(Panel().coinReward.get()));
    Wait(0.1f);
    EXPECT_EQ(DataManager::GetCoins(), 200);
    EXPECT_EQ(Panel().coinText->text(), "200");
}

TEST_F(Arcade, FourZoomPressesReturnTheCameraToItsStartingDistance) {
    Enter();
    // The camera needs time to settle behind the avatar; a distance measured while it still moves
    // would be useless as the reference.
    Wait(3);
    auto distance = [&] {
        return glm::length(Avatar().playerCam->transform()->position() - Avatar().transform()->position());
    };
    const float start = distance();
    ASSERT_TRUE(Press(Panel().zoomBtn.get()));
    Wait(3);
    EXPECT_LT(distance(), start - 1);
    // These presses come without a frame between them, so each must advance the zoom step even
    // though the camera has not reached the previous one. Together with the first press they go
    // once round the four steps.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(Press(Panel().zoomBtn.get()));
    Wait(3);
    EXPECT_NEAR(distance(), start, 0.05f);
}

TEST_F(Arcade, TheLeaveButtonSavesAndStartsTheNextRunnerLevel) {
    data().playerData.Lv = 2;
    Enter([](ArcDataModel& arc) { arc.oriPointNum = 4; });
    auto* leave = Panel().passLevelBtn.get();
    ASSERT_TRUE(leave->gameObject()->activeInHierarchy()) << "no arcade tutorial is led yet: the way out shows";
    ASSERT_TRUE(Press(leave));
    EXPECT_FALSE(Shown(ViewName::ArcadeIdlePanel));
    EXPECT_TRUE(Shown(ViewName::TransitionPanel));
    ASSERT_GE(WaitFor([&] { return scene() == "Game" && gm().gameState == GameState::InitCompete; }, 10), 0);
    EXPECT_EQ(DataManager::GetLv(), 2);
    EXPECT_TRUE(Shown(ViewName::MenuPanel));
    // Four pieces lie within the bound and none are carried, so the pile comes back unchanged.
    EXPECT_EQ(data().arcData.oriPointNum, 4);
}

}  // namespace
