#include "shell/startup/main.h"

#include "data/data_manager.h"
#include "platform/prefs/prefs.h"
#include "runner/battle/battle_rules.h"
#include "runner/game_manager.h"
#include "services/guide/guide_manager.h"
#include "shell/audio/audio_manager.h"
#include "shell/bus/event_manager.h"
#include "shell/panels/game_facade.h"
#include "shell/panels/p_notice.h"
#include "shell/panels/view_name.h"

namespace cr {

void Main::Awake() {
    eng::DontDestroyOnLoad(gameObject());
    eng::InstanceSlot<Main>::Set(this);
}

void Main::Start() {
    eng::StartRoutine(this, StartGame());
}

eng::Routine Main::StartGame() {
    auto& data = DataManager::Load();  // the one load point of the tables and the save
    // Such a table still plays, but its duels end in ties: whoever shipped it should hear of it now.
    if (auto warning = battle::EndlessDuelWarning(data.cardList); !warning.empty()) eng::LogWarning(warning);
    GameFacade::Instance().Init();
    if (auto* audio = AudioManager::Instance()) audio->SetBkMusic("Bgm");
    GameFacade::ShowView(ViewName::LoadingPanel, [this] { OnLoadingShown(); });
    co_return;
}

void Main::OnLoadingShown() {
    EventManager::DGInvoke(
        2.f, [this] { DecideWhereToBegin(); }, this);
}

void Main::DecideWhereToBegin() {
    int lv = DataManager::Instance().GetPlayerData().Lv;
    GuideManager* guide = GuideManager::Instance();
    bool arc2 = guide && guide->guide_Arc2, arc4 = guide && guide->guide_Arc4;
    if ((lv == 2 && arc2) || (lv == 3 && arc4)) {
        eng::Context::Current().scenes().LoadScene("ArcadeIdle");
        GameFacade::Send(PNotice::GAME_INIT_COMPETE);
        return;
    }
    if (auto* gm = GameManager::Instance()) gm->InitGame();
    // Repairs a tutorial state an older build could leave behind.
    if (guide && !guide->guide_Arc2 && guide->guide_Arc3 && !guide->guide_Card) {
        guide->guide_Arc3 = false;
        eng::PlayerPrefs::SetInt("GuideArc3", 0);
    }
}

void Main::Update() {
    if (customedUpdate) customedUpdate();
}

void Main::OnDestroy() {
    // A run ended before the start-up routine loaded anything has nothing to save.
    // A database another program holds is tried again by the run's end, which keeps what it still refuses
    // for the next start.
    if (auto* data = DataManager::TryInstance()) data->SaveAll();
}

void Main::Test1() {
    auto& data = DataManager::Instance().GetPlayerData();
    if (data.Lv > 0) data.Lv -= 1;
    if (auto* gm = GameManager::Instance()) gm->InitGame();
}

void Main::Test2() {
    auto& data = DataManager::Instance().GetPlayerData();
    data.Raise(data.Lv, 1);
    if (auto* gm = GameManager::Instance()) gm->InitGame();
}

void Main::Test3() {
    auto& data = DataManager::Instance().GetPlayerData();
    data.Raise(data.Lv, 5);
    if (auto* gm = GameManager::Instance()) gm->InitGame();
}

}  // namespace cr
