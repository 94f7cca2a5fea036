/*
 * Gives each bus channel and task a compile-time name, so a misspelt identifier fails to build,
 * whereas a misspelt literal would only open another channel. EventManager copies the text into a
 * std::string and appends the argument type names to form its lookup key. Sender and listener
 * therefore have to agree on both the name and the argument types. Task keys are ordinary text
 * that travels as an argument.
 */
#pragma once
// Names of the game's bus events and of the mission task keys passed with "AchieveTask".
namespace cr::EventName {

inline constexpr const char* ShowPanel = "ShowPanel";
inline constexpr const char* ClickStartGame = "ClickStartGame";
// The name alone doesn't pick the channel: with one int argument the key becomes "GetMoneyInt32",
// and a trigger sent with no argument looks up "GetMoney" and misses those listeners.
inline constexpr const char* GetMoney = "GetMoney";
inline constexpr const char* LossMoney = "LossMoney";
// The text differs from the identifier, so code that spells the channel as a literal needs
// "GetChestKey"; "GetKey" would be a separate channel.
inline constexpr const char* GetKey = "GetChestKey";
inline constexpr const char* GetCurCard = "GetCurCard";
inline constexpr const char* EnCounterTrap = "EnCounterTrap";
inline constexpr const char* GetCard = "GetCard";
inline constexpr const char* ChangeCharacter = "ChangeCharacter";
inline constexpr const char* PickUpCard = "PickUpCard";
inline constexpr const char* StartFight = "StartFight";
inline constexpr const char* UpdateAndFight = "UpdateAndFight";
inline constexpr const char* ChangeCardFrame = "ChangeCardFrame";
// EventTrigger turns a C string argument into std::string, so a task key sent alone goes to
// "AchieveTaskString". A listener declared with const char* gets another key and is never reached.
inline constexpr const char* AchieveTask = "AchieveTask";
inline constexpr const char* ClickClaimChest = "ClickClaimChest";
inline constexpr const char* ClickTapToUnLock = "ClickTapToUnLock";
inline constexpr const char* ExitChestPanel = "ExitChestPanel";
inline constexpr const char* OneMoreChest = "OneMoreChest";
inline constexpr const char* AniStateEnter = "AniStateEnter";
inline constexpr const char* AniStateExit = "AniStateExit";
inline constexpr const char* ChangeZoom = "ChangeZoom";
inline constexpr const char* RegisterArcJoyStick = "RegisterArcJoyStick";
inline constexpr const char* UnLockCardBand = "UnLockCardBand";
inline constexpr const char* UnLockMonsterBand = "UnLockMonsterBand";
inline constexpr const char* UnLockConnectBand = "UnLockConnectBand";
inline constexpr const char* GetPoint = "GetPoint";
inline constexpr const char* UsePoint = "UsePoint";
inline constexpr const char* GetProduct = "GetProduct";
inline constexpr const char* UseCardDraw = "UseCardDraw";
inline constexpr const char* UseCardGame = "UseCardGame";
inline constexpr const char* SellProduct = "SellProduct";
inline constexpr const char* PlacePropLv1 = "PlacePropLv1";
inline constexpr const char* PlacePropLv2 = "PlacePropLv2";
inline constexpr const char* CompletedGuide = "CompletedGuide";
inline constexpr const char* StartDragCard = "StartDragCard";
inline constexpr const char* BossGuideCompleted = "BossGuideCompleted";
inline constexpr const char* UnLockScooter = "UnLockScooter";
inline constexpr const char* MenuButtonState = "MenuButtonState";
// Declared with the events but never raised as one.
inline constexpr const char* GameInitCompete = "GameInitCompete";

// Mission task keys.
inline constexpr const char* CollectMoney = "CollectMoney";
// Task keys share this namespace with the events, so an identifier can be declared just once
// across both groups.
inline constexpr const char* CollectCards = "CollectCards";
inline constexpr const char* DefeatBoss = "DefeatBoss";
inline constexpr const char* CollectSSR = "CollectSSR";
inline constexpr const char* CollectUR = "CollectUR";
inline constexpr const char* PerfectDefeat = "PerfectDefeat";
inline constexpr const char* RotatingWheelDisc = "RotatingWheelDisc";
inline constexpr const char* MakingPropLv1 = "MakingPropLv1";
inline constexpr const char* MakingPropLv2 = "MakingPropLv2";
inline constexpr const char* CompositePropLv3 = "CompositePropLv3";
inline constexpr const char* ObtainCoins = "ObtainCoins";
inline constexpr const char* WinningLevel = "WinningLevel";
inline constexpr const char* UpgradeCharacter = "UpgradeCharacter";
inline constexpr const char* ObtainingKeys = "ObtainingKeys";
inline constexpr const char* OpenChest = "OpenChest";
inline constexpr const char* TouchObstacles = "TouchObstacles";

}  // namespace cr::EventName
