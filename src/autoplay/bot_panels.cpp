// The bot at the result panels: takes the rewards of a win, revives or goes home after a loss.
#include "autoplay/autoplay_bot.h"

namespace cr::autoplay {

namespace {

// A reward taken is not pressed again while the panel plays out, unless it stays this long (game time).
constexpr double kRetakeSeconds = 5;

}  // namespace

void AutoplayBot::OnSuccessPanel() {
    if (!successSeen_) {
        successSeen_ = true;
        cur_.result = "win";
        successClaim_ = choice_.Chance(settings_.videoChance);
        rewardTakenAt_ = -1;
    }
    if (rewardTakenAt_ >= 0 && view_.time < rewardTakenAt_ + kRetakeSeconds) return Frames(6);
    // The multiplied coins for a video when the bot chose so and the panel offers it, else the base coins.
    if ((successClaim_ && TryClick("FinishSuccessPanel", "ClaimBtn")) ||
        TryClick("FinishSuccessPanel", "SkipBtn")) {
        rewardTakenAt_ = view_.time;
        return Frames(30);
    }
    Frames(6);
}

void AutoplayBot::OnFailPanel() {
    if (!failDecided_) {
        failDecided_ = true;
        failRevive_ = cur_.revives < settings_.maxRevives && choice_.Chance(settings_.videoChance);
    }
    if (failRevive_ && TryClick("FinishFailPanel", "ReviveBtn")) {
        ++cur_.revives;
        pendingRevive_ = true;
        failDecided_ = false;
        Frames(30);
        return;
    }
    if (!failRevive_ && TryClick("FinishFailPanel", "HomeBtn")) {
        cur_.result = "fail";
        Frames(30);
        return;
    }
    Frames(6);
}

}  // namespace cr::autoplay
