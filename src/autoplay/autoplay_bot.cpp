#include "autoplay/autoplay_bot.h"

#include <algorithm>
#include <iterator>
#include <ostream>

#include "autoplay/view_check.h"

namespace cr::autoplay {

using nlohmann::json;

namespace {

std::string Join(const std::vector<std::string>& words) {
    std::string out;
    for (auto& w : words) out += (out.empty() ? "" : ",") + w;
    return out;
}

// What counts as the game moving: anything a player would see change.
std::string Signature(const View& v) {
    std::string s = v.scene + "|" + v.gameState + "|" + Join(v.panels) + "|" +
                    std::to_string(static_cast<int>(v.distance * 2)) + "|" +
                    std::to_string(static_cast<int>(v.horOffset * 4)) + "|" + std::to_string(v.ownerCards) +
                    "|" + std::to_string(v.curMoney) + "|" + std::to_string(v.coins) + "|" +
                    std::to_string(v.keys) + "|" + std::to_string(v.lv) + (v.videoPending ? "|video" : "");
    for (auto& c : v.hand) s += c.placed ? "P" : "h";
    if (const ContestView& c = v.contest; c.shown)
        s += "|" + c.state + "|" + c.subPanel + "|" + std::to_string(c.rounds) + "|" +
             std::to_string(c.playerCards) + "|" + std::to_string(c.opponentCards);
    return s;
}

}  // namespace

AutoplayBot::AutoplayBot(CommandFn run, BotSettings settings, std::ostream& progress, ViewFn view)
    : run_(std::move(run)),
      viewFn_(std::move(view)),
      settings_(settings),
      progress_(progress),
      choice_(settings.seed),
      stall_(settings.stallSeconds),
      round_(settings.seed),
      menuChoice_(~settings.seed) {}

json AutoplayBot::Try(const std::string& line) {
    return run_(line);
}

json AutoplayBot::Do(const std::string& line) {
    json answer = run_(line);
    if (!answer.is_object() || answer.value("ok", false) != true)
        Fault("the command \"" + line + "\" was refused: " +
              (answer.is_object() ? answer.value("error", answer.dump()) : answer.dump()));
    return answer;
}

void AutoplayBot::Frames(int n) {
    Do("frames " + std::to_string(n));
}

void AutoplayBot::LookThroughState() {
    json state = Do("state");
    try {
        view_ = ParseView(state);
    } catch (const std::runtime_error& e) {
        // What did not read goes with the fault, so a soak's log shows it.
        Fault(std::string(e.what()) + " in " + state.dump().substr(0, 4000));
    }
}

UpgradeView AutoplayBot::UpgradePanel() {
    if (!viewFn_) return ParseUpgrade(Do("state").value("upgrade", json()));
    eng::view::State now;
    viewFn_(now);
    return now.upgrade;
}

const View& AutoplayBot::Look() {
    if (!viewFn_) {
        LookThroughState();
    } else {
        viewFn_(view_);
        // The contest's and the arcade's values are the answer's alone; the bot reads them in their scenes.
        view_.contest = {}, view_.arcade = {};
        if (view_.scene != "Game") {
            LookThroughState();
        } else if (settings_.checkView) {
            const View typed = view_;
            LookThroughState();
            if (const std::string d = Differences(typed, view_); !d.empty())
                Fault("the typed view differs from the state answer in " + d);
        }
    }
    for (const RoadItem& item : view_.road) book_.Note(item);
    if (view_.hasPlayer) {
        // What the level earned: every rise of the counters (a chest spends keys, a shop coins).
        if (view_.coins > lastCoins_) cur_.coins += view_.coins - lastCoins_;
        if (view_.keys > lastKeys_) cur_.keys += view_.keys - lastKeys_;
        lastCoins_ = view_.coins, lastKeys_ = view_.keys;
    }
    stall_.Observe(view_.time, Signature(view_));
    NoteArcadeVisit();
    if (settings_.trace) Trace();
    return view_;
}

void AutoplayBot::NoteArcadeVisit() {
    if (view_.scene == "ArcadeIdle" && !visiting_) {
        visiting_ = true;
        visit_ = ArcadeVisit{};
        visit_.visit = static_cast<int>(visits_.size()) + 1;
        visitStart_ = view_.time;
        visitSeen_ = false;
    }
    if (!visiting_) return;
    if (view_.scene == "ArcadeIdle") {
        // The tutorial that leads it is the first one seen leading; one finished on the way gives way to
        // the next, which leads only from the next visit.
        if (visit_.tutorial == 0 && view_.arcade.guide.leading) visit_.tutorial = view_.arcade.guide.sequence;
        visit_.carried = std::max(visit_.carried, view_.arcade.carried);
        const ArcadeYard& y = view_.arcade.yard;
        if (y.known && visitSeen_) {
            visit_.coinsEarned += std::max(0, y.coins - lastYard_.coins);
            visit_.coinsSpent += std::max(0, lastYard_.coins - y.coins);
            for (int lv = 0; lv < 3; ++lv) {
                visit_.propsMade += std::max(0, y.stock[lv] - lastYard_.stock[lv]);
                // Props leave the stock at the truck's sell sub-panel, at the card draw and the connect band.
                if (view_.arcade.subPanel == "sell")
                    visit_.propsSold += std::max(0, lastYard_.stock[lv] - y.stock[lv]);
            }
            visit_.unlocks += ArcadeYard::BoughtBetween(lastYard_, y);
        }
        if (y.known) {
            visitSeen_ = true;
            lastYard_ = y;
        }
    } else if (view_.scene == "CardGame") {
        visit_.contest = true;
    } else if (view_.scene == "Game") {
        // Back at the levels: a contest played from the spot is part of the stay.
        visit_.beforeLevel = cur_.play;
        visit_.seconds = view_.time - visitStart_;
        visits_.push_back(visit_);
        visiting_ = false;
        progress_ << "autoplay: " << ArcadeVisitLine(visit_) << std::endl;
    }
}

void AutoplayBot::Trace() {
    const std::string now = view_.scene + " " + view_.gameState + " [" + Join(view_.panels) + "]" +
                            (view_.allowControl ? " steering" : "") + (view_.videoPending ? " video" : "") +
                            (view_.arcade.subPanel.empty() ? "" : " sub-panel " + view_.arcade.subPanel) +
                            (view_.arcade.guide.target.empty() ? "" : " led to " + view_.arcade.guide.target);
    if (now == traced_) return;
    traced_ = now;
    progress_ << "autoplay: trace " << view_.time << " s: " << now << ", distance " << view_.distance
              << ", offset " << view_.horOffset << ", money " << view_.curMoney << ", cards "
              << view_.ownerCards << std::endl;
}

void AutoplayBot::Fault(const std::string& what) const {
    std::string where =
        cur_.play > 0 ? "level " + std::to_string(cur_.play) + " (index " + std::to_string(cur_.index) + "): "
                      : "";
    if (curContest_.play > 0)
        where = "contest " + std::to_string(curContest_.play) + " (tier " + std::to_string(curContest_.tier) +
                "): ";
    throw BotFault(
        where + what + " [scene " + view_.scene + ", state " +
        (view_.gameState.empty() ? "-" : view_.gameState) + ", panels " + Join(view_.panels) +
        (view_.contest.shown ? ", contest " + view_.contest.state + " on " + view_.contest.subPanel : "") +
        ", time " + std::to_string(view_.time) + " s]");
}

void AutoplayBot::CollectLog() {
    json answer = Do("log");
    for (auto& line : answer.value("lines", json::array()))
        if (line.value("level", "") == "error") logErrors_.push_back(line.value("text", ""));
}

void AutoplayBot::Play() {
    CollectLog();
    for (int play = 1; play <= settings_.levels; ++play) PlayLevel(play);
    ReleasePointer();
    if (settings_.contests > 0) {
        for (int play = 1; play <= settings_.contests; ++play) PlayContest(play);
        // Back to the levels, as after any scene the bot does not stay in.
        ReachLevelStart();
    }
    Do("save");
    CollectLog();
}

nlohmann::ordered_json AutoplayBot::Summary(const std::string& fault, const std::string& stopped) const {
    nlohmann::ordered_json out = autoplay::Summary(levels_, settings_.seed, logErrors_, fault);
    if (settings_.contests > 0 || !contests_.empty()) out["contests"] = ContestsJson(contests_);
    if (!visits_.empty()) out["arcade"] = ArcadeVisitsJson(visits_);
    out["menuPanels"] = menu_.Json();
    if (!stopped.empty()) out["stopped"] = stopped;
    return out;
}

void AutoplayBot::PlayLevel(int play) {
    cur_ = LevelRecord{};
    cur_.play = play;
    ReachLevelStart();
    if (VisitMenuPanels()) ReachLevelStart();
    cur_.coins = cur_.keys = 0;
    cur_.index = view_.lv;
    cur_.boss = (view_.lv + 1) % 5 == 0;
    levelStart_ = view_.time;
    successSeen_ = failDecided_ = chestSeen_ = false;
    battleSeenAt_ = libraryEmptyAt_ = -1;
    upgradeFight_ = choice_.Chance(settings_.videoChance / 2);
    declined_.clear();
    videoFor_.clear();
    stall_.Reset();
    StartLevel();
    while (Step()) {
    }
    cur_.seconds = view_.time - levelStart_;
    CollectLog();
    levels_.push_back(cur_);
    progress_ << "autoplay: " << ProgressLine(cur_) << std::endl;
}

void AutoplayBot::ReachLevelStart() {
    double deadline = Look().time + settings_.buttonSeconds * 2;
    bool transitioned = false;
    // The menu is ready once the transition's backdrop has gone: it takes the touches while it fades.
    // A panel the menu opened by itself over the start button (the upgrade walk-through) goes first.
    while (!(view_.scene == "Game" && view_.gameState == "InitCompete" && view_.HasPanel("MenuPanel") &&
             !view_.HasPanel("TransitionPanel") && !view_.HasPanel("PlayerUpgradePanel"))) {
        if (view_.time > deadline) Fault("the next level never came up at the menu");
        if (view_.videoPending) {
            AnswerVideo();
        } else if (!transitioned && view_.scene == "ArcadeIdle" && !view_.HasPanel("TransitionPanel") &&
                   view_.arcade.guide.leading && !view_.arcade.leave) {
            FollowArcadeGuide();
            deadline = view_.time + settings_.buttonSeconds * 2;
        } else if (!CloseSidePanel() && !transitioned && view_.scene == "ArcadeIdle" &&
                   !view_.HasPanel("TransitionPanel") && view_.arcade.leave) {
            // The arcade as a player passes through it: a walk to the pile and back, then its leave button.
            LeaveArcade();
            transitioned = true;
            deadline = view_.time + settings_.buttonSeconds * 2;  // the visit's errands took their time
        } else if (view_.scene == "CardGame" && !view_.HasPanel("TransitionPanel")) {
            // The contest scene is entered only at the arcade's spot, and the bot plays every contest it
            // enters to its end there.
            Fault("the contest scene came up with no contest entered");
        }
        Frames(kIdleFrames);
        Look();
    }
    lastCoins_ = view_.coins, lastKeys_ = view_.keys;
}

void AutoplayBot::StartLevel() {
    // A press the game did not take (something still covered the button) is pressed again.
    const double deadline = view_.time + settings_.buttonSeconds;
    while (true) {
        ClickWhenReady("MenuPanel", "StartBtn", "the menu's start button");
        Frames(kIdleFrames);
        if (Look().gameState != "InitCompete") return;
        if (view_.time > deadline)
            Fault("the menu's start button (MenuPanel/StartBtn) did not start the level");
    }
}

bool AutoplayBot::Step() {
    const View& v = Look();
    if (v.time - levelStart_ > settings_.levelSeconds)
        Fault("the level did not end within " + std::to_string(int(settings_.levelSeconds)) + " s");
    if (stall_.Stalled())
        Fault("nothing moved for " + std::to_string(int(stall_.stalledFor())) + " s of game time");
    if (!v.HasPanel("FinishFailPanel")) failDecided_ = false;
    // A revived battle brings its enemies anew and gives its slots back.
    if (v.gameState != "BattleReadiness") battleSeenAt_ = libraryEmptyAt_ = -1;
    if (v.videoPending) {
        AnswerVideo();
    } else if (v.scene != "Game") {
        if (!cur_.result.empty()) return false;
        Fault("the level left for the scene " + v.scene + " before it ended");
    } else if (v.HasPanel("ChestPanel")) {
        OnChest();
    } else if (v.HasPanel("FinishSuccessPanel")) {
        OnSuccessPanel();
    } else if (v.HasPanel("FinishFailPanel")) {
        OnFailPanel();
    } else if (v.gameState == "Pause") {
        // A panel over the menu that the game opened by itself (the upgrade a tutorial leads to).
        if (!CloseSidePanel()) Frames(kIdleFrames);
    } else if (!cur_.result.empty() && v.gameState == "InitCompete" && v.HasPanel("MenuPanel")) {
        return false;
    } else if (v.gameState == "Running" && v.allowControl) {
        Steer();
    } else {
        ReleasePointer();
        if (v.gameState == "BattleReadiness")
            PrepareBattle();
        else
            Frames(kIdleFrames);
    }
    return true;
}

}  // namespace cr::autoplay
