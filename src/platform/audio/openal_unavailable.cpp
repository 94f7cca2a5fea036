// Built when OpenAL was not found at configure time: there is only the silent back end.
#include "platform/audio/audio_backend.h"

namespace eng {

std::unique_ptr<AudioBackend> CreateOpenALBackend(std::string* error) {
    if (error) *error = "built without OpenAL (install libopenal-dev)";
    return nullptr;
}

}  // namespace eng
