#pragma once
// The chest's animator controller "AnimatorController/Chest": the drop and wait ("ChestAnim"), the lock
// giving way ("OpenChest"), the lid closing for the offer ("ChestTrans"), the upgrade ("ChestUpgradeAnim")
// and the idle loops of an opened chest. Markers: "StopBox" when the chest waits for the tap and
// "ShowGifts" when the reward comes out (both in "ChestAnim" and "ChestUpgradeAnim"), "SwapChest" where
// the upgrade turns the chest into the richer one, "ChestReset" at the start of a ceremony.
#include <memory>

#include "platform/anim/anim.h"
#include "platform/core/core.h"

namespace cr::chest_anim {

inline constexpr const char* kControllerPath = "AnimatorController/Chest";
inline constexpr const char* kUpgraded = "Upgraded";  // bool: the upgrade has swapped the models
inline constexpr const char* kBox = "Box";
inline constexpr const char* kLidPaths[] = {"Box/Chest/Lid", "Box/ChestUpdate/Lid"};

std::shared_ptr<eng::AnimatorController> BuildController();
void Register(eng::Context& ctx);

}  // namespace cr::chest_anim
