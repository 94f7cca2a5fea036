// The settings window in the whole game: the sound switch silences music and effects together, clicks
// only on the way off, is kept with the player record across a restart, and the window folds in and out.
#include <gtest/gtest.h>

#include <algorithm>

#include "../support/game_run.h"
#include "frontend/settings/settings_panel_mediator.h"
#include "frontend/settings/settings_panel_view.h"
#include "menu_fixture.h"
#include "platform/audio/audio.h"
#include "shell/audio/audio_manager.h"
#include "shell/panels/view_name.h"

using namespace cr;
using cr::test::GameRun;
using crtest::kMenu;
using crtest::kNoTutorials;

namespace {

const std::string kSettings = "Canvas/3/SettingsPanel/Content/";

eng::SilentAudioBackend& Silent() {
    return dynamic_cast<eng::SilentAudioBackend&>(eng::CurrentAudioBackend());
}

int Playing(const std::string& clip) {
    auto voices = Silent().Voices();
    return static_cast<int>(
        std::count_if(voices.begin(), voices.end(), [&](auto& v) { return v.clip == clip; }));
}

float MusicTime() {
    for (auto& v : Silent().Voices())
        if (v.clip == "Bgm") return v.time;
    return -1;
}

// The game at the menu with the settings window open and its opening played out.
struct Settings : GameRun {
    explicit Settings(const std::string& playerData = "") : GameRun(kNoTutorials, playerData) {
        Click(kMenu + "SetBtn");
        Wait(1);  // the window has unfolded and the menu button's click has died away
    }
    SettingsPanelView& view() { return *Mediator<SettingsPanelMediator>().View(); }
    int sound() { return data().GetPlayerData().sound; }
};

}  // namespace

TEST(SettingsPanel, TheSwitchSilencesMusicAndEffectsAtOnceAndClicksOnlyOnTheWayOff) {
    Settings run;
    ASSERT_TRUE(run.Shown(ViewName::SettingsPanel));
    ASSERT_GT(MusicTime(), 1) << "the music has played since the launch";
    EXPECT_EQ(run.view().soundIcon->sprite, "SoundIcon/On");
    EXPECT_EQ(run.Text(kSettings + "Sound/SoundBtn/State"), "开");

    run.Click(kSettings + "Sound/SoundBtn");
    EXPECT_EQ(run.sound(), 0);
    EXPECT_EQ(Playing("Click"), 1) << "the click of turning the sound off is heard";
    EXPECT_EQ(MusicTime(), -1) << "the music stopped in the same frame";
    EXPECT_FALSE(AudioManager::Instance()->bkAudio->isPlaying());
    EXPECT_EQ(run.view().soundIcon->sprite, "SoundIcon/Off");
    EXPECT_EQ(run.Text(kSettings + "Sound/SoundBtn/State"), "关");
    EXPECT_LT(run.view().soundBtn->gameObject()->GetComponent<eng::Image>()->color().r, 0.7f)
        << "grey when off";
    const int started = Silent().playCount();
    PlaySfx("GetKey");
    EXPECT_EQ(Silent().playCount(), started) << "later effects stay silent";

    run.Wait(1);
    run.Click(kSettings + "Sound/SoundBtn");
    EXPECT_EQ(run.sound(), 1);
    EXPECT_EQ(Playing("Click"), 0) << "turning the sound on makes no click";
    run.Wait(0.1f);
    EXPECT_GE(MusicTime(), 0);
    EXPECT_LT(MusicTime(), 0.2f) << "the music starts again from its beginning";
    EXPECT_EQ(AudioManager::Instance()->bkMusic(), "Bgm");
    EXPECT_EQ(run.view().soundIcon->sprite, "SoundIcon/On");
    EXPECT_EQ(run.view().soundBtn->gameObject()->GetComponent<eng::Image>()->color(), eng::Color::White());
}

TEST(SettingsPanel, SoundOffIsKeptWithThePlayerRecordAndTheNextLaunchStartsSilent) {
    std::string stored;
    {
        Settings run;
        run.Click(kSettings + "Sound/SoundBtn");
        ASSERT_EQ(run.sound(), 0);
        // Stored with the record's next save, as the level's end or the game's close makes one.
        EXPECT_EQ(eng::PlayerPrefs::GetString("PlayerData").find("\"sound\":0"), std::string::npos);
        ASSERT_TRUE(run.data().SaveAll());
        stored = eng::PlayerPrefs::GetString("PlayerData");
    }
    Settings again(stored);
    EXPECT_EQ(again.sound(), 0);
    EXPECT_EQ(eng::PlayerPrefs::GetString("SoundSet"), "0");
    EXPECT_EQ(MusicTime(), -1) << "no music at the launch";
    EXPECT_EQ(Playing("Click"), 0) << "nor the menu button's click";
    EXPECT_EQ(again.view().soundIcon->sprite, "SoundIcon/Off");
}

TEST(SettingsPanel, TheWindowUnfoldsOverItsDimAndTheBackButtonFoldsItAndHandsTheRunnerBack) {
    GameRun run(kNoTutorials);
    run.Click(kMenu + "SetBtn");
    SettingsPanelView& v = *run.Mediator<SettingsPanelMediator>().View();
    EXPECT_LT(v.mask->color().a, 0.05f);
    EXPECT_LT(v.content->localScale().y, 0.2f) << "a frame into the unfolding";
    run.Wait(0.55f);
    EXPECT_NEAR(v.mask->color().a, 0.5f, 1e-3f);
    EXPECT_NEAR(v.content->localScale().y, 1, 1e-3f);
    EXPECT_EQ(run.host->CallCount("changeState"), 2) << "the menu's state, then the window's";
    EXPECT_EQ(eng::HostInt(run.host->calls().back().args.at(0)), 14);
    EXPECT_EQ(run.gm().gameState, GameState::Pause);

    run.Click(kSettings + "BackBtn");
    EXPECT_EQ(run.gm().gameState, GameState::InitCompete);
    run.Wait(0.2f);
    EXPECT_TRUE(run.Shown(ViewName::SettingsPanel)) << "still folding";
    // Opened again while folding: the window comes back whole and the fold never finishes.
    GameFacade::ShowView(ViewName::SettingsPanel);
    run.Wait(0.6f);
    EXPECT_TRUE(run.Shown(ViewName::SettingsPanel));
    EXPECT_NEAR(v.content->localScale().y, 1, 1e-3f);
    run.Click(kSettings + "BackBtn");
    run.Wait(0.4f);
    EXPECT_FALSE(run.Shown(ViewName::SettingsPanel));
    EXPECT_NEAR(v.mask->color().a, 0, 1e-3f);
}
