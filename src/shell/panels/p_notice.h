/*
 * Defines the message names shared by senders and listeners on the panel hub. GameFacade registers
 * commands for the first three, and a mediator looks an incoming name up in its listenEvents and
 * ignores one that has no entry there. Matching goes by the text, so both sides should use these
 * constants.
 */
#pragma once
// Notification names of the panel hub.
namespace cr::PNotice {

// Sending this again changes nothing once the player-data proxy is registered.
inline constexpr const char* START_UP = "startUp";
// The body must be a PNoticeInfo; with any other body ShowPanelCommand logs a warning and shows
// nothing.
inline constexpr const char* SHOW_PANEL = "showPanel";
// Takes a PNoticeInfo too, but HidePanelCommand drops any other body without logging.
inline constexpr const char* HIDE_PANEL = "hidePanel";
inline constexpr const char* GAME_INIT_COMPETE = "gameInitCompete";
inline constexpr const char* UPDATE_PLAYER_INFO = "updatePlayerInfo";
inline constexpr const char* UPDATE_ARCDATA_INFO = "updateArcDataInfo";
inline constexpr const char* SHOW_FIGHTPANEL = "showFightPanel";
inline constexpr const char* SHOW_FIGHTBTN = "showFightBtn";
inline constexpr const char* HIDE_FIGHTBTN = "hideFightBtn";
inline constexpr const char* SHOW_TAPTOCLAIM = "Show_TapToClaim";
inline constexpr const char* SHOW_TAPTOUNLOCK = "Show_TapToUnLock";
inline constexpr const char* SHOW_ITEMTITLE = "Show_ItemTitle";
inline constexpr const char* SHOW_ONEMOREBTN = "Show_OneMoreBtn";
inline constexpr const char* GET_COIN = "GetCoin";
inline constexpr const char* GET_PROP = "GetProp";
inline constexpr const char* GET_JOYSTICK = "GetJoyStick";
inline constexpr const char* SHOW_TOTPANEL = "ShowTotPanel";
inline constexpr const char* SHOW_TOTARROW = "ShowTotArrow";
inline constexpr const char* SHOW_PROBSELL = "ShowProbSell";
// The text cannot be worked out from the constant's name: SHOW_PROPS is "ShowPropPanel" and
// SHOW_CARDRESULT is "ShowCardGameResultPanel".
inline constexpr const char* SHOW_PROPS = "ShowPropPanel";
inline constexpr const char* SHOW_UPGRADE = "ShowUpgrade";
inline constexpr const char* SHOW_CARDDRAW = "ShowCardDraw";
inline constexpr const char* SHOW_CARDGAME = "ShowCardGame";
inline constexpr const char* GUIDECOMPLETED = "GuideCompleted";
inline constexpr const char* HIDE_PROPS = "HidePropPanel";
inline constexpr const char* UPDATE_CARDGAME_INFO = "UpdateCardGameInfo";
inline constexpr const char* UPDATE_SELECTED_INFO = "UpdataSelectedInfo";
inline constexpr const char* UPDATE_GAMEROUND_INFO = "UpdateGameRoundInfo";
inline constexpr const char* SHOW_CARDSELECTED = "ShowCardSelectedPanel";
inline constexpr const char* SHOW_CARDGAMEPLAY = "ShowCardGamePlayPanel";
inline constexpr const char* SHOW_OPPONENTINFO = "ShowOpponentInfoPanel";
inline constexpr const char* SHOW_CARDRESULT = "ShowCardGameResultPanel";
// GameFacade binds HidePanelCommand to "hidePanel" alone, so this name and the ones below do not
// go through it.
inline constexpr const char* HIDE_CARDSELECTED = "HideCardSelectedPanel";
inline constexpr const char* HIDE_CARDGAMEPLAY = "HideCardGamePlayPanel";
inline constexpr const char* HIDE_OPPONENTINFO = "HideOpponentInfoPanel";
inline constexpr const char* HIDE_CARDRESULT = "HideCardGameResultPanel";

}  // namespace cr::PNotice
