#pragma once
// The whole game in this process for tests that need every panel and scene: a fresh context, an
// in-memory save seeded by the test, the game installed and launched on channel "none" (no launch
// notice) with a host bridge of the test's choice, and the presses a player makes.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/data_manager.h"
#include "platform/host/host.h"
#include "platform/input/input.h"
#include "platform/prefs/prefs.h"
#include "platform/ui/ui.h"
#include "runner/game_manager.h"
#include "shell/panels/game_facade.h"
#include "shell/panels/view_mediator.h"
#include "shell/startup/game_install.h"

namespace cr::test {

// How the game is launched.
struct GameStart {
    std::vector<std::pair<std::string, int>> prefs;  // stored before the launch (tutorial flags, ...)
    std::string playerData;                          // "PlayerData" stored before the launch, when set
    int videoSeconds = 0;                            // a rewarded video's length on the host
    std::optional<uint64_t> seed;                    // the game's draws, seeded right after the launch
    float settle = 0;                                // seconds played after the launch
};

// A launch with rewarded videos that wait for the test to watch or close them, 6 s played after it.
inline GameStart WithWaitingVideos(std::vector<std::pair<std::string, int>> prefs = {}) {
    GameStart start;
    start.prefs = std::move(prefs);
    start.videoSeconds = 30;
    start.settle = 6;
    return start;
}

// `HostT` is the host bridge: eng::TestHost records calls and answers videos when the test delivers
// them; eng::DesktopHost shows a video for `videoSeconds` until it is watched or closed.
template <class HostT>
struct GameInProcess {
    eng::Context ctx;
    HostT* host = nullptr;

    explicit GameInProcess(const GameStart& start = {}) {
        ctx.log().SetEcho(false);
        eng::PlayerPrefs::Install(std::make_unique<eng::MemoryPrefs>());
        for (auto& [key, v] : start.prefs) eng::PlayerPrefs::SetInt(key, v);
        if (!start.playerData.empty()) eng::PlayerPrefs::SetString("PlayerData", start.playerData);
        eng::HostSettings settings;
        settings.channel = "none";
        settings.videoSeconds = start.videoSeconds;
        auto h = std::make_unique<HostT>(settings);
        host = h.get();
        eng::InstallHost(std::move(h));
        InstallGame(ctx);
        ctx.scenes().BeginApplication(kFirstScene);
        if (start.seed) ctx.random().Seed(*start.seed);
        Wait(start.settle);
    }

    void Wait(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) ctx.engine().Tick(1.f / 60);
    }
    GameManager& gm() { return *GameManager::Instance(); }
    DataManager& data() { return DataManager::Instance(); }
    std::string scene() { return ctx.scenes().GetActiveScene().name(); }

    eng::GameObject* At(const std::string& path) { return eng::GameObject::FindByPath(path, true); }
    template <class T>
    T* Get(const std::string& path) {
        eng::GameObject* g = At(path);
        return g ? g->GetComponent<T>() : nullptr;
    }
    std::string Text(const std::string& path) {
        auto* t = Get<eng::Text>(path);
        return t ? t->text() : "<no text at " + path + ">";
    }
    template <class M>
    M& Mediator() {
        auto* m = dynamic_cast<M*>(GameFacade::Instance().RetrieveMediator(M::NAME));
        EXPECT_NE(m, nullptr);
        return *m;
    }
    bool Shown(const char* panel) {
        auto* m = dynamic_cast<ViewMediator*>(
            GameFacade::Instance().RetrieveMediator(std::string(panel) + "Mediator"));
        return m && m->IsShown();
    }

    // Presses and releases the pointer on the button at `path`, one frame each.
    void Click(const std::string& path) {
        eng::GameObject* g = At(path);
        ASSERT_NE(g, nullptr) << path;
        eng::Vector2 c = eng::ScreenCenterOf(static_cast<eng::RectTransform*>(g->transform()));
        ctx.Service<eng::Input>().PushPointer(eng::PointerEventType::Down, c);
        ctx.engine().Tick(1.f / 60);
        ctx.Service<eng::Input>().PushPointer(eng::PointerEventType::Up, c);
        ctx.engine().Tick(1.f / 60);
    }
    // With eng::DesktopHost: the rewarded video on screen, watched to its end or closed.
    void Watch() {
        ASSERT_TRUE(host->videoShowing());
        host->SkipVideo();
    }
    void Close() {
        ASSERT_TRUE(host->videoShowing());
        host->CancelVideo();
    }
    // Presses a button as the player would: nothing when it is hidden or not interactable.
    bool Press(eng::Button* b) {
        if (!b || !b->gameObject()->activeInHierarchy() || !b->IsInteractable()) return false;
        b->onClick.Invoke();
        return true;
    }
};

}  // namespace cr::test
