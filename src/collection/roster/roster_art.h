#pragma once
// Pieces the character panels share: the ribbon title and the tutorial's bobbing hand.
#include <string>

#include "platform/core/core.h"

namespace cr::roster {

// A coloured ribbon across the top of a panel with its title.
void Ribbon(eng::Transform* parent, eng::Vector2 at, const std::string& title, eng::Color color,
            float size = 1);
// A hidden pointing hand under `parent`, bobbing towards it from `offset`.
eng::GameObject* Pointer(eng::Transform* parent, eng::Vector2 offset);

}  // namespace cr::roster
