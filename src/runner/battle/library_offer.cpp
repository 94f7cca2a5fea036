/*
 * Decides what can be picked for a boss slot. The scan over the card table asks LibraryOffers for
 * each card, which in turn asks LibraryShows, so a hidden card never counts as a possible pick.
 */
#include "runner/battle/library_offer.h"

#include "runner/battle/battle_rules.h"

namespace cr {

bool LibraryShows(const DataManager& data, const CardInfo& info) {
    return !info.kgShow || data.kgState;
}

bool LibraryOffers(const DataManager& data, const CardInfo& info) {
    // Copies owned less copies already placed: with 3 owned and 2 selected, 1 is free.
    const int free = data.GetCardCount(info.id) - DataManager::GetSelectedCardCount(info.id);
    return LibraryShows(data, info) && battle::LibraryPickable(free, info.price, data.curPower);
}

bool LibraryOffersAnyPick(const DataManager& data) {
    for (const CardInfos& level : data.cardList.list)
        for (const CardInfo& info : level.cards)
            if (LibraryOffers(data, info)) return true;
    return false;
}

}  // namespace cr
