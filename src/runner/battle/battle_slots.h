#pragma once
// Pick targets of the battle place: slot volumes on the slot layer and the drag plane.
#include "platform/core/core.h"
#include "platform/physics/physics.h"

namespace cr {

// A trigger box on the slot layer under `parent` at `localPos`, named "SlotCollider".
eng::BoxCollider* AddSlotCollider(eng::Transform* parent, eng::Vector3 localPos, eng::Vector3 size);
// The invisible plane over the battle place on which a dragged card travels.
eng::BoxCollider* AddDragPlane(eng::Transform* place);

}  // namespace cr
