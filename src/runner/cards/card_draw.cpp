/*
 * Draws a random card for the road in two steps: first a level by the given probabilities, then a
 * record of that level, redrawn until it is allowed. The caller's state carries the last level and
 * the drawn indexes from one call to the next, which is how repeats are avoided. AnyLeft is asked
 * before the redrawing starts, so the loop cannot run forever.
 */
#include "runner/cards/card_draw.h"

#include <algorithm>
#include <string>

#include "data/data_manager.h"
#include "platform/core/core.h"

namespace cr {

namespace {

bool Offerable(const CardInfo& c, bool kgState) {
    return !c.kgShow || kgState;
}

// Applies the same two tests as the redraw loop, so true means that at least one index will get
// through. A null avoid list leaves only the restriction flag to check.
bool AnyLeft(const std::vector<CardInfo>& cards, bool kgState, const std::vector<int>* avoid) {
    for (int i = 0; i < static_cast<int>(cards.size()); ++i) {
        if (!Offerable(cards[static_cast<size_t>(i)], kgState)) continue;
        if (avoid && std::find(avoid->begin(), avoid->end(), i) != avoid->end()) continue;
        return true;
    }
    return false;
}

}  // namespace

CardInfo* DrawRoadCard(CardList& list, const std::vector<float>& cardProbs, bool kgState,
                       CardDrawState& state) {
    int k = DataManager::GetRandomCardLv(cardProbs, 100);
    // The range is tested before the level is looked up, so a bad k never reaches the list. A
    // level that is empty or holds nothing but restricted cards also ends here, with null and the
    // state unchanged.
    if (k < 0 || k >= static_cast<int>(list.list.size()) ||
        !AnyLeft(list.list[static_cast<size_t>(k)].cards, kgState, nullptr)) {
        eng::LogError("未找到卡片信息：Lv" + std::to_string(k + 1));
        return nullptr;
    }
    auto& cards = list.list[static_cast<size_t>(k)].cards;
    // The same level as the last draw must not repeat a record of this pair, as long as another is left.
    const std::vector<int>* avoid = k == state.lastLv ? &state.cardIndexes : nullptr;
    // When every allowed card of the level is on the avoid list, the list is dropped and a repeat
    // is accepted. With two allowed cards at 0 and 1 and both drawn before, either may come again.
    if (avoid && !AnyLeft(cards, kgState, avoid)) avoid = nullptr;
    auto& rng = eng::Context::Current().random();
    int n = static_cast<int>(cards.size());
    int a = rng.Range(0, n);
    // Redrawing gives each remaining card the same chance. With indexes 0 to 3 and 1 to be
    // avoided, a draw of 1 is thrown away and a following 3 is kept.
    auto rejected = [&](int i) {
        if (avoid && std::find(avoid->begin(), avoid->end(), i) != avoid->end()) return true;
        return !Offerable(cards[static_cast<size_t>(i)], kgState);
    };
    while (rejected(a)) a = rng.Range(0, n);
    state.lastLv = k;
    state.cardIndexes.push_back(a);
    // Points into the caller's list and not to a copy, so changes through it reach the table, and
    // it lasts only as long as that vector keeps its elements in place.
    return &cards[static_cast<size_t>(a)];
}

}  // namespace cr
