/*
 * Launches the whole game in this process and checks its startup, from the launch notice through
 * the loading panel to the runner or the arcade, along with saving, transitions and card faces.
 * GameRun puts a save store in place, lets the test seed it, installs a host for the channel and
 * begins the first scene. Time moves only when Wait ticks the engine, so the checks sit at exact
 * frames of game time. The managers are reached through process-wide instances, so the tests keep
 * one GameRun alive at a time, and its destruction is the end of the application.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>

#include "data/data_manager.h"
#include "platform/host/host.h"
#include "platform/prefs/prefs.h"
#include "platform/tween/tween.h"
#include "platform/ui/ui.h"
#include "runner/game_manager.h"
#include "services/guide/guide_manager.h"
#include "shell/art/card_face_registry.h"
#include "shell/bus/event_manager.h"
#include "shell/bus/event_name.h"
#include "shell/panels/game_facade.h"
#include "shell/panels/p_notice.h"
#include "shell/panels/view_name.h"
#include "shell/startup/game_install.h"
#include "shell/startup/loading_panel_mediator.h"
#include "shell/startup/main.h"

using namespace cr;

namespace {

// The whole game in this process: fresh context, in-memory save, desktop host on a channel.
struct GameRun {
    eng::Context ctx;
    // The store is installed before seedSave runs, so seeded values land in it and are there when
    // the game launches. seedSave may also install another store in its place, as the save test
    // does.
    explicit GameRun(const std::string& channel, const std::function<void()>& seedSave = {}) {
        eng::PlayerPrefs::Install(std::make_unique<eng::MemoryPrefs>());
        if (seedSave) seedSave();
        eng::HostSettings host;
        host.channel = channel;
        eng::InstallHost(std::make_unique<eng::DesktopHost>(host));
        InstallGame(ctx);
        ctx.scenes().BeginApplication(kFirstScene);
    }
    void Wait(float seconds) {
        // Adding 0.5 rounds to the nearest frame, so a float product just under a whole number
        // loses no tick: 0.05 s gives 3 frames, 2.5 s gives 150.
        int frames = static_cast<int>(seconds * 60 + 0.5f);
        for (int i = 0; i < frames; ++i) ctx.engine().Tick(1.f / 60);
    }
    std::string Scene() { return ctx.scenes().GetActiveScene().name(); }
    eng::GameObject* At(const std::string& path) { return eng::GameObject::FindByPath(path, true); }
    bool Shown(const char* panel) {
        // A failed cast gives null, so a panel without a ViewMediator under this name counts as
        // not shown.
        auto* m = dynamic_cast<ViewMediator*>(
            GameFacade::Instance().RetrieveMediator(std::string(panel) + "Mediator"));
        return m && m->IsShown();
    }
};

// Writes to the current store, so it belongs inside a seedSave callback. The stored player data
// holds nothing but the level, such as {"Lv":2}.
void SeedLevel(int lv, std::initializer_list<std::pair<const char*, int>> guides) {
    eng::PlayerPrefs::SetString("PlayerData", "{\"Lv\":" + std::to_string(lv) + "}");
    for (auto& [key, v] : guides) eng::PlayerPrefs::SetInt(key, v);
}

}  // namespace

TEST(Startup, NoticeChannelShowsItForThreeSecondsThenLoadsTheGame) {
    GameRun run("xiaomi");
    run.Wait(0.1f);
    EXPECT_EQ(run.Scene(), "health");
    EXPECT_TRUE(run.At("HealthCanvas/0/health")->activeSelf());
    EXPECT_EQ(eng::PlayerPrefs::GetString("lang"), "zh");
    // 6 + 168 frames make 2.9 s, just short of the three seconds; the next 12 frames reach 3.1 s,
    // so the two checks enclose the moment of change.
    run.Wait(2.8f);
    EXPECT_EQ(run.Scene(), "health");
    run.Wait(0.2f);
    EXPECT_EQ(run.Scene(), "Game");
    ASSERT_NE(Main::Instance(), nullptr);
    EXPECT_TRUE(run.Shown(ViewName::LoadingPanel));
    EXPECT_NE(run.At("Canvas/9/LoadingPanel"), nullptr);
    EXPECT_EQ(GameManager::Instance()->gameState, GameState::UnInit);
    run.Wait(2.0f);  // the decision, then the reload of "Game" and the level build
    EXPECT_TRUE(run.ctx.log().Contains("初始化游戏"));
    run.Wait(0.3f);
    EXPECT_EQ(GameManager::Instance()->gameState, GameState::InitCompete);
    EXPECT_FALSE(run.Shown(ViewName::LoadingPanel));
    // The level waits under the main menu and its level strip.
    EXPECT_TRUE(run.Shown(ViewName::MenuPanel));
    EXPECT_TRUE(run.Shown(ViewName::EnvUI));
}

TEST(Startup, ChannelDecidesTheNoticeAndTheLanguage) {
    struct Case {
        const char* channel;
        const char* stored;  // "lang" before the launch, empty for none
        const char* lang;
        const char* scene;  // at 0.05 s: channels without the notice are already in the game
    };
    for (Case c : {Case{"overseas", "", "en", "Game"}, Case{"none", "", "zh", "Game"},
                   Case{"hwedu", "", "zh", "Game"}, Case{"xiaomi", "en", "zh", "health"},
                   // The one channel with a language button keeps the player's choice.
                   Case{"hw", "en", "en", "health"}, Case{"hw", "", "zh", "health"}}) {
        GameRun run(c.channel, [&] {
            // An empty string leaves the key absent instead of storing an empty language, which is
            // the state of a first launch.
            if (*c.stored) eng::PlayerPrefs::SetString("lang", c.stored);
        });
        // Three frames are enough to leave the first scene where there is no notice, and far too
        // few for a notice to run out.
        run.Wait(0.05f);
        EXPECT_EQ(run.Scene(), c.scene) << c.channel;
        EXPECT_EQ(eng::PlayerPrefs::GetString("lang"), c.lang) << c.channel << " stored " << c.stored;
    }
}

TEST(Startup, LevelAndArcadeTutorialsDecideWhereLaunchBegins) {
    struct Case {
        int lv;
        int arc2, arc4;
        const char* scene;
    };
    // GuideArc2 matters at level 2, where 0 leads to the runner, but no longer at level 3, where
    // GuideArc4 decides instead. Level 0 starts in the runner even with both flags set.
    for (Case c : {Case{2, 1, 1, "ArcadeIdle"}, Case{2, 0, 1, "Game"}, Case{3, 0, 1, "ArcadeIdle"},
                   Case{3, 1, 0, "Game"}, Case{0, 1, 1, "Game"}}) {
        GameRun run("none", [&] { SeedLevel(c.lv, {{"GuideArc2", c.arc2}, {"GuideArc4", c.arc4}}); });
        run.Wait(2.5f);
        EXPECT_EQ(run.Scene(), c.scene) << "Lv " << c.lv;
        EXPECT_FALSE(run.Shown(ViewName::LoadingPanel)) << "Lv " << c.lv;  // "gameInitCompete" hid it
        EXPECT_EQ(run.ctx.log().Contains("初始化游戏"), std::string(c.scene) == "Game");
    }
}

TEST(Startup, RunnerStartRepairsTheThirdArcadeTutorial) {
    // The third tutorial is stored as 1 while the second is still 0, the combination that the
    // runner's start resets.
    GameRun run("none", [] { SeedLevel(1, {{"GuideArc2", 0}, {"GuideArc3", 1}, {"GuideCard", 0}}); });
    run.Wait(2.2f);
    EXPECT_FALSE(GuideManager::Instance()->guide_Arc3);
    // The fallback is 1, so a missing key would fail here: the 0 must really have been written to
    // the store.
    EXPECT_EQ(eng::PlayerPrefs::GetInt("GuideArc3", 1), 0);
}

TEST(Startup, LevelSkipsAdjustTheLevelAndRestartTheRunner) {
    GameRun run("none");
    run.Wait(2.5f);
    auto& data = DataManager::Instance().GetPlayerData();
    Main::Instance()->Test1();
    EXPECT_EQ(data.Lv, 0);
    EXPECT_EQ(GameManager::Instance()->gameState, GameState::UnInit);
    run.Wait(0.3f);
    EXPECT_EQ(GameManager::Instance()->gameState, GameState::InitCompete);
    // Together these two calls raise the level from 0 to 6. Test1 then takes one off, whereas at
    // the start of the test it left the level at 0.
    Main::Instance()->Test3();
    Main::Instance()->Test2();
    EXPECT_EQ(data.Lv, 6);
    Main::Instance()->Test1();
    EXPECT_EQ(data.Lv, 5);
}

TEST(Startup, ApplicationEndSavesTheProgress) {
    // The process id keeps test processes running at the same time off each other's file, and the
    // removal clears what an earlier run with the same id may have left.
    auto file =
        std::filesystem::temp_directory_path() / ("cardrunner-save-" + std::to_string(::getpid()) + ".db");
    std::filesystem::remove(file);
    {
        GameRun run("none", [&] {
            std::string error;
            // Replaces the in-memory store that GameRun has just installed, before the game is
            // launched.
            eng::PlayerPrefs::Install(eng::SqlitePrefs::Open(file.string(), &error));
        });
        run.Wait(2.5f);
        EXPECT_FALSE(eng::PlayerPrefs::HasKey("PlayerData"));  // not before a save moment
        // Changed in memory only. With no key stored until now, the 4 read back below can only
        // come from the save at the end of this scope.
        DataManager::Instance().GetPlayerData().Lv = 4;
    }  // the application ends: Main is destroyed and saves while the store still exists
    std::string error;
    auto reopened = eng::SqlitePrefs::Open(file.string(), &error);
    ASSERT_NE(reopened, nullptr) << error;
    auto saved = nlohmann::json::parse(reopened->GetString("PlayerData"), nullptr, false);
    // The fallback of -1 tells a save without a level apart from any level stored here.
    EXPECT_EQ(saved.value("Lv", -1), 4);
    // The store is closed before its file is deleted.
    reopened.reset();
    std::filesystem::remove(file);
}

TEST(Startup, LoadingPanelReusesItsIndicatorAndCyclesTheGems) {
    GameRun run("none");
    run.Wait(0.05f);
    auto* m =
        dynamic_cast<LoadingPanelMediator*>(GameFacade::Instance().RetrieveMediator("LoadingPanelMediator"));
    ASSERT_NE(m, nullptr);
    eng::GameObject* gem2 = run.At("Canvas/9/LoadingPanel/Gems/Gem2");
    ASSERT_NE(gem2, nullptr);
    run.Wait(0.3f);
    EXPECT_NEAR(gem2->transform()->localScale().x, 1, 0.05);
    run.Wait(0.6f);
    EXPECT_NEAR(gem2->transform()->localScale().x, 0.5f, 0.5f);  // step 4 shrinks it again
    run.Wait(0.9f);                                              // a whole cycle: back to the start
    EXPECT_LT(gem2->transform()->localScale().x, 0.3f);
    // A copy of the handle, kept to tell replaying from rebuilding: had the second ShowView built
    // a new sequence, this one would stay stopped.
    auto first = m->loadAni;
    int tweens = eng::Tweens::TotalCount();
    GameFacade::HideView(ViewName::LoadingPanel);
    EXPECT_EQ(gem2->transform()->localScale().x, 0);
    EXPECT_FALSE(first.IsPlaying());
    GameFacade::ShowView(ViewName::LoadingPanel);
    EXPECT_TRUE(m->loadAni.IsPlaying());
    EXPECT_TRUE(first.IsPlaying());                // the same sequence, played again
    EXPECT_EQ(eng::Tweens::TotalCount(), tweens);  // and no second one was built
}

TEST(Startup, TransitionFadesLoadsAfterTheFadeAndSurvivesTheSceneChange) {
    GameRun run("none");
    run.Wait(2.5f);
    Main* main = Main::Instance();
    // Held as a Ref, not a raw pointer, so that it can be asked after the scene change whether the
    // canvas still exists.
    eng::Ref<eng::GameObject> canvas = run.At("Canvas");
    bool loaded = false;
    // The callback captures locals by reference, so it has to run while this test is still waiting
    // below.
    GameFacade::ShowView(ViewName::TransitionPanel, [&] {
        loaded = true;
        run.ctx.scenes().LoadScene("ArcadeIdle");
    });
    auto* bk = run.At("Canvas/9/TransitionPanel/bk")->GetComponent<eng::Image>();
    // 15 frames are half of a 0.5 s fade, and out-quad gives 1 - (1 - 0.5)^2 = 0.75.
    run.Wait(0.25f);
    EXPECT_NEAR(bk->color().a, 0.75f, 0.1f);  // out-quad halfway
    // At 33 frames, 0.55 s, the screen is fully covered but the callback has not run yet; 12
    // frames later, at 0.75 s, it has.
    run.Wait(0.3f);
    EXPECT_FLOAT_EQ(bk->color().a, 1);
    EXPECT_FALSE(loaded);
    run.Wait(0.2f);
    EXPECT_TRUE(loaded);
    run.Wait(0.05f);
    EXPECT_EQ(run.Scene(), "ArcadeIdle");
    EXPECT_TRUE(canvas);
    EXPECT_EQ(Main::Instance(), main);
    // This notice starts the fade back. The alpha is still 1 right after it because the change
    // needs frames to pass.
    GameFacade::Send(PNotice::GAME_INIT_COMPETE);
    EXPECT_EQ(bk->color().a, 1);
    run.Wait(0.55f);
    EXPECT_FLOAT_EQ(bk->color().a, 0);
    EXPECT_FALSE(run.Shown(ViewName::TransitionPanel));

    // Back to the runner: "Game" is reloaded, and the application-wide objects are not built again.
    GameManager::Instance()->InitGame();
    run.Wait(0.5f);
    EXPECT_EQ(run.Scene(), "Game");
    EXPECT_EQ(Main::Instance(), main);
    // Instance() yields one pointer whatever the scenes hold, so a second Main brought in by the
    // reload would show only in a count over the loaded scenes.
    int mains = 0;
    for (auto* s : run.ctx.scenes().loadedScenes())
        for (auto* root : s->GetRootGameObjects())
            mains += static_cast<int>(root->GetComponentsInChildren<Main>(true).size());
    EXPECT_EQ(mains, 1);
}

TEST(Startup, EveryCardOfTheTableGetsItsFaceOnceTheDataIsLoaded) {
    GameRun run("none");
    EXPECT_EQ(DataManager::TryInstance(), nullptr);  // installing the game loads nothing yet
    run.Wait(0.1f);
    size_t cards = 0;
    for (const CardInfos& level : DataManager::Instance().cardList.list) cards += level.cards.size();
    // Without cards the size comparison below would pass as 0 == 0.
    ASSERT_GT(cards, 0u);
    auto& faces = run.ctx.Service<cr::CardFaceRegistry>();
    EXPECT_EQ(faces.size(), cards);
    const CardInfo& first = DataManager::Instance().cardList.list.front().cards.front();
    // Faces are keyed by the card's id written as decimal text.
    const auto* info = faces.Find(std::to_string(first.id));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->name, first.name);
    EXPECT_EQ(info->atk, first.atk);
    EXPECT_EQ(info->frame, "CardFrame/Level0");

    // Choosing another card frame re-dresses every face.
    DataManager::Instance().GetPlayerData().cardSkin = "Level2";
    // Setting the skin is followed by this event to refresh the faces. No frame passes before the
    // check, so the handler must finish within the call.
    EventManager::Instance().EventTrigger(EventName::ChangeCardFrame);
    EXPECT_EQ(faces.Find(std::to_string(first.id))->frame, "CardFrame/Level2");
}
