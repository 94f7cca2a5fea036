#pragma once
// Where the bands put their pieces and products, and what they leave in the arcade record when the scene
// ends, apart from the scene so they can be checked alone.
#include <deque>
#include <string>
#include <vector>

#include "data/arc_data_model.h"
#include "platform/core/math.h"

namespace cr::band {

// A band's pool piece is a 0.23 block that stands at scale 1 where a unit cube stands at 0.25: the input
// piles' scales are written for the unit cube and multiplied by this.
inline constexpr float kPieceUnit = 4;

// A piece of the input pile, in the flattened local space of its parent: scale and target of the n-th.
struct PilePlace {
    eng::Vector3 scale;
    eng::Vector3 position;
};
// The card band: layers of four (two by two), 4 local units apart.
PilePlace CardInputPlace(int n);
// The monster band: layers of four, a quarter unit apart.
PilePlace MonsterInputPlace(int n);
// The k-th product of a card or monster band's output pile, from its base along the world's up.
eng::Vector3 OutputPilePlace(eng::Vector3 base, int k);
// The k-th product on the connect band's pile and the n-th prop placed on one of its sides, locally.
eng::Vector3 ConnectPilePlace(int k);
eng::Vector3 PlacedPropPlace(int n);

// What a band held when the scene ended, as stored copies. `making` are the products started and not yet on
// the output pile; `onTheirWay` what was collected from the pile and not yet granted.
struct BandContents {
    std::vector<SCarryObject> output;  // bottom first
    std::vector<SCarryObject> onTheirWay;
    int waitingInput = 0;  // collect points on (or on their way to) the input pile
    int making = 0;
};
// The card band counts all of it as finished products.
int CardBandStored(const BandContents& c);
// The monster band appends its pile top first, then a "Purplemonster" product for each piece waiting and
// each product in the making.
void StoreMonsterBand(const BandContents& c, std::deque<SCarryObject>& queue);

// The connect band: its pile, the cycle's product not yet on the pile (`making`), and the placed props of
// the two sides (bottom first; props still on their way to a side count as placed).
struct ConnectContents {
    std::vector<SCarryObject> output, onTheirWay, cards, monsters;
    const SCarryObject* making = nullptr;  // the level-1 prop of the pair being joined
};
void StoreConnectBand(const ConnectContents& c, ArcDataModel& record);

// The product of a level-1 and a level-2 prop: a level-3 card named after the level-1 prop.
SCarryObject JoinedProduct(const SCarryObject& monster);
// The connect band's note when a side is empty.
std::string ShortageLine(size_t cards, size_t monsters);

}  // namespace cr::band
