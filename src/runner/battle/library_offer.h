#pragma once
// What the card library offers a boss slot in battle preparation, read from the card table, the
// collection and the copies already placed in this battle, as the library's items show it.
#include "data/data_manager.h"

namespace cr {

// The library shows the card: restricted cards only while the host's reward flag is on.
bool LibraryShows(const DataManager& data, const CardInfo& info);
// The library lets the card be picked now: shown, a copy still free and the run's power pays for it.
bool LibraryOffers(const DataManager& data, const CardInfo& info);
// Some card of the table can still be picked for a boss slot.
bool LibraryOffersAnyPick(const DataManager& data);

}  // namespace cr
