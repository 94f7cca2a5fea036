/*
 * Holds what the pickups and obstacles have in common: the touch test, the money amounts, the
 * penalty and the endless spin. Holders call IsRunnerTouch first and act only if it passes, so
 * touches before or after the run change nothing.
 */
#include "runner/pickups/pickup_rules.h"

#include "data/data_manager.h"
#include "platform/tween/tween.h"
#include "runner/game_manager.h"
#include "shell/bus/event_manager.h"
#include "shell/bus/event_name.h"

namespace cr::pickups {

bool IsRunnerTouch(const eng::GameObject* other) {
    if (!other || !other->CompareTag("Player")) return false;
    auto* gm = GameManager::Instance();
    return gm && gm->gameState == GameState::Running;
}

int MoneyAmount(int lv, bool isBig) {
    if (lv <= 2) return isBig ? 300 : 150;
    if (lv == 3) return isBig ? 700 : 400;
    // True for 8, 13, 18 and so on, the levels that get "RoadType_0"; 3 fits too but has returned
    // above.
    if ((lv + 1) % 5 == 4) return isBig ? 80 : 60;
    return isBig ? 30 : 20;
}

int MoneyWithBuff(int moneyNum, int lv, int buff1Lv) {
    return lv >= 2 ? moneyNum + buff1Lv : moneyNum;
}

void TakeObstaclePenalty() {
    auto& data = DataManager::Instance();
    // At level index 7 the penalty is 107.
    const int penalty = data.playerData.Lv + 100;
    data.UpdateMoney(-penalty);
    auto& bus = EventManager::Instance();
    bus.EventTrigger<int>(EventName::LossMoney, penalty);
    bus.EventTrigger(EventName::EnCounterTrap);
    bus.EventTrigger<std::string, int>(EventName::AchieveTask, EventName::TouchObstacles, 1);
}

void SpinForever(eng::Transform* t, eng::Vector3 axis, float seconds) {
    // A whole turn ends in the pose it began with, so restarting the loop isn't visible.
    eng::Tweens::DOLocalRotate(t, axis * 360.f, seconds, eng::RotateMode::LocalAxisAdd)
        .SetEase(eng::Ease::Linear)
        .SetLoops(-1, eng::LoopType::Restart);
}

}  // namespace cr::pickups
