#pragma once
// Small pieces of `state.arcade` that several parts of the arcade show: where a zone stands (and the
// point just in front of it, where a walk toward it should aim first), and a button a script can click.
#include <nlohmann/json.hpp>

#include "platform/physics/physics.h"
#include "platform/ui/ui.h"

namespace cr::arc {

// {"at": [x, y, z], "front": [x, y, z]}: the zone's centre and a point 0.8 in front of its near edge
// (toward the camera); null without a zone.
nlohmann::ordered_json ZoneJson(const eng::Collider* zone);
// {"path", "shown", "interactable"}; null without a button.
nlohmann::ordered_json ButtonJson(const eng::Button* button);

}  // namespace cr::arc
