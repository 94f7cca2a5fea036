/*
 * Walks from an object up through its parents and notes the nearest holder of each kind.
 * Components are sorted by a bit mask that is worked out by casts once per dynamic type and then
 * looked up.
 */
#include "runner/road_holders.h"

#include "runner/cards/card_holder.h"
#include "runner/pickups/key_holder.h"
#include "runner/pickups/money_holder.h"
#include "runner/pickups/obstacle_base2_holder.h"
#include "runner/pickups/obstacle_turn_holder.h"
#include "runner/pickups/onstacle_base4_holder.h"

namespace cr {

namespace {

// Separate bits, so one mask can carry several kinds.
enum Kind : uint8_t { kCard = 1, kMoney = 2, kKey = 4, kSpinBar = 8, kTurn = 16, kHammer = 32 };

template <class T>
void Take(T*& slot, eng::Component* c, uint8_t kinds, Kind kind) {
    // The walk goes upwards, so the first one kept is the nearest. The static cast is sound
    // because the bit came from a dynamic cast on the same type.
    if (!slot && (kinds & kind)) slot = static_cast<T*>(c);
}

}  // namespace

uint8_t RoadHolders::KindsOf(eng::Component* c) {
    auto [it, added] = kinds_.try_emplace(&typeid(*c), 0);
    // A mask of 0 is kept as well, which spares unrelated types the casts.
    if (added)
        it->second = (dynamic_cast<CardHolder*>(c) ? kCard : 0) |
                     (dynamic_cast<MoneyHolder*>(c) ? kMoney : 0) | (dynamic_cast<KeyHolder*>(c) ? kKey : 0) |
                     (dynamic_cast<ObstacleBase2Holder*>(c) ? kSpinBar : 0) |
                     (dynamic_cast<ObstacleTurnHolder*>(c) ? kTurn : 0) |
                     (dynamic_cast<OnstacleBase4Holder*>(c) ? kHammer : 0);
    return it->second;
}

RoadHolders::Found RoadHolders::Of(const eng::GameObject* g) {
    Found f;
    // The card test falls between objects, so holders met on or below the card's object stay
    // filled; callers should test the card first.
    for (; g && !f.card; g = g->parentObject())
        g->ForEachComponent([&](eng::Component* c) {
            if (!c->IsAlive()) return;
            const uint8_t kinds = KindsOf(c);
            if (!kinds) return;
            Take(f.card, c, kinds, kCard), Take(f.money, c, kinds, kMoney), Take(f.key, c, kinds, kKey);
            Take(f.spinBar, c, kinds, kSpinBar), Take(f.turn, c, kinds, kTurn),
                Take(f.hammer, c, kinds, kHammer);
        });
    return f;
}

}  // namespace cr
