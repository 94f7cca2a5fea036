/*
 * Hides a panel and has the runner leave its skin camera at once, then hands the menu back in a
 * delayed callback.
 */
#include "collection/roster/roster_close.h"

#include "services/runner/runner_control.h"
#include "shell/audio/audio_manager.h"
#include "shell/bus/event_manager.h"
#include "shell/bus/event_name.h"
#include "shell/panels/game_facade.h"

namespace cr {

void CloseCharacterPanel(const char* panel, std::function<void()> afterSecond) {
    PlaySfx("Click");
    GameFacade::HideView(panel);
    auto* runner = RunnerControl::Get();
    if (runner) runner->CloseSkinCame();
    // Without a runner the delayed call gets no owner.
    eng::GameObject* owner = runner ? runner->Keeper() : nullptr;
    EventManager::DGInvoke(
        1,
        [afterSecond] {
            if (afterSecond) afterSecond();
            EventManager::Instance().EventTrigger(EventName::MenuButtonState);
            // The runner is fetched again because the one seen before the delay may be gone by
            // now.
            if (auto* r = RunnerControl::Get()) r->SetState(GameState::InitCompete);
        },
        owner);
}

}  // namespace cr
