#pragma once
// A runner without the scene flow: a fresh context on the shipped tables and an in-memory save, the
// controller, and a small level of the shape the level builder makes (a follower carrying the player root).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/data_manager.h"
#include "platform/core/core.h"
#include "platform/prefs/prefs.h"
#include "platform/render/particle_effect.h"
#include "platform/spline/spline.h"
#include "runner/game_manager.h"
#include "runner/level/level_handler.h"
#include "runner/level/player_parent.h"
#include "shell/bus/event_manager.h"
#include "shell/bus/event_name.h"

namespace crtest {

struct RunnerFixture : testing::Test {
    eng::Context ctx;
    cr::GameManager* gm = nullptr;
    cr::LevelHandler* level = nullptr;
    eng::SplineFollower* follower = nullptr;
    cr::PlayerParent* player = nullptr;

    RunnerFixture() {
        ctx.log().SetEcho(false);
        eng::PlayerPrefs::Install(std::make_unique<eng::MemoryPrefs>());
        cr::DataManager::Load();
        gm = eng::GameObject::Create("Main")->AddComponent<cr::GameManager>();
    }

    // The level index the data singleton reports.
    void SetLv(int lv) { cr::DataManager::Instance().GetPlayerData().Lv = lv; }
    int& Money() { return cr::DataManager::Instance().curMoney; }

    // A bare level: the follower, the player's root under it with its effects, tagged "Player".
    void BuildLevel() {
        auto* root = eng::GameObject::Create("Level");
        level = root->AddComponent<cr::LevelHandler>();
        auto* holder = eng::GameObject::Create("Follower", root->transform());
        follower = holder->AddComponent<eng::SplineFollower>();
        follower->IsRunning = false;  // as the level build leaves it
        follower->Speed = 5;
        auto* p = eng::GameObject::Create("PlayerParent", holder->transform());
        p->SetTag("Player");
        player = p->AddComponent<cr::PlayerParent>();
        player->moneyLose =
            eng::GameObject::Create("moneyLose", p->transform())->AddComponent<eng::ParticleEffect>();
        player->collectableActive =
            eng::GameObject::Create("collectable", p->transform())->AddComponent<eng::ParticleEffect>();
        level->runingHolder = follower;
        level->playerParent = player;
        gm->curLevel = level;
    }

    // A level waiting for the start, then running.
    void StartRun() {
        if (!level) BuildLevel();
        gm->gameState = cr::GameState::InitCompete;
        gm->allowControl = true;
        gm->freeReBirth = true;
        cr::EventManager::Instance().EventTrigger(cr::EventName::ClickStartGame);
    }

    void Wait(float seconds) {
        int frames = static_cast<int>(seconds * 60 + 0.5f);
        for (int i = 0; i < frames; ++i) ctx.engine().Tick(1.f / 60);
    }
};

}  // namespace crtest
