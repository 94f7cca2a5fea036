#pragma once
// Keys of the preference store written by the data manager.
namespace cr::SaveKey {

inline constexpr const char* PlayerData = "PlayerData";
inline constexpr const char* ArcData = "ArcData";
inline constexpr const char* MusicSet = "MusicSet";
inline constexpr const char* SoundSet = "SoundSet";
inline constexpr const char* CharacterList = "CharacterList";
inline constexpr const char* MonsterList = "MonsterList";
inline constexpr const char* CardFrameList = "CardFrameList";
inline constexpr const char* BadgeList = "BadgeList";
inline constexpr const char* MonsterSkinList = "MonsterSkinList";
inline constexpr const char* CardDataList = "CardDataList";

// A stored text that could not be read as it stood is kept under its key plus this suffix.
inline constexpr const char* BackupSuffix = ".bak";

}  // namespace cr::SaveKey
