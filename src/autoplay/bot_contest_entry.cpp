// The bot's way into a contest, as a player's: a thumb on the joystick walks the avatar up the yard's
// middle walk, across in front of the contest spot and onto it; its sub-panel opens, and the bot clicks
// the tier it came for.
#include "autoplay/autoplay_bot.h"

namespace cr::autoplay {

namespace {

// How far in front of the spot the walk crosses the yard, clear of the stands on either side.
constexpr double kCrossBefore = 0.7;
// The sub-panel's opening animation.
constexpr int kOpenFrames = 30;

std::string Shortfall(const ContestTier& t, int cards, int coins) {
    if (!t.why.empty() && t.why.front() == "cards")
        return "the collection has too few cards for the entry of tier " + std::to_string(t.tier) + " (" +
               std::to_string(cards) + " owned, more than " + std::to_string(t.tier + 3) + " needed)";
    return "too few coins for the fee of tier " + std::to_string(t.tier) + " (" + std::to_string(coins) +
           " of " + std::to_string(t.fee) + ")";
}

}  // namespace

void AutoplayBot::EnterAtContestSpot() {
    const ContestEntryView& spot = Look().arcade.contestEntry;
    if (!spot.known) Fault("the arcade shows no contest spot");
    const double frontX = spot.frontX, crossZ = spot.frontZ - kCrossBefore, x = spot.x, z = spot.z;
    WalkTo(view_.arcade.x, crossZ, 0.3, 12);
    WalkTo(frontX, crossZ, 0.3, 8);
    // Onto the spot, until its sub-panel opens and holds the avatar.
    const double deadline = view_.time + 8;
    while (Look().arcade.subPanel != "cardGame" && view_.scene == "ArcadeIdle" && view_.time < deadline)
        WalkTo(x, z, 0.2, 0.2);
    if (view_.arcade.subPanel != "cardGame") Fault("the contest spot's sub-panel never opened");
}

void AutoplayBot::ChooseAtContestSpot() {
    Frames(kOpenFrames);
    // The tutorial's introduction comes first: read to its end as a player would.
    for (int page = 0; page < 6 && Look().arcade.contestEntry.intro; ++page) {
        if (!view_.arcade.contestEntry.introNext.empty()) Try("click " + view_.arcade.contestEntry.introNext);
        Frames(kOpenFrames);
    }
    const ContestEntryView& entry = Look().arcade.contestEntry;
    curContest_.tier = ChooseTier(entry);
    const ContestTier* tier = entry.Tier(curContest_.tier);
    curContest_.fee = tier->fee;
    Do("click " + tier->path);
    Frames(2);
}

int AutoplayBot::ChooseTier(const ContestEntryView& entry) const {
    const ContestTier* wanted = entry.Tier(curContest_.tier);
    if (!wanted || wanted->path.empty())
        Fault("the contest spot shows no tier " + std::to_string(curContest_.tier));
    if (wanted->allowed) return wanted->tier;
    // A tier the bot drew itself gives way to the best one it can enter; one it was asked for does not.
    if (settings_.contestTier == 0)
        for (int t = wanted->tier - 1; t >= 1; --t)
            if (const ContestTier* lower = entry.Tier(t); lower && lower->allowed && !lower->path.empty())
                return t;
    Fault(Shortfall(*wanted, entry.cards, view_.coins));
}

}  // namespace cr::autoplay
