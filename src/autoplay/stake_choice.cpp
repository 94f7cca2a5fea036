/*
 * Narrows the chooser's cards to those a press can stake, picks one by descending id, and finds
 * the drag for a card out of view. The returned pointers point into the view's own `selectCards`,
 * so they must not outlive it.
 */
#include "autoplay/stake_choice.h"

#include <algorithm>
#include <vector>

namespace cr::autoplay {

namespace {

bool Stakeable(const StakeCard& c) {
    return c.pickable && c.available > 0 && !c.path.empty();
}

}  // namespace

const StakeCard* ChooseStakeCard(const ContestView& c, SeededChoice& choice) {
    std::vector<const StakeCard*> cards;
    for (const StakeCard& card : c.selectCards)
        if (Stakeable(card)) cards.push_back(&card);
    if (cards.empty()) return nullptr;
    std::sort(cards.begin(), cards.end(), [](auto* a, auto* b) { return a->id > b->id; });
    // The size test runs first, so a lone card uses no draw; ids 305, 204, 103 give 204 when the
    // 0.25 chance hits, else 305.
    return cards[cards.size() > 1 && choice.Chance(0.25) ? 1 : 0];
}

const StakeCard* StakeCardOf(const ContestView& c, int id) {
    for (const StakeCard& card : c.selectCards)
        if (card.id == id && Stakeable(card)) return &card;
    return nullptr;
}

std::optional<GridDrag> DragToShow(const ContestView& c, const StakeCard& card) {
    if (card.visible || !c.gridWindow) return std::nullopt;
    return DragToward(*c.gridWindow, card.y);
}

}  // namespace cr::autoplay
