#pragma once
// Object layers of the battle's pick targets (the controller's masks are 1 << these).
namespace cr::battle_layer {

inline constexpr int kCardBase = 9;    // lane slots and boss slots
inline constexpr int kCard = 10;       // the hand cards
inline constexpr int kDragPlane = 11;  // the invisible plane a dragged card travels on

}  // namespace cr::battle_layer
