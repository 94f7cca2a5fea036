#include "collection/roster/roster_close.h"

#include "runner/camera/g_cam_manager.h"
#include "runner/game_manager.h"
#include "shell/audio/audio_manager.h"
#include "shell/bus/event_manager.h"
#include "shell/bus/event_name.h"
#include "shell/panels/game_facade.h"

namespace cr {

void CloseCharacterPanel(const char* panel, std::function<void()> afterSecond) {
    PlaySfx("Click");
    GameFacade::HideView(panel);
    auto* cams = GCamManager::Instance();
    if (cams) cams->CloseSkinCame();
    auto* owner = GameManager::Instance();
    EventManager::DGInvoke(
        1,
        [afterSecond] {
            if (afterSecond) afterSecond();
            EventManager::Instance().EventTrigger(EventName::MenuButtonState);
            if (auto* gm = GameManager::Instance()) gm->gameState = GameState::InitCompete;
        },
        owner);
}

}  // namespace cr
