#pragma once
// Which hand card goes into which battle slot: the strongest cards first, into the free slots in the
// order the battle lists them. A card's strength is judged from what the player saw of it on the road.
#include <map>
#include <string>
#include <vector>

#include "autoplay/bot_view.h"

namespace cr::autoplay {

struct CardStats {
    int lv = 0, hp = 0, atk = 0, def = 0;
};

// Cards seen on the road, by id (a card's id carries its level in its hundreds when it was not seen).
class CardBook {
public:
    void Note(const RoadItem& item);
    CardStats Stats(int id) const;

private:
    std::map<int, CardStats> seen_;
};

// A duel's worth against a typical enemy: the blows dealt times the blows survived.
double Strength(const CardStats& s);

struct Placement {
    int hand = 0;  // index into View::hand
    int slot = 0;  // index into View::slots
};

// The moves that fill every free slot from the unplaced cards; fewer when the hand runs out. When the
// enemy of every free lane is known (`enemies` by lane name) the cards go where they win the most lanes
// (then by the widest margins); otherwise the strongest card goes first.
std::vector<Placement> PlanPlacement(const std::vector<HandCard>& hand, const std::vector<BattleSlot>& slots,
                                     const CardBook& book,
                                     const std::map<std::string, CardStats>& enemies = {});

// The card to pick from the library for a boss slot, `open` slots being empty: the strongest cards the
// run's power pays for in all of them together (a slot left empty means no fight), the strongest of
// those first. Null when the library offers none.
const LibraryItem* ChooseLibraryCard(const LibraryView& library, int open, const CardBook& book);

}  // namespace cr::autoplay
