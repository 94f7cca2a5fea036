#include "runner/game_manager.h"

#include "data/data_manager.h"
#include "shell/audio/audio_manager.h"
#include "shell/bus/event_manager.h"
#include "shell/bus/event_name.h"
#include "shell/panels/game_facade.h"
#include "shell/panels/p_notice.h"
#include "shell/panels/view_name.h"

namespace cr {

void GameManager::Awake() {
    eng::InstanceSlot<GameManager>::Set(this);
    EventManager::Instance().AddEventListener(EventName::ClickStartGame, this,
                                              &GameManager::OnClickStartGame);
}

void GameManager::OnClickStartGame() {
    if (gameState != GameState::InitCompete) return;
    GameFacade::HideView(ViewName::MenuPanel);
    GameFacade::ShowView(ViewName::CurrencyPanel);
    GameFacade::ShowView(ViewName::GameplayPanel);
    gameState = GameState::Running;
}

void GameManager::InitGame() {
    eng::LogInfo("初始化游戏");
    if (auto* audio = AudioManager::Instance()) audio->SetBkMusic("Bgm");
    DataManager::Instance().ResetLevelArgs();
    gameState = GameState::UnInit;
    allowControl = false;
    eng::StartRoutine(this, LoadGameScene());
}

eng::Routine GameManager::LoadGameScene() {
    auto op = eng::Context::Current().scenes().LoadSceneAsync("Game");
    // The first test is right after the request, so at least one wait follows completion.
    while (true) {
        bool done = op->isDone();
        co_await eng::WaitForSeconds(0.1f);
        if (done) break;
    }
    GameFacade::ShowView(ViewName::MenuPanel);
    LoadLevel();
}

void GameManager::LoadLevel() {
    freeReBirth = true;
    gameState = GameState::InitCompete;
    allowControl = true;
    GameFacade::Send(PNotice::GAME_INIT_COMPETE);
}

}  // namespace cr
