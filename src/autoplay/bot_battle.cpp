// The bot in battle preparation: drags its strongest cards into the slots, then presses the fight button.
#include "autoplay/autoplay_bot.h"

namespace cr::autoplay {

void AutoplayBot::PrepareBattle() {
    if (!view_.showsHand || !view_.showsSlots)
        Fault("the battle preparation cannot be played yet: the state shows no hand or battle slots");
    std::vector<Placement> moves = PlanPlacement(view_.hand, view_.slots, book_);
    if (!moves.empty()) {
        DragCard(view_.hand[moves.front().hand], view_.slots[moves.front().slot]);
        return;
    }
    if (!TryClick("GameplayPanel", "FightBtn")) Frames(6);
}

void AutoplayBot::DragCard(const HandCard& card, const BattleSlot& slot) {
    // A finger's drag: press on the card, travel to the slot over a third of a second, let go there.
    constexpr int kSteps = 20;
    Pointer("down", card.x, card.y);
    for (int i = 1; i <= kSteps; ++i) {
        const float t = static_cast<float>(i) / kSteps;
        Pointer("move", card.x + (slot.x - card.x) * t, card.y + (slot.y - card.y) * t);
    }
    Pointer("up", slot.x, slot.y);
    Frames(6);
}

}  // namespace cr::autoplay
