#pragma once
// The runner controller: (re)loads the game scene and builds the level for the saved level index.
#include "platform/core/core.h"
#include "platform/routine/routine.h"
#include "runner/game_state.h"

namespace cr {

class GameManager : public eng::Component {
public:
    const char* TypeName() const override { return "GameManager"; }
    static GameManager* Instance() { return eng::InstanceSlot<GameManager>::Get(); }

    // (Re)starts the runner at the saved level index.
    void InitGame();

    // Start of the run, on "ClickStartGame" from the menu: only while the level waits in InitCompete.
    void OnClickStartGame();

    GameState gameState = GameState::UnInit;
    bool allowControl = false;
    bool freeReBirth = true;
    // Set by the failed-level panel so that the menu opens the character upgrade panel after the reload
    // (the controller outlives reloads, so a member keeps it without global state).
    bool GoUpgradeView = false;

protected:
    void Awake() override;

private:
    eng::Routine LoadGameScene();
    void LoadLevel();
};

}  // namespace cr
