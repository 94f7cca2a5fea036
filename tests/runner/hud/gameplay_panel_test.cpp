/*
 * Starts whole runs through GameRun, then drives the panel under Canvas/1/GameplayPanel with
 * notices, bus events and clicks, and checks which of its parts are active and what they show.
 * HudRun opens the run from the menu and stops the runner, so a test itself sets the game state it
 * needs. Battle tests send SHOW_FIGHTPANEL first and SHOW_FIGHTBTN after it, because preparing the
 * battle leaves the fight buttons hidden. Timed effects are checked by waiting to either side of
 * the moment at which they change. The last test leaves the panel aside and asks the icon painter
 * for portraits.
 */
#include <gtest/gtest.h>

#include "../../support/game_run.h"
#include "data/data_manager.h"
#include "platform/render/sprite_kit.h"
#include "platform/render/sprite_painters.h"
#include "runner/game_manager.h"
#include "runner/level/level_handler.h"
#include "services/guide/guide_manager.h"
#include "shell/bus/event_manager.h"
#include "shell/bus/event_name.h"
#include "shell/panels/p_notice.h"
#include "shell/panels/view_name.h"

using namespace cr;
using cr::test::GameRun;

namespace {

// The trailing slash lets a part's path be appended directly. The two button paths below are built
// from this string, so it has to be defined before them.
const std::string kHud = "Canvas/1/GameplayPanel/";
const std::string kFight = kHud + "FinishScenePanel/FightButton";
const std::string kUpgrade = kHud + "FinishScenePanel/UpdateAndFightBtn";

// A run started from the menu at level index `lv` with `keys` keys, past the tutorials that are not
// under test; the runner stands still so the road adds nothing.
struct HudRun : GameRun {
    // The guide values switch the tutorials, 0 meaning done; only the boss tutorial stays on by
    // default. The save is glued together as JSON, so lv 4 with no keys gives {"Lv":4,"keys":0}.
    // The index counts from zero: 0 is the level shown as number 1.
    explicit HudRun(int lv, int keys = 0, int bossGuide = 1)
        : GameRun({{"GuideGame", 0},
                   {"GuideArc1", 0},
                   {"GuideArc4", 0},
                   {"GuideFail", 0},
                   {"GuideBoss", bossGuide}},
                  R"({"Lv":)" + std::to_string(lv) + R"(,"keys":)" + std::to_string(keys) + "}") {
        Click("Canvas/0/MenuPanel/StartBtn");
        if (auto* level = GameManager::Instance()->curLevel.get()) level->runingHolder->IsRunning = false;
    }
    // A part that is not found counts as inactive, so a negative check alone does not prove that
    // its path is right. Using activeInHierarchy means that a part under a hidden parent is
    // inactive too.
    bool Active(const std::string& part) {
        auto* g = At(kHud + part);
        return g && g->activeInHierarchy();
    }
    // The new count is stored before the event goes out, since it is the number the counter has to
    // show when the key lands. The argument is the total now held, not the number of keys gained.
    void Key(int keysNow) {
        DataManager::Instance().playerData.keys = keysNow;
        EventManager::Instance().EventTrigger<eng::Vector3>(EventName::GetKey, eng::Vector3(0, 1, 5));
    }
    // For events that carry no argument; GetKey carries a position and goes through Key instead.
    void Raise(const char* event) { EventManager::Instance().EventTrigger(event); }
    std::string KeyText() { return Text(kHud + "KeyRoot/KeyText"); }
};

}  // namespace

// The level text is the index plus one, so index 9 reads as level 10, and the key text is the
// count held out of 4.
TEST(GameplayPanel, ShowsTheLevelNumberTheKeysAndThePortraits) {
    struct Case {
        int lv, keys;
        const char* level;
        const char* keyText;
    };
    for (Case c : {Case{0, 0, "第1关", "0/4"}, Case{9, 3, "第10关", "3/4"}}) {
        SCOPED_TRACE(c.level);
        HudRun run(c.lv, c.keys);
        ASSERT_TRUE(run.Shown(ViewName::GameplayPanel));
        EXPECT_EQ(run.Text(kHud + "LevelRoot/Pill/Title/LevelText"), c.level);
        EXPECT_EQ(run.KeyText(), c.keyText);
        EXPECT_EQ(run.Get<eng::Image>(kHud + "LevelRoot/PlayerIconFrame/PlayerIcon")->sprite,
                  "Icons/Default");
        EXPECT_EQ(run.Get<eng::Image>(kHud + "LevelRoot/EnemyIconFrame/EnemyIcon")->sprite,
                  "Icons/" + DataManager::GetCurBoss());
        EXPECT_TRUE(run.Active("LevelRoot"));
        // Three keys are held in the second case, yet the counter stays hidden: only a pickup
        // brings it up.
        for (const char* hidden : {"KeyRoot", "FlyKey", "FinishScenePanel", "Guided_1", "Guided_2"})
            EXPECT_FALSE(run.Active(hidden)) << hidden;
        // The host must hear of state 2 exactly once per start. Other states are not counted, and
        // the argument is read only after the method name has matched.
        int hudStates = 0;
        for (auto& call : run.host->calls())
            if (call.method == "changeState" && eng::HostInt(call.args.at(0)) == 2) ++hudStates;
        EXPECT_EQ(hudStates, 1);
    }
}

TEST(GameplayPanel, TheRunningTutorialShowsItsMarker) {
    // HudRun would switch GuideGame off, so this test uses GameRun directly and shows the panel
    // itself.
    GameRun run({{"GuideGame", 1}, {"GuideIndex", 1}});
    GameFacade::ShowView(ViewName::GameplayPanel);
    run.Wait(0.1f);
    EXPECT_TRUE(run.At(kHud + "Guided_1")->activeInHierarchy());
    GameFacade::Send(PNotice::SHOW_FIGHTPANEL);
    EXPECT_FALSE(run.At(kHud + "Guided_1")->activeInHierarchy()) << "the battle has hints of its own";
}

// The flight takes between 1 and 2.05 seconds: the old count still stands at the first mark and
// the new one is up at the second. The counter then lingers, and is gone 2.6 seconds after the
// pickup.
TEST(GameplayPanel, APickedUpKeyFliesIntoTheCounter) {
    HudRun run(1, 0);
    run.Key(1);
    eng::Transform* key = run.At(kHud + "FlyKey")->transform();
    EXPECT_TRUE(run.Active("KeyRoot"));
    EXPECT_TRUE(run.Active("FlyKey"));
    // The key starts at double size.
    EXPECT_EQ(key->localScale().x, 2);
    run.Wait(1);
    EXPECT_EQ(run.KeyText(), "0/4") << "the counter changes when the key lands";
    run.Wait(1.05f);
    EXPECT_EQ(run.KeyText(), "1/4");
    EXPECT_FALSE(run.Active("FlyKey"));
    EXPECT_NEAR(glm::distance(key->position(), run.At(kHud + "KeyRoot/KeyIcon")->transform()->position()), 0,
                1);
    EXPECT_TRUE(run.Active("KeyRoot"));
    run.Wait(0.55f);
    EXPECT_FALSE(run.Active("KeyRoot"));
}

// Each wait is measured against both pickups. The second comes at 1 second, so the 1.6 seconds
// after it end 2.6 seconds after the first, when an uncut first flight would have landed and
// hidden the counter.
TEST(GameplayPanel, ASecondKeyCutsTheFirstFlightShortAndTheCounterEndsAtTheNewCount) {
    HudRun run(1, 0);
    run.Key(1);
    run.Wait(1);
    run.Key(2);
    // Past the end of the first flight and its half-second linger: nothing of it may still run.
    run.Wait(1.6f);
    // A count of 1/4 here would mean that the first key had landed after all.
    EXPECT_EQ(run.KeyText(), "0/4");
    EXPECT_TRUE(run.Active("KeyRoot"));
    EXPECT_TRUE(run.Active("FlyKey"));
    run.Wait(0.5f);
    // This is 2.1 seconds after the second pickup. The counter jumps from 0 to 2, because it shows
    // the stored total instead of adding one for each landing.
    EXPECT_EQ(run.KeyText(), "2/4");
    run.Wait(0.6f);
    EXPECT_FALSE(run.Active("KeyRoot"));
}

TEST(GameplayPanel, TheFirstBattleShowsTheDragHintUntilTheFirstLift) {
    HudRun run(0);
    GameFacade::Send(PNotice::SHOW_FIGHTPANEL);
    EXPECT_TRUE(run.Active("FinishScenePanel"));
    EXPECT_TRUE(run.Active("FinishScenePanel/TutorialTip"));
    EXPECT_TRUE(run.Active("FinishScenePanel/Hand"));
    EXPECT_EQ(run.Text(kHud + "FinishScenePanel/TutorialTip/Text"), "拖动卡片放入卡槽，开始战斗");
    run.Raise(EventName::StartDragCard);
    EXPECT_FALSE(run.Active("FinishScenePanel/TutorialTip"));
    EXPECT_FALSE(run.Active("FinishScenePanel/Hand"));
    // The lift must also end the subscription, or later drags would go on calling the panel.
    EXPECT_EQ(EventManager::Instance().ListenerCount(EventManager::KeyOf<>(EventName::StartDragCard)), 0u);
    // A revive prepares the battle again: the hint comes back and still goes with one lift.
    GameFacade::Send(PNotice::SHOW_FIGHTPANEL);
    // The second notice comes with no lift in between. If it added a second listener beside the
    // first, the count after the single lift below would not be 0.
    GameFacade::Send(PNotice::SHOW_FIGHTPANEL);
    EXPECT_TRUE(run.Active("FinishScenePanel/TutorialTip"));
    run.Raise(EventName::StartDragCard);
    EXPECT_FALSE(run.Active("FinishScenePanel/TutorialTip"));
    EXPECT_EQ(EventManager::Instance().ListenerCount(EventManager::KeyOf<>(EventName::StartDragCard)), 0u);
}

TEST(GameplayPanel, OtherLevelsPrepareTheBattleWithoutHints) {
    HudRun run(6);
    GameFacade::Send(PNotice::SHOW_FIGHTPANEL);
    EXPECT_TRUE(run.Active("FinishScenePanel"));
    EXPECT_FALSE(run.Active("FinishScenePanel/TutorialTip"));
    EXPECT_FALSE(run.Active("Guided_2"));
    // The battle title pops in, then makes way for the battle place.
    EXPECT_TRUE(run.Active("FinishScenePanel/Banner"));
    // After 1 second the title has reached full size, and after 2.4 seconds it is gone while the
    // panel around it stays.
    run.Wait(1);
    EXPECT_NEAR(run.At(kHud + "FinishScenePanel/Banner")->transform()->localScale().x, 1, 1e-3);
    run.Wait(1.4f);
    EXPECT_FALSE(run.Active("FinishScenePanel/Banner"));
    EXPECT_TRUE(run.Active("FinishScenePanel"));
}

// Level index 4 with the boss tutorial still open brings up the slot hint in place of the drag
// hint.
TEST(GameplayPanel, TheFirstBossBattleShowsTheSlotHintUntilTheSlotIsPicked) {
    HudRun run(4);
    // Without this premise the hint could be missing for another reason than the one tested.
    ASSERT_TRUE(GuideManager::Instance()->guide_Boss);
    GameFacade::Send(PNotice::SHOW_FIGHTPANEL);
    EXPECT_TRUE(run.Active("Guided_2"));
    EXPECT_FALSE(run.Active("FinishScenePanel/TutorialTip"));
    // Raised by hand in place of a real pick in the slot.
    run.Raise(EventName::BossGuideCompleted);
    EXPECT_FALSE(run.Active("Guided_2"));
    EXPECT_FALSE(GuideManager::Instance()->guide_Boss);
    // The default of 1 matters: a missing entry would read as 1 and fail, so the test passes only
    // if 0 was really stored.
    EXPECT_EQ(eng::PlayerPrefs::GetInt("GuideBoss", 1), 0);
    EXPECT_EQ(EventManager::Instance().ListenerCount(EventManager::KeyOf<>(EventName::BossGuideCompleted)),
              0u);
}

// The same level as in the test before, with the stored flag at 0, so the flag alone makes the
// difference.
TEST(GameplayPanel, ADoneBossTutorialShowsNoSlotHint) {
    HudRun run(4, 0, 0);
    GameFacade::Send(PNotice::SHOW_FIGHTPANEL);
    EXPECT_FALSE(run.Active("Guided_2"));
}

TEST(GameplayPanel, TheFightButtonFollowsTheSlotsAndStartsTheFight) {
    HudRun run(1);
    auto& gm = *GameManager::Instance();
    // The runner never reaches the battle by itself here, so the state is set by hand.
    gm.gameState = GameState::BattleReadiness;
    GameFacade::Send(PNotice::SHOW_FIGHTPANEL);
    EXPECT_FALSE(run.Active("FinishScenePanel/FightButton"));
    EXPECT_FALSE(run.Active("FinishScenePanel/UpdateAndFightBtn"));
    GameFacade::Send(PNotice::SHOW_FIGHTBTN);
    EXPECT_TRUE(run.Active("FinishScenePanel/FightButton"));
    EXPECT_TRUE(run.Active("FinishScenePanel/UpdateAndFightBtn"));
    GameFacade::Send(PNotice::HIDE_FIGHTBTN);
    EXPECT_FALSE(run.Active("FinishScenePanel/FightButton"));
    EXPECT_FALSE(run.Active("FinishScenePanel/UpdateAndFightBtn"));
    // The buttons were hidden just above and must be back before one is clicked.
    GameFacade::Send(PNotice::SHOW_FIGHTBTN);
    run.Click(kFight);
    EXPECT_EQ(gm.gameState, GameState::Battle);
    EXPECT_FALSE(run.Active("FinishScenePanel/FightButton"));
    EXPECT_FALSE(run.Active("FinishScenePanel/UpdateAndFightBtn"));
}

// Forty frames cover about 0.67 seconds, enough to meet both ends of the swing between 0.9 and 1.
// The tolerance of 0.02 allows for frames that fall beside the turning points.
TEST(GameplayPanel, TheFightButtonBreathes) {
    HudRun run(1);
    GameFacade::Send(PNotice::SHOW_FIGHTPANEL);
    GameFacade::Send(PNotice::SHOW_FIGHTBTN);
    eng::Transform* button = run.At(kFight)->transform();
    float low = 1, high = 0;
    for (int i = 0; i < 40; ++i) {
        run.Wait(1.f / 60);
        low = std::min(low, button->localScale().x), high = std::max(high, button->localScale().x);
    }
    EXPECT_NEAR(low, 0.9f, 0.02f);
    EXPECT_NEAR(high, 1, 0.02f);
}

TEST(GameplayPanel, TheUpgradeAndFightControlFightsOnlyWhenTheVideoIsWatched) {
    // A closed video runs no callback: the controls must stay, or the battle cannot be fought at all.
    enum class Answer { Closed, Watched, ClosedThenStrayReward };
    for (Answer answer : {Answer::Closed, Answer::Watched, Answer::ClosedThenStrayReward}) {
        SCOPED_TRACE(static_cast<int>(answer));
        HudRun run(1);
        auto& gm = *GameManager::Instance();
        gm.gameState = GameState::BattleReadiness;
        GameFacade::Send(PNotice::SHOW_FIGHTPANEL);
        GameFacade::Send(PNotice::SHOW_FIGHTBTN);
        // Drops the calls made during the start, so the count below belongs to this click alone.
        run.host->ClearCalls();
        run.Click(kUpgrade);
        EXPECT_EQ(run.host->CallCount("openVideo"), 1);
        EXPECT_EQ(gm.gameState, GameState::BattleReadiness) << "no fight before the reward";
        run.Wait(1);
        if (answer == Answer::Watched) {
            // The reward message from the host, not the click, is what starts the fight.
            run.host->Deliver("RewardSuccess");
            EXPECT_EQ(gm.gameState, GameState::Battle);
            EXPECT_FALSE(run.Active("FinishScenePanel/FightButton"));
            EXPECT_FALSE(run.Active("FinishScenePanel/UpdateAndFightBtn"));
            // Waits up to 10 seconds in steps of 0.1 and stops as soon as the battle is over, so a
            // fight that hangs fails the test instead of blocking it.
            for (int i = 0; i < 100 && gm.gameState == GameState::Battle; ++i) run.Wait(0.1f);
            EXPECT_NE(gm.gameState, GameState::Battle) << "the rewarded fight is fought to its end";
            continue;
        }
        EXPECT_TRUE(run.Active("FinishScenePanel/FightButton"));
        EXPECT_TRUE(run.Active("FinishScenePanel/UpdateAndFightBtn"));
        // After a closed video the plain button must still be able to start the battle.
        run.Click(kFight);
        EXPECT_EQ(gm.gameState, GameState::Battle);
        if (answer == Answer::ClosedThenStrayReward) {
            // The closed video's reward stays pending at the host bridge: arriving once the fight is
            // over, it must not start another one.
            for (int i = 0; i < 100 && gm.gameState == GameState::Battle; ++i) run.Wait(0.1f);
            // The state is compared with itself before and after the late reward, so it does not
            // matter whether the fight was won or lost.
            const GameState ended = gm.gameState;
            ASSERT_NE(ended, GameState::Battle);
            run.host->Deliver("RewardSuccess");
            EXPECT_EQ(gm.gameState, ended);
        }
    }
}

TEST(GameplayPanel, ABattleReviveShowsThePanelWithTheFightButtonHidden) {
    HudRun run(1);
    auto& gm = *GameManager::Instance();
    gm.gameState = GameState::BattleReadiness;
    GameFacade::Send(PNotice::SHOW_FIGHTPANEL);
    GameFacade::Send(PNotice::SHOW_FIGHTBTN);
    // The panel is hidden while both buttons are showing. The revive must therefore hide them
    // itself; merely showing the panel again would bring them back.
    GameFacade::HideView(ViewName::GameplayPanel);
    gm.gameState = GameState::BattleOver;
    gm.RebirthBattle();
    run.Wait(0.1f);
    EXPECT_TRUE(run.Shown(ViewName::GameplayPanel));
    EXPECT_TRUE(run.Active("FinishScenePanel"));
    EXPECT_FALSE(run.Active("FinishScenePanel/FightButton"));
    EXPECT_FALSE(run.Active("FinishScenePanel/UpdateAndFightBtn"));
}

// The reload comes half a second into the flight, and the 3 seconds after it are more than the
// rest of the flight needs.
TEST(GameplayPanel, ALevelRestartInTheMiddleOfAKeyFlightIsClean) {
    HudRun run(1);
    run.Key(1);
    GameFacade::Send(PNotice::SHOW_FIGHTPANEL);
    run.Wait(0.5f);
    GameManager::Instance()->InitGame();
    run.Wait(3);
    // The flight went on over the reload (the HUD outlives scenes) and finished.
    EXPECT_EQ(run.KeyText(), "1/4");
    EXPECT_FALSE(run.Active("FlyKey"));
}

TEST(CharacterPortraits, RosterNamesGetPortraitsAndOtherIconsKeepTheirPainters) {
    GameRun run;
    const eng::SpritePainter* icons = run.ctx.Service<eng::SpritePainters>().Find("Icons");
    ASSERT_NE(icons, nullptr);
    // The second argument is a callback that yields null here. A null result is how the Coin check
    // below sees that this painter leaves a name alone.
    auto paint = [&](const char* name) { return icons->paint(name, [] { return nullptr; }); };
    auto def = paint("Default"), ninja = paint("Ninja");
    ASSERT_TRUE(def && ninja);
    EXPECT_NE(def->rgba, ninja->rgba) << "each character in its own colours";
    EXPECT_TRUE(paint("Enemy_sea")) << "the bosses' icons stay";
    EXPECT_FALSE(paint("Coin")) << "the kit's own icons stay the kit's";
}
