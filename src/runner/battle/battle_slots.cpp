#include "runner/battle/battle_slots.h"

#include "runner/battle/battle_layers.h"

namespace cr {

eng::BoxCollider* AddSlotCollider(eng::Transform* parent, eng::Vector3 localPos, eng::Vector3 size) {
    auto* g = eng::GameObject::Create("SlotCollider", parent);
    g->transform()->SetLocalPosition(localPos);
    g->SetLayer(battle_layer::kCardBase);
    auto* box = g->AddComponent<eng::BoxCollider>();
    box->isTrigger = true;
    box->size = size;
    return box;
}

eng::BoxCollider* AddDragPlane(eng::Transform* place) {
    auto* g = eng::GameObject::Create("DragPlane", place);
    // Just above the slots, so a card dragged over a slot is caught by the slot first.
    g->transform()->SetLocalPosition({0, 0.7f, 8});
    g->SetLayer(battle_layer::kDragPlane);
    auto* box = g->AddComponent<eng::BoxCollider>();
    box->isTrigger = true;
    box->size = {40, 0.05f, 50};
    return box;
}

}  // namespace cr
