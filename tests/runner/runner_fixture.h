#pragma once
// A fresh context with the shipped tables, the runner controller and a runner tagged "Player".
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/data_manager.h"
#include "platform/core/core.h"
#include "platform/resources/resources.h"
#include "runner/game_manager.h"
#include "shell/bus/event_manager.h"

namespace crtest {

class RunnerFixture : public testing::Test {
private:
    // Declared first so that they outlive the context and its listeners.
    std::vector<std::unique_ptr<void, void (*)(void*)>> recorders_;
    std::vector<int*> counters_;

protected:
    RunnerFixture() {
        ctx.log().SetEcho(false);
        cr::DataManager::Instance();
        auto* main = eng::GameObject::Create("Main");
        gm = main->AddComponent<cr::GameManager>();
        gm->gameState = cr::GameState::Running;
        player = eng::GameObject::Create("PlayerParent");
        player->SetTag("Player");
    }
    cr::DataManager& D() { return cr::DataManager::Instance(); }
    // Advances the game by whole frames of 1/60 s.
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += 1.f / 60) ctx.engine().Tick(1.f / 60);
    }
    // Records every trigger of a bus event with one argument.
    template <class T>
    std::vector<T>& Record(const std::string& name) {
        auto* slot = new std::vector<T>();
        recorders_.emplace_back(slot, [](void* p) { delete static_cast<std::vector<T>*>(p); });
        auto* owner = eng::GameObject::Create("Recorder");
        cr::EventManager::Instance().AddEventListener<T>(
            name, cr::Listener<T>::Bound(owner, slot, [slot](T v) { slot->push_back(v); }));
        return *slot;
    }
    int Count(const std::string& name) {
        auto* n = new int(0);
        recorders_.emplace_back(n, [](void* p) { delete static_cast<int*>(p); });
        auto* owner = eng::GameObject::Create("Counter");
        cr::EventManager::Instance().AddEventListener<>(name, cr::Listener<>::Bound(owner, n, [n] { ++*n; }));
        counters_.push_back(n);
        return static_cast<int>(counters_.size() - 1);
    }
    int Counted(int id) const { return *counters_[static_cast<size_t>(id)]; }

    eng::Context ctx;
    cr::GameManager* gm = nullptr;
    eng::GameObject* player = nullptr;
};

}  // namespace crtest
