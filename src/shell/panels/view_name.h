/*
 * Gives panels one shared set of string keys: mediators take their template name from a constant,
 * and the array lets code walk the whole set, as the driver's report of shown panels does.
 * Template registrations and mediator names also spell some of these strings out literally, so a
 * changed value here must be changed there too.
 */
#pragma once
// Panel names; each is also the panel's template name ("UI/" + name) and, followed by "Mediator",
// its mediator's name.
#include <array>

namespace cr::ViewName {

inline constexpr const char* LoadingPanel = "LoadingPanel";
inline constexpr const char* TransitionPanel = "TransitionPanel";
inline constexpr const char* MenuPanel = "MenuPanel";
inline constexpr const char* GemPanel = "GemPanel";
inline constexpr const char* EnvUI = "EnvUI";
inline constexpr const char* CurrencyPanel = "CurrencyPanel";
inline constexpr const char* GameplayPanel = "GameplayPanel";
inline constexpr const char* SettingsPanel = "SettingsPanel";
inline constexpr const char* PlayerListPanel = "PlayerListPanel";
inline constexpr const char* PlayerUpgradePanel = "PlayerUpgradePanel";
inline constexpr const char* MonsterListPanel = "MonsterListPanel";
inline constexpr const char* FinishSuccessPanel = "FinishSuccessPanel";
inline constexpr const char* FinishFailPanel = "FinishFailPanel";
inline constexpr const char* CardFramePanel = "CardFramePanel";
inline constexpr const char* BadgePanel = "BadgePanel";
inline constexpr const char* MissionsPanel = "MissionsPanel";
inline constexpr const char* ChestPanel = "ChestPanel";
inline constexpr const char* ArcadeIdlePanel = "ArcadeIdlePanel";
inline constexpr const char* UpgradePanel = "UpgradePanel";
inline constexpr const char* KakuPanel = "KakuPanel";
inline constexpr const char* CardGamePanel = "CardGamePanel";

// Shown panels are reported in this order. A new panel needs an entry here and a larger size: too
// small a size fails to compile, while 22 with 21 names leaves a null last entry that must not
// become a std::string.
inline constexpr std::array<const char*, 21> All = {
    LoadingPanel,     TransitionPanel,    MenuPanel,       GemPanel,        EnvUI,
    CurrencyPanel,    GameplayPanel,      SettingsPanel,   PlayerListPanel, PlayerUpgradePanel,
    MonsterListPanel, FinishSuccessPanel, FinishFailPanel, CardFramePanel,  BadgePanel,
    MissionsPanel,    ChestPanel,         ArcadeIdlePanel, UpgradePanel,    KakuPanel,
    CardGamePanel};

}  // namespace cr::ViewName
