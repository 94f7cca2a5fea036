#pragma once
// Rules shared by the road's pickups and obstacles: who may touch them, what money is worth at a level,
// and the penalty an obstacle takes.
#include "platform/core/core.h"

namespace cr::pickups {

// A touch counts only from the object tagged "Player" while the run is on (state Running).
bool IsRunnerTouch(const eng::GameObject* other);

// Money of one pickup at level index `lv`, before the character's upgrade.
int MoneyAmount(int lv, bool isBig);

// The upgrade bonus applies from level index 2 on.
int MoneyWithBuff(int moneyNum, int lv, int buff1Lv);

// Obstacles cost lv + 100, take what there is, and report the full penalty.
void TakeObstaclePenalty();

// A full turn about a local axis every `seconds`, linear, forever, owned by the object.
void SpinForever(eng::Transform* t, eng::Vector3 axis, float seconds);

}  // namespace cr::pickups
