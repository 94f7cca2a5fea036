#include "autoplay/stake_choice.h"

#include <algorithm>
#include <vector>

namespace cr::autoplay {

namespace {

// The share of the window's height one drag covers at most, and where it starts from the edge: the
// finger stays inside the window from press to release.
constexpr float kReach = 0.8f, kInset = 0.1f;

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
    return cards[cards.size() > 1 && choice.Chance(0.25) ? 1 : 0];
}

const StakeCard* StakeCardOf(const ContestView& c, int id) {
    for (const StakeCard& card : c.selectCards)
        if (card.id == id && Stakeable(card)) return &card;
    return nullptr;
}

std::optional<GridDrag> DragToShow(const ContestView& c, const StakeCard& card) {
    if (card.visible || !c.gridWindow) return std::nullopt;
    const CanvasBox& w = *c.gridWindow;
    const float height = w.top - w.bottom, middle = (w.top + w.bottom) / 2;
    // The content follows the finger: a card below the window comes up with a drag upwards.
    const float shift = std::clamp(middle - card.y, -kReach * height, kReach * height);
    const float from = shift > 0 ? w.bottom + kInset * height : w.top - kInset * height;
    return GridDrag{(w.left + w.right) / 2, from, from + shift};
}

}  // namespace cr::autoplay
