// The bot at the card-slap contest: entered at the arcade's contest spot, it stakes its strongest cards
// (the chooser's grid scrolled to them), accepts the opponent, stops the meter on each of its turns by a
// seeded aim, then at the result turns the free card, takes or skips the video rewards, and leaves back to
// the arcade.
#include <algorithm>
#include <ostream>

#include "autoplay/autoplay_bot.h"
#include "autoplay/stake_choice.h"

namespace cr::autoplay {

namespace {

// The contest tutorial's explanation box: its pages and the frames a page takes to turn.
constexpr int kMaxTutorialPages = 6;
constexpr int kPageFrames = 30;
// Game time a scene's transition takes to fade out.
constexpr double kFadeSeconds = 1.5;
// Frames a finger rests on the stake grid before it lets go of a drag.
constexpr int kHoldFrames = 30;

}  // namespace

void AutoplayBot::PlayContest(int play) {
    curContest_ = ContestRecord{};
    curContest_.play = play;
    cur_ = LevelRecord{};  // faults name the contest, not the last level
    curContest_.tier = settings_.contestTier > 0 ? settings_.contestTier : 1 + int(choice_.Next() % 4);
    stall_.Reset();
    ReachArcade();
    if (Look().arcade.guide.leading && view_.arcade.guide.sequence == 2) {
        // The second visit's tutorial leads to the contest spot itself, and the contest is this one.
        FollowArcadeGuide();
        return;
    }
    if (view_.arcade.guide.leading && !view_.arcade.leave)
        Fault("the arcade tutorial " + std::to_string(view_.arcade.guide.sequence) +
              " leads this visit, and the contest spot opens only after it");
    EnterAtContestSpot();
    PlayContestFromSpot();
}

void AutoplayBot::PlayContestFromSpot() {
    if (curContest_.play == 0) {
        // A spot a tutorial led to between levels: its first tier, the one a new player can pay for.
        curContest_.play = static_cast<int>(contests_.size()) + 1;
        curContest_.tier = 1;
    }
    ChooseAtContestSpot();
    // The fee is paid as the tier is chosen; what the contest credits is counted from here.
    const int coinsBefore = Look().coins;
    AwaitContest("chooser", "the contest's card chooser");
    for (const auto& [id, count] : view_.contest.cardData) curContest_.collection += count;
    Stake();
    ClickContest("confirm", "the stake's confirm button");
    AwaitContest("opponent", "the opponent's accept button");
    ClickContest("opponent", "the opponent's accept button");
    PlayTurns();
    TakeResult();
    // A loss takes the cards its screen shows, unless a video took them back.
    curContest_.cardsLost = view_.contest.takeCard ? 0 : view_.contest.lostCards;
    ClickContest("leave", "the result's leave button");
    const double deadline = view_.time + settings_.buttonSeconds;
    while (Look().scene != "ArcadeIdle") {
        if (view_.time > deadline) Fault("the contest never gave the arcade back");
        Frames(kIdleFrames);
    }
    // The base coins are credited as the result screen closes.
    curContest_.coins = std::max(0, view_.coins - coinsBefore);
    contests_.push_back(curContest_);
    progress_ << "autoplay: " << ContestLine(curContest_) << std::endl;
    curContest_ = ContestRecord{};
}

void AutoplayBot::ReachArcade() {
    const double deadline = Look().time + settings_.buttonSeconds * 2;
    double arrived = -1;
    // The arcade's entry is on the menu between levels, as a player finds it. There the transition's
    // backdrop stays listed; the bot gives it the time of its fade.
    while (arrived < 0 || (view_.HasPanel("TransitionPanel") && view_.time < arrived + kFadeSeconds)) {
        if (view_.time > deadline) Fault("the arcade never came up for a contest");
        if (view_.scene == "ArcadeIdle" && arrived < 0) arrived = view_.time;
        if (view_.videoPending)
            AnswerVideo();
        else if (!CloseSidePanel() && view_.scene == "Game" && view_.gameState == "InitCompete" &&
                 !view_.HasPanel("TransitionPanel"))
            TryClick("MenuPanel", "ArcadeIdleBtn");
        Frames(kIdleFrames);
        Look();
    }
}

void AutoplayBot::AwaitContest(const std::string& button, const std::string& step) {
    const double deadline = Look().time + settings_.buttonSeconds;
    auto ready = [&] {
        // The chooser takes no press while the transition's backdrop covers it.
        if (button == "chooser")
            return view_.contest.subPanel == "chooser" && !view_.HasPanel("TransitionPanel");
        if (button == "rewardCards")
            return !view_.contest.rewardCards.empty() || view_.contest.rewardsReceived > 0;
        return !view_.contest.Button(button).empty();
    };
    while (!ready()) {
        if (view_.time > deadline) Fault(step + " never appeared");
        if (view_.videoPending) AnswerVideo();
        Frames(kIdleFrames);
        Look();
    }
}

void AutoplayBot::ClickContest(const std::string& button, const std::string& step) {
    AwaitContest(button, step);
    Do("click " + view_.contest.Button(button));
    Frames(2);
    Look();
}

void AutoplayBot::Stake() {
    const double deadline = view_.time + settings_.buttonSeconds;
    int pages = 0;
    int aim = 0;  // the card being brought into the grid's window, kept until it is pressed
    while (view_.contest.Button("confirm").empty()) {
        // The first contest is the tutorial's: its explanation box (it may open a moment after the
        // chooser) is paged through before the chooser takes a pick, as a player reads it.
        if (pages < kMaxTutorialPages && TryClick("CardGamePanel", "DescNextBtn")) {
            ++pages;
            Frames(kPageFrames);
            Look();
            continue;
        }
        const StakeCard* card = StakeCardOf(view_.contest, aim);
        if (!card) card = ChooseStakeCard(view_.contest, choice_);
        if (!card)
            Fault("the collection has too few cards for the stake of tier " +
                  std::to_string(curContest_.tier));
        const std::string path = card->path;
        aim = card->id;
        if (const auto drag = DragToShow(view_.contest, *card)) {
            // Held still before letting go, so the grid does not coast past the card.
            Swipe(drag->x, drag->fromY, drag->x, drag->toY, kHoldFrames);
        } else {
            Try("click " + path);
            aim = 0;
        }
        Frames(2);
        if (Look().time > deadline) Fault("the stake never completed");
    }
}

void AutoplayBot::PlayTurns() {
    while (Look().contest.subPanel != "result") {
        if (stall_.Stalled() || !view_.contest.shown)
            Fault("the contest made no progress for " + std::to_string(int(stall_.stalledFor())) + " s");
        if (view_.videoPending) {
            AnswerVideo();
        } else if (view_.contest.tapPoint && view_.contest.meter && !view_.contest.Button("tap").empty()) {
            Slap();
        } else {
            Frames(kIdleFrames);
        }
    }
}

void AutoplayBot::Slap() {
    const SlapPlan plan = PlanSlap(*view_.contest.meter, choice_, settings_.goodSlapChance);
    // A pointer event advances one frame and its release is read before the hand's step of that frame.
    if (plan.waitFrames > 0) Frames(plan.waitFrames);
    const auto [x, y] = *view_.contest.tapPoint;
    Pointer("down", x, y);
    Pointer("up", x, y);
    Frames(2);
}

void AutoplayBot::TakeResult() {
    curContest_.result = view_.contest.result;
    const bool video = choice_.Chance(settings_.videoChance);
    // The screen fades in; a win's card choice opens after it.
    const double until = view_.time + 2;
    while (Look().time < until) Frames(kIdleFrames);
    if (curContest_.result == "WIN") {
        // The close button wakes once the free card is turned.
        AwaitContest("rewardCards", "the reward cards");
        if (!view_.contest.rewardCards.empty()) Do("click " + view_.contest.rewardCards.front());
        AwaitContest("rewardClose", "the reward cards' close button");
        curContest_.cardsTaken = view_.contest.rewardsReceived;
        ClickContest("rewardClose", "the reward cards' close button");
        Frames(60);
        if (video && !Look().contest.Button("claim").empty()) ClickVideo("claim");
    } else if (video && !view_.contest.Button("takeBack").empty()) {
        ClickContest("takeBack", "the take-back button");
        AwaitContest("takeConfirm", "the take-back confirm button");
        ClickVideo("takeConfirm");
    }
    Frames(30);
    Look();
}

void AutoplayBot::ClickVideo(const std::string& button) {
    Do("click " + view_.contest.Button(button));
    curContest_.video = true;
    AnswerPending();
}

void AutoplayBot::AnswerPending() {
    videoFor_ = "contest";
    const double deadline = Look().time + settings_.buttonSeconds;
    for (int i = 0; i < 3 && !view_.videoPending && view_.time < deadline; ++i) {
        Frames(kIdleFrames);
        Look();
    }
    if (view_.videoPending) AnswerVideo();
    Frames(30);
    Look();
}

}  // namespace cr::autoplay
