// The bot at the result panels: turns the free card of a win, takes more by video or the coins, and
// after a loss revives by video or goes home, each as its seeded choice says.
#include "autoplay/autoplay_bot.h"

namespace cr::autoplay {

namespace {

// A reward taken is not pressed again while the panel plays out, unless it stays this long (game time).
constexpr double kRetakeSeconds = 5;

}  // namespace

bool AutoplayBot::ClickPath(const std::string& path, const char* video) {
    if (!Try("click " + path).value("ok", false)) return false;
    videoFor_ = video ? video : "";
    return true;
}

bool AutoplayBot::Offered(const UiButton& b, const char* video) const {
    return b.Ready() && !declined_.count(video);
}

void AutoplayBot::OnSuccessPanel() {
    if (!successSeen_) {
        successSeen_ = true;
        cur_.result = "win";
        successClaim_ = choice_.Chance(settings_.videoChance);
        moreCards_ = choice_.Chance(settings_.videoChance);
        rewardTakenAt_ = -1;
    }
    const SuccessPanelView& s = view_.success;
    if (s.known && s.overlay) return ChooseResultCards();
    if (rewardTakenAt_ >= 0 && view_.time < rewardTakenAt_ + kRetakeSeconds) return Frames(6);
    // The multiplied coins for a video when the bot chose so, else the base coins.
    bool taken = false;
    if (s.known) {
        taken = (successClaim_ && Offered(s.claim, "claim") && ClickPath(s.claim.path, "claim")) ||
                (s.skip.Ready() && ClickPath(s.skip.path));
    } else {
        taken = (successClaim_ && TryClick("FinishSuccessPanel", "ClaimBtn")) ||
                TryClick("FinishSuccessPanel", "SkipBtn");
    }
    if (!taken) return Frames(6);
    rewardTakenAt_ = view_.time;
    Frames(30);
}

void AutoplayBot::ChooseResultCards() {
    const SuccessPanelView& s = view_.success;
    int received = 0;
    for (auto& c : s.cards) received += c.received;
    // The first card is free: always turned. The rest all at once for one video, or left.
    if (received == 0) {
        for (auto& c : s.cards)
            if (c.interactable && ClickPath(c.path)) return Frames(20);
        return Frames(6);
    }
    if (moreCards_ && received < static_cast<int>(s.cards.size()) && Offered(s.receiveAll, "cards") &&
        ClickPath(s.receiveAll.path, "cards"))
        return Frames(30);
    if (s.cancel.Ready() && ClickPath(s.cancel.path)) return Frames(20);
    Frames(6);
}

bool AutoplayBot::CloseSidePanel() {
    if (FollowUpgradeGuide()) return true;
    // Panels the game opens over the menu on its own (the upgrade it sends the player to): back out.
    for (const char* panel : {"PlayerUpgradePanel", "PlayerListPanel"})
        if (view_.HasPanel(panel) && TryClick(panel, "BackBtn")) {
            Frames(70);  // the panel closes and gives the menu back after a second
            return true;
        }
    return false;
}

bool AutoplayBot::FollowUpgradeGuide() {
    // The walk-through the lost-level tutorial leads to: the bot presses the upgrade the hand points at,
    // as a player does, until the tutorial ends and the way back opens.
    const UpgradeView upgrade = UpgradePanel();
    if (!upgrade.shown || !upgrade.guiding) return false;
    for (const auto& item : upgrade.items)
        if (item.guided && item.interactable && ClickPath(item.path, "upgrade")) {
            Frames(10);
            return true;
        }
    Frames(6);  // still opening, or the granted level is on its way
    return true;
}

void AutoplayBot::OnChest() {
    if (!chestSeen_) {
        chestSeen_ = true;
        cur_.chest = true;
        chestMore_ = choice_.Chance(settings_.videoChance);
    }
    const ChestView& c = view_.chest;
    // Unlock, take the card, then the upgraded chest for a video or no thanks.
    for (const char* step : {"tapToUnLock", "claim"})
        if (const std::string path = c.Button(step); !path.empty() && ClickPath(path)) return Frames(20);
    if (const std::string more = c.Button("oneMoreChest");
        chestMore_ && !more.empty() && !declined_.count("chest") && ClickPath(more, "chest"))
        return Frames(20);
    for (const char* leave : {"noThanks", "turnOffBtn"})
        if (const std::string path = c.Button(leave); !path.empty() && ClickPath(path)) return Frames(20);
    Frames(6);
}

void AutoplayBot::OnFailPanel() {
    if (!failDecided_) {
        failDecided_ = true;
        failRevive_ = cur_.revives < settings_.maxRevives && !declined_.count("revive") &&
                      choice_.Chance(settings_.videoChance);
    }
    const FailPanelView& f = view_.fail;
    // The tutorial after a lost level points at the upgrade: the bot goes where it points, as a player does.
    if (f.known && f.guided) {
        if (f.upgrade.Ready() && ClickPath(f.upgrade.path)) {
            cur_.result = "fail";
            return Frames(30);
        }
        return Frames(6);
    }
    const bool revived = failRevive_ && (f.known ? f.revive.Ready() && ClickPath(f.revive.path, "revive")
                                                 : TryClick("FinishFailPanel", "ReviveBtn"));
    if (revived) {
        ++cur_.revives;
        videoFor_ = "revive";
        failDecided_ = false;
        return Frames(30);
    }
    const bool home = !failRevive_ && (f.known ? f.home.Ready() && ClickPath(f.home.path)
                                               : TryClick("FinishFailPanel", "HomeBtn"));
    if (home) {
        cur_.result = "fail";
        return Frames(30);
    }
    Frames(6);
}

}  // namespace cr::autoplay
