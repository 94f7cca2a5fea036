#pragma once
// What a screen of face-down reward cards offers its cards: where they are drawn from, and the news
// that one more was turned. The level success panel and the contest result screen both implement it.
#include <vector>

#include "data/config_records.h"

namespace cr {

class FinishCardHost {
public:
    virtual ~FinishCardHost() = default;
    // Runs after each turn with the number of cards turned so far on the screen.
    virtual void UpdateCards(int count) = 0;
    // The cards the turned ones are drawn from; read on the first turn of a screen.
    virtual const std::vector<CardInfo>& SourceCards() const = 0;
};

}  // namespace cr
