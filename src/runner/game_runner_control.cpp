/*
 * Forwards the runner service to whichever controller exists at the moment of the call. The
 * adapter holds no state and looks the instance up anew each time, so it keeps no pointer that a
 * scene change could leave stale. Without a controller, commands do nothing and queries return a
 * neutral value. Chest and camera calls take the same route to their own instances.
 */
#include "runner/game_runner_control.h"

#include "runner/camera/g_cam_manager.h"
#include "runner/chest/chest_area_manager.h"
#include "runner/game_manager.h"

namespace cr {

namespace {

class GameRunnerControl final : public RunnerControl {
public:
    bool Live() const override { return GameManager::Instance() != nullptr; }
    eng::GameObject* Keeper() const override {
        auto* gm = GameManager::Instance();
        return gm ? gm->gameObject() : nullptr;
    }
    GameState State() const override {
        auto* gm = GameManager::Instance();
        // UnInit is also the controller's initial state, so this value alone does not tell whether
        // a controller exists; Live does.
        return gm ? gm->gameState : GameState::UnInit;
    }
    void SetState(GameState state) override {
        // Writes the state directly, without the checks or follow-up steps of calls such as
        // GameFail or RebirthBattle.
        if (auto* gm = GameManager::Instance()) gm->gameState = state;
    }
    void InitGame() override {
        if (auto* gm = GameManager::Instance()) gm->InitGame();
    }
    void RebirthRun() override {
        if (auto* gm = GameManager::Instance()) gm->RebirthRun();
    }
    void RebirthBattle() override {
        if (auto* gm = GameManager::Instance()) gm->RebirthBattle();
    }
    void ShowWinResult() override {
        if (auto* gm = GameManager::Instance()) gm->ShowWinResult();
    }
    void ShowFailResult() override {
        if (auto* gm = GameManager::Instance()) gm->ShowFailResult();
    }
    bool GoUpgradeView() const override {
        auto* gm = GameManager::Instance();
        return gm && gm->GoUpgradeView;
    }
    void SetGoUpgradeView(bool go) override {
        // Without a controller the request is dropped, and a later GoUpgradeView reads false.
        if (auto* gm = GameManager::Instance()) gm->GoUpgradeView = go;
    }
    void SetDisableRays(bool disable) override {
        if (auto* gm = GameManager::Instance()) gm->disableRays = disable;
    }
    void PlaceCard(const CardInfo& info) override {
        if (auto* gm = GameManager::Instance()) gm->PlaceCard(info);
    }
    void RunChestArea(std::function<void()> done) override {
        // With no chest area, `done` runs at once, so a caller waiting on it still continues. An
        // empty callback is skipped on that path, but handed on unchanged when a chest area
        // exists.
        if (auto* chest = ChestAreaManager::Instance())
            chest->Init(std::move(done));
        else if (done)
            done();
    }
    void ChangeToSkinCame() override {
        if (auto* cams = GCamManager::Instance()) cams->ChangeToSkinCame();
    }
    void CloseSkinCame() override {
        if (auto* cams = GCamManager::Instance()) cams->CloseSkinCame();
    }
};

}  // namespace

// Each call creates a separate adapter owned by the caller; they all reach the same controller.
std::unique_ptr<RunnerControl> MakeRunnerControl() {
    return std::make_unique<GameRunnerControl>();
}

}  // namespace cr
