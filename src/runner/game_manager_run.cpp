// The run on the road: start, traps, failure, revive and the result sequences.
#include "data/data_manager.h"
#include "runner/camera/g_cam_manager.h"
#include "runner/game_manager.h"
#include "runner/level/level_handler.h"
#include "runner/level/player_parent.h"
#include "runner/level_access.h"
#include "shell/bus/event_manager.h"
#include "shell/bus/event_name.h"
#include "shell/panels/game_facade.h"
#include "shell/panels/view_name.h"

namespace cr {

// Works from InitCompete alone. The state becomes Running at the end, so a repeated click changes
// nothing.
void GameManager::OnClickStartGame() {
    if (gameState != GameState::InitCompete) return;
    GameFacade::HideView(ViewName::MenuPanel);
    GameFacade::ShowView(ViewName::CurrencyPanel);
    GameFacade::ShowView(ViewName::GameplayPanel);
    if (auto* cams = GCamManager::Instance()) cams->ChangeCamera(cams->CMGame.get(), PlayerRoot());
    auto* l = curLevel.get();
    if (auto* f = l ? Raw(l->runingHolder) : nullptr) f->IsRunning = true;
    if (l) l->CharacterRunState();
    gameState = GameState::Running;
}

// With money left, a trap costs money and knocks the player back. With none left, the free rebirth
// is spent once to get the same knock-back, and the next trap met at zero money fails the run.
void GameManager::OnEnCounterTrap() {
    if (DataManager::Instance().curMoney == 0) {
        if (!freeReBirth) {
            RestartMoneyLose();
            GameFail(GameState::RunningOver);
            return;
        }
        freeReBirth = false;
    }
    KnockBack();
    // Only the latest knock-back timer may give control back.
    eng::StopAllRoutines(this);
    // The new timer has to start after the stop above, or it would be stopped along with the old
    // one.
    eng::StartRoutine(this, KnockBackTimer());
}

void GameManager::KnockBack() {
    allowControl = false;
    SetFollowerSpeed(-5);
    if (auto* l = curLevel.get()) l->CharacterObstacleHit();
    RestartMoneyLose();
}

void GameManager::EndKnockBack() {
    allowControl = true;
    SetFollowerSpeed(5);
}

eng::Routine GameManager::KnockBackTimer() {
    co_await eng::WaitForSeconds(1.2f);
    EndKnockBack();
}

// Acts only while the state is Running, so further failures are ignored once failState is set. The
// caller picks that state, which tells where the run ended.
void GameManager::GameFail(GameState failState) {
    if (gameState != GameState::Running) return;
    gameState = failState;
    allowControl = false;
    SetFollowerSpeed(-5);
    if (auto* l = curLevel.get()) l->CharacterHitAndFall();
    eng::StartRoutine(this, FailSequence());
}

// The backward motion set by GameFail lasts 1.2 seconds before the player halts and the fail panel
// opens.
eng::Routine GameManager::FailSequence() {
    co_await eng::WaitForSeconds(1.2f);
    SetFollowerSpeed(0);
    GameFacade::ShowView(ViewName::FinishFailPanel);
}

// The get-up animation starts at once, while state, control and speed come back after 1.2 seconds.
void GameManager::RebirthRun() {
    if (auto* l = curLevel.get()) l->CharacterGetUp();
    eng::StartRoutine(this, RebirthRunSequence());
}

eng::Routine GameManager::RebirthRunSequence() {
    co_await eng::WaitForSeconds(1.2f);
    gameState = GameState::Running;
    allowControl = true;
    SetFollowerSpeed(5);
    auto& data = DataManager::Instance();
    // The revive grant grows with the level: Lv 0 gives 300 and Lv 4 gives 4 * 5 + 300 = 320.
    const int amount = data.GetPlayerData().Lv * 5 + 300;
    data.curMoney += amount;
    // The event carries the amount added, not the total, and goes out after curMoney already
    // includes it.
    EventManager::Instance().EventTrigger<int>(EventName::GetMoney, amount);
    if (auto* l = curLevel.get()) l->CharacterRunState();
}

// A win ends in Over and a loss in BattleOver, so the state still tells the two apart after the
// fight.
void GameManager::ShowWinResult() {
    gameState = GameState::Over;
    eng::StartRoutine(this, ResultSequence(ViewName::FinishSuccessPanel));
}

void GameManager::ShowFailResult() {
    gameState = GameState::BattleOver;
    eng::StartRoutine(this, ResultSequence(ViewName::FinishFailPanel));
}

// The panel pointer is kept across the wait but its characters are not copied, so callers must
// pass a string that outlives the routine, as the ViewName constants do. The camera gets one
// second before the panel opens.
eng::Routine GameManager::ResultSequence(const char* panel) {
    GameFacade::HideView(ViewName::GameplayPanel);
    if (auto* cams = GCamManager::Instance()) cams->ChangeCamera(cams->CMIdle.get(), PlayerRoot());
    co_await eng::WaitForSeconds(1);
    GameFacade::ShowView(panel);
}

}  // namespace cr
