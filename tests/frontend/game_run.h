#pragma once
// The whole game in this process for panel tests: fresh context, in-memory save seeded by the test, a
// test host that records every call and answers videos only when the test delivers the reward.
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

#include "platform/host/host.h"
#include "platform/input/input.h"
#include "platform/prefs/prefs.h"
#include "platform/ui/ui.h"
#include "shell/panels/game_facade.h"
#include "shell/panels/view_mediator.h"
#include "shell/startup/game_install.h"

namespace cr::test {

struct GameRun {
    eng::Context ctx;
    eng::TestHost* host = nullptr;

    // `prefs` are stored before the launch (the tutorial flags, "PlayerData", ...).
    explicit GameRun(std::initializer_list<std::pair<const char*, int>> prefs = {},
                     const std::string& playerData = "") {
        ctx.log().SetEcho(false);
        eng::PlayerPrefs::Install(std::make_unique<eng::MemoryPrefs>());
        for (auto& [key, v] : prefs) eng::PlayerPrefs::SetInt(key, v);
        if (!playerData.empty()) eng::PlayerPrefs::SetString("PlayerData", playerData);
        eng::HostSettings settings;
        settings.channel = "none";  // no launch notice: straight into the game
        auto testHost = std::make_unique<eng::TestHost>(settings);
        host = testHost.get();
        eng::InstallHost(std::move(testHost));
        InstallGame(ctx);
        ctx.scenes().BeginApplication(kFirstScene);
        Wait(2.5f);  // loading, the reload of "Game" and the level build
    }
    void Wait(float seconds) {
        int frames = static_cast<int>(seconds * 60 + 0.5f);
        for (int i = 0; i < frames; ++i) ctx.engine().Tick(1.f / 60);
    }
    eng::GameObject* At(const std::string& path) { return eng::GameObject::FindByPath(path, true); }
    template <class T>
    T* Get(const std::string& path) {
        eng::GameObject* g = At(path);
        return g ? g->GetComponent<T>() : nullptr;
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
    std::string Text(const std::string& path) {
        auto* t = Get<eng::Text>(path);
        return t ? t->text() : "<no text at " + path + ">";
    }
};

}  // namespace cr::test
