#pragma once
// The road's item templates: money, keys, obstacles and traps ("Road/Item/...").
namespace eng {
class Resources;
}

namespace cr {

inline constexpr const char* kItemMoney = "Road/Item/Money";
inline constexpr const char* kItemBigMoney = "Road/Item/BigMoney";
inline constexpr const char* kItemKey = "Road/Item/Key";
inline constexpr const char* kItemSpinBar = "Road/Item/SpinBar";        // ObstacleBase2Holder
inline constexpr const char* kItemTurnstile = "Road/Item/Turnstile";    // ObstacleTurnHolder
inline constexpr const char* kItemSweeper = "Road/Item/Sweeper";        // ObstacleTurnHolder, isMove
inline constexpr const char* kItemHammer = "Road/Item/Hammer";          // OnstacleBase4Holder
inline constexpr const char* kItemRandomTrap = "Road/Item/RandomTrap";  // RandomTrapHolder

void RegisterPickupTemplates(eng::Resources& resources);

}  // namespace cr
