#pragma once
// The zones of the arcade's purchases as a player sees them on the ground: a cream tile in a glowing
// frame that breathes in and out, with a coin and the coins still to pay (a pay-in zone), or with a video
// sign and "转一转" (the wheel's spin zone). The zone is a trigger volume over the whole tile.
#include <string>

#include "platform/core/core.h"
#include "platform/render/text_mesh.h"
#include "shell/widgets/collider_event.h"

namespace cr::arc {

struct PayInTile {
    ColliderEvent* zone = nullptr;
    eng::TextMesh* label = nullptr;
};

PayInTile BuildPayInTile(eng::Transform* parent, const std::string& name, eng::Vector3 pos, eng::Vector2 size);
ColliderEvent* BuildSpinTile(eng::Transform* parent, const std::string& name, eng::Vector3 pos, eng::Vector2 size);

}  // namespace cr::arc
