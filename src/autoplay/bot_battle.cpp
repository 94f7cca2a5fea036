// The bot in battle preparation: drags its strongest cards into the lanes (in a boss level, taps each slot
// and picks the strongest card the library lets it pay for, and once the library has none left, closes
// it and fights with what the slots hold), then presses the fight button, or now and then the
// upgrade-and-fight button with its video.
#include "autoplay/autoplay_bot.h"

namespace cr::autoplay {

using nlohmann::json;

namespace {

// How long the bot waits for every lane's enemy card to be shown before it plays without them.
constexpr double kEnemyWaitSeconds = 4;

}  // namespace

bool AutoplayBot::EnemiesArrived() const {
    for (const BattleSlot& slot : view_.slots)
        if (!view_.enemies.count(slot.lane)) return false;
    return true;
}

void AutoplayBot::PrepareBattle() {
    if (!view_.showsHand || !view_.showsSlots)
        Fault("the battle preparation cannot be played yet: the state shows no hand or battle slots");
    if (battleSeenAt_ < 0) battleSeenAt_ = view_.time;
    if (view_.library.shown) return PickFromLibrary();
    // The enemies walk in one after another: a player looks at all of them before placing a card.
    if (!cur_.boss && !EnemiesArrived() && view_.time < battleSeenAt_ + kEnemyWaitSeconds) return Frames(6);
    for (const BattleSlot& slot : view_.slots) {
        if (slot.filled) continue;
        if (cur_.boss && libraryEmptyAt_ >= 0) break;  // nothing left to buy: the fight button decides
        if (cur_.boss) {
            // A tap on an empty boss slot opens the card library for it.
            Pointer("down", slot.x, slot.y);
            Pointer("up", slot.x, slot.y);
            return Frames(20);
        }
        std::map<std::string, CardStats> enemies;
        for (auto& [lane, e] : view_.enemies) enemies[lane] = {e.id / 100, e.hp, e.atk, e.def};
        std::vector<Placement> moves = PlanPlacement(view_.hand, view_.slots, book_, enemies);
        if (moves.empty()) break;  // no card left for the free slots: the fight button decides
        return DragCard(view_.hand[moves.front().hand], view_.slots[moves.front().slot]);
    }
    const HudView& hud = view_.hud;
    if (hud.known) {
        if (upgradeFight_ && Offered(hud.updateAndFight, "upgrade") &&
            ClickPath(hud.updateAndFight.path, "upgrade"))
            return Frames(30);
        if (hud.fight.Ready() && ClickPath(hud.fight.path)) return Frames(30);
    } else if (TryClick("GameplayPanel", "FightBtn")) {
        return Frames(30);
    }
    if (libraryEmptyAt_ >= 0 && view_.time > libraryEmptyAt_ + settings_.buttonSeconds)
        Fault("the fight button did not show once the card library had no card the run's power pays for");
    Frames(6);
}

void AutoplayBot::PickFromLibrary() {
    int open = 0;
    for (const BattleSlot& slot : view_.slots) open += !slot.filled;
    const LibraryItem* best = ChooseLibraryCard(view_.library, std::max(1, open), book_);
    if (!best) {
        // The power pays for no card left: the boss is fought with the slots as they are.
        if (view_.library.back.empty())
            Fault("the card library offers no card the run's power pays for and shows no back button");
        if (libraryEmptyAt_ < 0) libraryEmptyAt_ = view_.time;
        if (!ClickPath(view_.library.back)) Frames(6);
        return Frames(20);
    }
    // The library is a long scrolling grid: it is scrolled to the card first, as a player would swipe.
    const json shown = Try("library show " + std::to_string(best->id));
    if (!ClickPath(shown.value("path", best->path))) Frames(6);
    Frames(20);
}

void AutoplayBot::DragCard(const HandCard& card, const BattleSlot& slot) {
    // Press on the card, travel to the slot, let go there.
    Swipe(card.x, card.y, slot.x, slot.y);
    Frames(6);
}

}  // namespace cr::autoplay
