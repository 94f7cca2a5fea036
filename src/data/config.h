#pragma once
// Fixed constants of the game.
#include <array>

#include "platform/core/math.h"

namespace cr::Config {

namespace detail {
constexpr eng::Color Rgb255(float r, float g, float b) {
    return {r / 255.f, g / 255.f, b / 255.f, 1};
}
}  // namespace detail

// Upper bound of the arcade's main pile when it is written back.
inline constexpr int oriPointMaxNum = 36;

// Boss themes, in boss order.
inline constexpr std::array<const char*, 9> bossQueue = {"Enemy_default", "Enemy_kingdom",  "Enemy_sea",
                                                         "Enemy_fantasy", "Enemy_scifi",    "Enemy_Spooky",
                                                         "Enemy_castle",  "Enemy_stoneage", "Enemy_asian"};

// Water colour of each level theme, by the same index as bossQueue.
inline constexpr std::array<eng::Color, 9> oceanColor = {
    detail::Rgb255(108, 202, 255), detail::Rgb255(255, 181, 149), detail::Rgb255(113, 164, 189),
    detail::Rgb255(108, 191, 174), detail::Rgb255(58, 133, 211),  detail::Rgb255(127, 114, 227),
    detail::Rgb255(136, 120, 115), detail::Rgb255(69, 95, 101),   detail::Rgb255(113, 127, 107)};

// Tiles of the roster, card frames and monster album.
inline constexpr eng::Color unLockCharacterBkColor{0.376f, 0.819f, 0.388f, 1};
inline constexpr eng::Color unLockCharacterFrameColor{0.596f, 0.984f, 0.509f, 1};
inline constexpr eng::Color lockCharacterBkColor = detail::Rgb255(255, 150, 24);
inline constexpr eng::Color lockCharacterFrameColor = detail::Rgb255(255, 198, 64);
inline constexpr eng::Color lockMonsterBkColor = detail::Rgb255(128, 128, 128);
inline constexpr eng::Color lockMonsterFrameColor = detail::Rgb255(166, 166, 166);

// Battle roads.
inline constexpr eng::Color battleRoadBlue{0.176f, 0.549f, 0.698f, 1};
inline constexpr eng::Color battleRoadRed{1, 0, 0, 1};
inline constexpr eng::Color battleRoadGreen{0.03f, 0.75f, 0.1179f, 1};
inline constexpr eng::Color battleRoadGray{0.5f, 0.5f, 0.5f, 1};

// Mission tiles.
inline constexpr eng::Color missionUnFinishColor{0.52f, 0.79f, 0.85f, 1};
inline constexpr eng::Color missionFinishColor = detail::Rgb255(63, 158, 190);

// Coins to unlock arcade items.
inline constexpr int cardBandUnLockCost = 3;
inline constexpr int monsterBandUnLockCost = 4;
inline constexpr int connectBandUnLockCost = 18;
inline constexpr int scooterUnLockCost = 200;

// Sound names; clips are loaded as "Sound/" + name.
namespace Audios {
inline constexpr const char* Click = "Click";
inline constexpr const char* GetCardAndLevelUp = "GetCardAndLevelUp";
inline constexpr const char* GetAndPut = "GetAndPut";
inline constexpr const char* BackUpAndDown = "BackUpAndDown";
inline constexpr const char* OpenChest = "OpenChest";
inline constexpr const char* Attack = "Attack";
inline constexpr const char* FootSound = "FootSound";
inline constexpr const char* TouchingObstacles = "TouchingObstacles";
inline constexpr const char* FallToTheGround = "FallToTheGround";
inline constexpr const char* Success = "Success";
inline constexpr const char* Fail = "Fail";
inline constexpr const char* PickUpMoney = "PickUpMoney";
inline constexpr const char* GetKey = "GetKey";
inline constexpr const char* Clap = "Clap";
inline constexpr const char* MonsterLanding = "MonsterLanding";
inline constexpr const char* Bgm = "Bgm";
inline constexpr const char* BgmBattle = "Bgm_Battle";
}  // namespace Audios

}  // namespace cr::Config
