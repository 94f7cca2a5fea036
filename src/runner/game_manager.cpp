/*
 * Takes a runner level from reset through scene loading to play. InitGame clears the old run and
 * starts LoadGameScene, which waits for the scene and then calls LoadLevel to build the road and
 * announce it. Control is closed during loading, and FixedUpdate moves the player only in the
 * Running state, which is later than the InitCompete state LoadLevel ends in. The bus handlers and
 * helpers reach the level through curLevel and test it first, since it can be empty.
 */
#include "runner/game_manager.h"

#include "data/data_manager.h"
#include "platform/resources/resources.h"
#include "runner/battle/battle_input.h"
#include "runner/cards/card_holder.h"
#include "runner/level/level_handler.h"
#include "runner/level/player_parent.h"
#include "runner/level_access.h"
#include "runner/level_choice.h"
#include "services/pools/arc_coin_pool.h"
#include "services/pools/collect_point_pool.h"
#include "shell/audio/audio_manager.h"
#include "shell/bus/event_manager.h"
#include "shell/bus/event_name.h"
#include "shell/panels/game_facade.h"
#include "shell/panels/p_notice.h"
#include "shell/panels/view_name.h"

namespace cr {

namespace {

// The controller's static values live in the run's context.
struct GameManagerStatics {
    std::vector<float> cardProbs;
};

}  // namespace

// Returns a reference into the context's service, so LoadLevel can clear and assign the list
// through it.
std::vector<float>& GameManager::cardProbs() {
    return eng::Context::Current().Service<GameManagerStatics>().cardProbs;
}

// The text is joined by hand without escaping, so the names ToString gives must hold no quotes or
// backslashes.
std::string GameManager::DescribeJson() const {
    return std::string("{\"gameState\":\"") + ToString(gameState) +
           "\",\"allowControl\":" + (allowControl ? "true" : "false") +
           ",\"freeReBirth\":" + (freeReBirth ? "true" : "false") + "}";
}

void GameManager::Awake() {
    // The slot is filled before BattleInput and the listeners are added, so code they trigger can
    // already look the manager up.
    eng::InstanceSlot<GameManager>::Set(this);
    gameObject()->AddComponent<BattleInput>();
    auto& bus = EventManager::Instance();
    bus.AddEventListener(EventName::ClickStartGame, this, &GameManager::OnClickStartGame);
    bus.AddEventListener(EventName::GetMoney, this, &GameManager::OnGetMoney);
    bus.AddEventListener(EventName::GetCard, this, &GameManager::OnGetCard);
    bus.AddEventListener(EventName::EnCounterTrap, this, &GameManager::OnEnCounterTrap);
    bus.AddEventListener(EventName::StartFight, this, &GameManager::OnStartFight);
    bus.AddEventListener(EventName::UpdateAndFight, this, &GameManager::OnUpdateAndFight);
}

// Mirrors Awake's registrations one for one. A listener left behind would have the bus call a
// destroyed object, so add and remove them in pairs.
void GameManager::OnDestroy() {
    auto& bus = EventManager::Instance();
    bus.RemoveEventListener(EventName::ClickStartGame, this, &GameManager::OnClickStartGame);
    bus.RemoveEventListener(EventName::GetMoney, this, &GameManager::OnGetMoney);
    bus.RemoveEventListener(EventName::GetCard, this, &GameManager::OnGetCard);
    bus.RemoveEventListener(EventName::EnCounterTrap, this, &GameManager::OnEnCounterTrap);
    bus.RemoveEventListener(EventName::StartFight, this, &GameManager::OnStartFight);
    bus.RemoveEventListener(EventName::UpdateAndFight, this, &GameManager::OnUpdateAndFight);
}

void GameManager::InitGame() {
    eng::LogInfo("初始化游戏");
    if (auto* audio = AudioManager::Instance()) audio->SetBkMusic("Bgm");
    DataManager::Instance().ResetLevelArgs();
    // Closing the state and control before the load begins keeps FixedUpdate idle until the new
    // level is running.
    gameState = GameState::UnInit;
    allowControl = false;
    if (auto* pool = coinPool.get()) pool->Receyle();
    if (auto* pool = collectPointPool.get()) pool->Receyle();
    // A timer of the level being discarded (a knock-back, a failure) must not act on the next one.
    eng::StopAllRoutines(this);
    // Must follow the stop above, which would otherwise end this load as well. Calling InitGame
    // again during a load thus replaces the unfinished one.
    eng::StartRoutine(this, LoadGameScene());
}

eng::Routine GameManager::LoadGameScene() {
    auto op = eng::Context::Current().scenes().LoadSceneAsync("Game");
    // The first test is right after the request, so at least one wait follows completion.
    while (true) {
        // For a load that finishes 0.25 s after the request, the tests at 0, 0.1 and 0.2 fail, the
        // one at 0.3 succeeds, and the loop ends at about 0.4.
        bool done = op->isDone();
        co_await eng::WaitForSeconds(0.1f);
        if (done) break;
    }
    GameFacade::ShowView(ViewName::MenuPanel);
    LoadLevel();
}

void GameManager::LoadLevel() {
    const int lv = DataManager::Instance().GetPlayerData().Lv;
    const std::string layout = RoadLayoutFor(lv);
    cardProbs().clear();
    // Drops any card still being dragged, so the new level does not start with one from the last.
    curDragCard = nullptr;
    freeReBirth = true;
    cardProbs() = CardProbsForLevel(lv);
    eng::LogInfo(CardProbsLogLine(cardProbs()));
    auto& resources = eng::Context::Current().Service<eng::Resources>();
    curLayout = "Road/" + layout;
    eng::GameObject* level = resources.Instantiate(curLayout);
    // If the road cannot be made, curLevel stays empty and the steps below still run; later calls
    // then do nothing.
    curLevel = level ? level->GetComponent<LevelHandler>() : nullptr;
    if (auto* l = curLevel.get()) l->Init();
    gameState = GameState::InitCompete;
    allowControl = true;
    // Sent last, so receivers find the level set up, the state changed and control open.
    GameFacade::Send(PNotice::GAME_INIT_COMPETE);
}

void GameManager::FixedUpdate() {
    if (gameState != GameState::Running || !allowControl) return;
    if (auto* l = curLevel.get()) l->PlayerControl();
}

// Null when there is no level or it has no player parent, so callers must test the result.
eng::Transform* GameManager::PlayerRoot() const {
    auto* l = curLevel.get();
    auto* p = l ? Raw(l->playerParent) : nullptr;
    return p ? p->transform() : nullptr;
}

void GameManager::SetFollowerSpeed(float speed) {
    auto* l = curLevel.get();
    if (auto* f = l ? Raw(l->runingHolder) : nullptr) f->Speed = speed;
}

void GameManager::RestartMoneyLose() {
    auto* l = curLevel.get();
    auto* p = l ? Raw(l->playerParent) : nullptr;
    if (auto* fx = p ? Raw(p->moneyLose) : nullptr) fx->Restart();
}

// Only plays the pick-up effect and sound; the amount is ignored here.
void GameManager::OnGetMoney(int) {
    auto* l = curLevel.get();
    auto* p = l ? Raw(l->playerParent) : nullptr;
    if (auto* fx = p ? Raw(p->collectableActive) : nullptr) fx->Restart();
    if (auto* audio = AudioManager::Instance()) audio->PlaySound("PickUpMoney");
}

void GameManager::OnGetCard(CardHolder* card) {
    if (auto* l = curLevel.get()) l->GetCard(card);
}

}  // namespace cr
