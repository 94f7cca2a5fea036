#pragma once
// The look of every character of the roster by its record name.
#include <string_view>
#include <vector>

#include "services/characters/character_model.h"

namespace cr {

const std::vector<CharacterLook>& CharacterLooks();
// The roster's look of `name`; a name the roster does not know gets a look of its own made from the name
// (colours and an outfit picked by it), so a new record in the character table still runs on the road.
CharacterLook CharacterLookFor(std::string_view name);

}  // namespace cr
