#pragma once
// The game's sounds, made in code: one clip per name of Config::Audios, registered as "Sound/" + name.
#include <string>
#include <vector>

#include "platform/audio/audio_clip_library.h"

namespace cr {

// Every sound name the game plays (the names of Config::Audios).
const std::vector<std::string>& GameSoundNames();
// Registers a maker for each sound not yet in the library; clips are synthesised on first load, the
// music on the library's worker thread.
void RegisterGameSounds(eng::AudioClipLibrary& library);

}  // namespace cr
