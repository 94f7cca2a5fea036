#pragma once
// The holders a road volume belongs to: of each kind of road item, the nearest one on the volume's object or
// above it (what GetComponentInParent finds), found in one walk up the chain, with the kinds of each
// component's dynamic type worked out once per type instead of a cast per kind, component and ancestor.
#include <cstdint>
#include <typeinfo>
#include <unordered_map>

#include "platform/core/game_object.h"

namespace cr {

class CardHolder;
class KeyHolder;
class MoneyHolder;
class ObstacleBase2Holder;
class ObstacleTurnHolder;
class OnstacleBase4Holder;

class RoadHolders {
public:
    struct Found {
        CardHolder* card = nullptr;
        MoneyHolder* money = nullptr;
        KeyHolder* key = nullptr;
        ObstacleBase2Holder* spinBar = nullptr;
        ObstacleTurnHolder* turn = nullptr;
        OnstacleBase4Holder* hammer = nullptr;
    };
    // Once a card holder is found the walk stops (a card is what such a volume is), leaving the rest empty.
    Found Of(const eng::GameObject* g);

private:
    uint8_t KindsOf(eng::Component* c);
    std::unordered_map<const std::type_info*, uint8_t> kinds_;
};

}  // namespace cr
