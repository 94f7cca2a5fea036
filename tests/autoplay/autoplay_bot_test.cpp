// The bot's level loop against a small stand-in of the game that answers the driver's commands: levels
// played to their result, rewards and revivals chosen, scenes it does not play left, and the faults it
// must report instead of waiting for ever.
#include "autoplay/autoplay_bot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>

namespace cr::autoplay {
namespace {

using nlohmann::json;

// A runner level reduced to what the bot reads: the menu, a road of 50 units with a key at 20, a battle
// end that shows the success or the fail panel, and the arcade after the third win.
struct FakeGame {
    // Seconds of play, moved on by Advance alone and reported in the state, so waits in these
    // tests pass in simulated time and not by the clock.
    double time = 0, distance = 0;
    std::string scene = "Game", state = "InitCompete";
    std::vector<std::string> panels{"MenuPanel"};
    // lv is the zero-based index of the level to play next. A win raises it; a loss leaves it, so
    // the same level comes up again.
    int lv = 0, coins = 0, keys = 0;
    // The last three switches provoke faults: a start button that cannot be found, a run that
    // stands still, a battle whose hand and slots are left out of the state.
    bool winBattles = true, showStartButton = true, freezeRun = false, handInState = true;
    bool cardPlaced = false;
    // The result panels as the game lists them in its state: the card choice, then claim or skip.
    bool listsPanels = false, overlay = false;
    std::vector<bool> turned{false, false, false};
    // The chest ceremony after a win: unlock, claim, then the upgraded chest for a video or no thanks.
    bool chestAfterWin = false, chestUpgraded = false;
    // The lost-level tutorial: the fail panel points at the upgrade, which opens the upgrade panel.
    bool guidedFail = false;
    // The upgrade's walk-through: the panel opens over the menu (the runner waiting at its start) and
    // points at each upgrade in turn; the way back opens after the third, and the tutorial is over.
    bool upgradeWalkThrough = false;
    // The highest upgrade pressed so far, 0 to 3; the pointer stands on the one after it.
    int upgradeStep = 0;
    // Rewarded videos play for a while: the revive waits for `video grant` (or `video cancel`).
    bool videosPlay = false, videoPending = false;
    std::string chestStep;  // the one button on screen
    // A boss preparation (levels 5, 10, ...): three slots bought from a card library with the power; the
    // fight button shows once every slot is filled or, unless `bossLock`, the power buys nothing more.
    struct LibraryCard {
        int id, price;
        bool used = false;
    };
    // Each card can be bought once per fight. Fight makes the cards available again but does not
    // refill the power.
    std::vector<LibraryCard> library;
    // openSlot is the slot the library is buying for, or -1 while the library is closed.
    // slotsAtFight stays -1 until a boss fight is started by its button.
    int power = 0, openSlot = -1, slotsAtFight = -1;
    std::array<bool, 3> bossFilled{};
    bool bossLock = false;
    std::vector<std::string> commands;
    // The time at which the result screen gives way to what follows; a negative value means that
    // nothing is due. Presses that pay coins test it, so a reward cannot be taken twice.
    double successAt = -1;
    // The arcade: the avatar walked by the joystick (5 units a second, slower up the screen), the main
    // pile that hands a piece every 6 frames to an avatar on it, the card band's input that takes one
    // as often, and the leave button.
    double ax = 0, az = -4, jx = 0, jy = 0;
    int pile = 6, carried = 0, pickTimer = 0, fed = 0, most = 0;

    bool Shown(const std::string& p) const {
        return std::find(panels.begin(), panels.end(), p) != panels.end();
    }
    // Runs the world in steps of 1/60 s. Nothing moves between commands, so a state read twice in
    // a row is the same.
    void Advance(int frames) {
        for (int i = 0; i < frames; ++i) {
            time += 1.0 / 60;
            // 5 units a second: the key at 20 comes after about 4 s and the battle at 50 after
            // about 10 s.
            if (state == "Running" && !freezeRun) {
                distance += 5.0 / 60;
                // True in the one frame that crosses 20. Testing the distance alone would add a
                // key on each later frame.
                if (distance >= 20 && distance - 5.0 / 60 < 20) ++keys;
                if (distance >= 50) state = "BattleReadiness";
            }
            if (scene == "ArcadeIdle") {
                // The last joystick values stay in force until the next joystick command, so the
                // avatar walks on while frames pass. Up the screen it makes 5 / 1.5, about 3.3
                // units a second.
                ax += jx * 5 / 60, az += jy * 5 / 60 / 1.5;
                // The timer comes last in the condition, so it counts just the frames in which a
                // piece could be taken: 10 pieces a second, until three are carried or the pile is
                // empty.
                if (std::hypot(ax + 3, az + 1) < 0.5 && carried < 3 && pile > 0 && ++pickTimer % 6 == 0)
                    ++carried, --pile;
                // Shares its timer with the pile. The two spots lie about 5.5 units apart with a
                // reach of 0.5 each, so both cannot run in one frame.
                if (std::hypot(ax - 2.5, az + 0.8) < 0.5 && carried > 0 && ++pickTimer % 6 == 0)
                    --carried, ++fed;
                most = std::max(most, carried);
            }
            // The ceremony cuts in when the result screen is due to leave. chestUpgraded is set
            // once the offer after the claim has been answered, so the second time round this is
            // passed over and the level ends normally.
            if (successAt >= 0 && time >= successAt && chestAfterWin && chestStep.empty() && !chestUpgraded) {
                // Cleared before the check below, which would otherwise end the level in this same
                // frame and skip the chest.
                successAt = -1;
                panels = {"ChestPanel"}, chestStep = "tapToUnLock";
            }
            if (successAt >= 0 && time >= successAt) {
                successAt = -1;
                panels = {};
                // Fight has already counted this win, so a run that begins at lv 2 reaches the
                // arcade after its first one.
                if (lv >= 3) {
                    scene = "ArcadeIdle", state = "InitCompete";
                } else {
                    state = "InitCompete", panels = {"MenuPanel"}, distance = 0;
                }
            }
        }
    }
    // lv counts from zero: index 4 is level 5, the first boss.
    bool Boss() const { return (lv + 1) % 5 == 0; }
    bool Affordable() const {
        return std::any_of(library.begin(), library.end(),
                           [&](auto& c) { return !c.used && c.price <= power; });
    }
    // The button needs the library closed. With power 20 and prices 10 and 50, one purchase leaves
    // 10, which buys nothing, so it shows with a single slot filled; under bossLock it would stay
    // hidden.
    bool BossFightShown() const {
        const bool full = std::count(bossFilled.begin(), bossFilled.end(), true) == 3;
        return state == "BattleReadiness" && openSlot < 0 && (full || (!bossLock && !Affordable()));
    }
    // Slots stand at x 300, 540 and 780. Run compares a tap with these exact values, so the bot
    // has to use the coordinates it was given.
    static double SlotX(int i) { return 300 + 240 * i; }
    // Called last by State, since it replaces the ordinary hand and slots written there: a boss
    // has no hand, and its slots are filled from the library.
    void AddBoss(json& out) const {
        json slots = json::array();
        for (int i = 0; i < 3; ++i)
            slots.push_back({{"lane", "boss" + std::string(1, "LMR"[i])},
                             {"x", SlotX(i)},
                             {"y", 1000},
                             {"filled", bool(bossFilled[static_cast<size_t>(i)])}});
        out["runner"]["hand"] = json::array();
        out["runner"]["slots"] = slots;
        out["hud"] = {{"fightButton", {{"path", "HudFight"}, {"shown", BossFightShown()}}},
                      {"updateAndFight", {{"path", "HudUpgrade"}, {"shown", false}}}};
        // A closed library reports nothing but that it is hidden. The cast to void lets the
        // assignment and the return share one statement.
        if (openSlot < 0) return void(out["library"] = {{"shown", false}});
        json items = json::array();
        for (auto& c : library)
            items.push_back({{"id", c.id},
                             {"count", 1},
                             {"currCount", c.used ? 0 : 1},
                             {"price", c.price},
                             {"interactable", !c.used && c.price <= power},
                             {"path", "Library/Card_" + std::to_string(c.id)}});
        out["library"] = {
            {"shown", true}, {"power", std::to_string(power)}, {"backBtn", "Library/Back"}, {"items", items}};
    }
    // Builds the whole answer afresh from the fields and changes nothing. Optional parts such as
    // the success panel are left out unless a test turns them on, so the bot also has to manage
    // without them.
    json State() const {
        json runner{{"gameState", state},   {"allowControl", state == "Running"},
                    {"horOffset", 0},       {"distance", distance},
                    {"curMoney", 0},        {"ownerCards", json::array()},
                    {"road", json::array()}};
        if (state == "BattleReadiness" && handInState) {
            // The card lies at (500, 300) and its slot at (540, 900); Run takes a release at just
            // that second point as placing it.
            runner["hand"] = json::array({{{"id", 201}, {"x", 500}, {"y", 300}, {"placed", cardPlaced}}});
            runner["slots"] =
                json::array({{{"lane", "mid"}, {"x", 540}, {"y", 900}, {"filled", cardPlaced}}});
        }
        json out{{"ok", true},
                 {"scene", scene},
                 {"time", time},
                 {"panels", panels},
                 {"runner", runner},
                 {"player", {{"Lv", lv}, {"coins", coins}, {"keys", keys}}},
                 {"video", {{"pending", videoPending}}}};
        if (listsPanels) out["successPanel"] = SuccessPanel();
        if (scene == "ArcadeIdle")
            out["arcade"] = {
                {"avatar", {{"position", {ax, 0, az}}, {"carried", carried}, {"capacity", 3}}},
                {"pile", pile},
                {"pileAt", {-3, 0.15, -1}},
                {"bands",
                 {{"card",
                   {{"state", "idle"}, {"shown", true}, {"input", fed}, {"inputAt", {2.5, 0, -0.8}}}}}},
                {"leave", true}};
        if (upgradeWalkThrough) out["upgrade"] = UpgradePanel();
        // Without the walk-through each loss is guided again. With it the guidance ends at the
        // third upgrade, so a later loss shows an ordinary fail panel.
        if (guidedFail)
            out["failPanel"] = {{"shown", Shown("FinishFailPanel")},
                                {"failGuided", !upgradeWalkThrough || upgradeStep < 3},
                                {"reviveBtn", Button("Revive", Shown("FinishFailPanel"))},
                                {"homeBtn", Button("Home", Shown("FinishFailPanel"))},
                                {"upgradeBtn", Button("Upgrade", Shown("FinishFailPanel"))}};
        json buttons = json::object();
        if (!chestStep.empty()) buttons[chestStep] = "Chest/" + chestStep;
        // This is the one step with two ways on: the upgraded chest or no thanks.
        if (chestStep == "oneMoreChest") buttons["noThanks"] = "Chest/noThanks";
        out["chest"] = {{"shown", !chestStep.empty()}, {"running", !chestStep.empty()}, {"buttons", buttons}};
        if (state == "BattleReadiness" && Boss()) AddBoss(out);
        return out;
    }
    static json Button(const std::string& path, bool shown) {
        return {{"path", path}, {"shown", shown}, {"interactable", shown}};
    }
    json UpgradePanel() const {
        const bool shown = Shown("PlayerUpgradePanel");
        json items = json::array();
        for (int i = 1; i <= 3; ++i) {
            json item = Button("Upgrade/" + std::to_string(i), shown);
            // Item 1 is pointed at while the step is 0, item 2 at 1, item 3 at 2; at 3 none is.
            item["guided"] = shown && upgradeStep == i - 1;
            items.push_back(item);
        }
        return {{"shown", shown}, {"guiding", upgradeStep < 3}, {"items", items}};
    }
    json SuccessPanel() const {
        // Claim and skip wait until the card overlay has been closed, and go away once one of them
        // was pressed and the leaving time is set.
        const bool shown = Shown("FinishSuccessPanel"), waiting = shown && !overlay && successAt < 0;
        json cards = json::array();
        for (int i = 0; i < 3; ++i)
            cards.push_back({{"path", "Card" + std::to_string(i)},
                             {"received", bool(turned[i])},
                             {"interactable", overlay && !turned[i]}});
        // Receive-all and cancel come up after the first card is turned, which forces the free
        // card to be taken first.
        const bool any = std::count(turned.begin(), turned.end(), true) > 0;
        return {{"shown", shown},
                {"overlay", overlay},
                {"claimBtn", Button("Claim", waiting)},
                {"skipBtn", Button("Skip", waiting)},
                {"rewardReceive", Button("ReceiveAll", overlay && any)},
                {"rewardCancel", Button("Cancel", overlay && any)},
                {"cardItems", cards}};
    }
    // Accepts a press just when the button would be on screen in the present state, and otherwise
    // answers with an error. An accepted press lets two frames pass, so its effect shows in the
    // next state.
    json Click(const std::string& path) {
        if (path == "Canvas/1/ArcadeIdlePanel/PassLevelBtn" && scene == "ArcadeIdle") {
            scene = "Game", state = "InitCompete", panels = {"MenuPanel"}, distance = 0;
            return Advance(2), json{{"ok", true}};
        }
        auto ok = json{{"ok", true}};
        if (path == "Canvas/0/MenuPanel/StartBtn" && Shown("MenuPanel") && state == "InitCompete") {
            panels = {"CurrencyPanel"}, state = "Running";
        } else if (path == "Canvas/1/GameplayPanel/FightBtn" && state == "BattleReadiness" && !Boss()) {
            // The ordinary fight is refused until a card lies in the slot, so a bot that skips the
            // drag cannot get by.
            if (!cardPlaced) return json{{"ok", false}, {"error", path + " is not active"}};
            Fight();
        } else if (path == "HudFight" && BossFightShown()) {
            // Counted before Fight, which empties the slots.
            slotsAtFight = static_cast<int>(std::count(bossFilled.begin(), bossFilled.end(), true));
            Fight();
        } else if (path.rfind("Library/Card_", 0) == 0 && openSlot >= 0) {
            for (auto& c : library) {
                if (path != "Library/Card_" + std::to_string(c.id)) continue;
                if (c.used || c.price > power)
                    return json{{"ok", false}, {"error", path + " is not interactable"}};
                c.used = true, power -= c.price;
                // A purchase fills the slot that was tapped and closes the library, so each
                // further slot needs a tap of its own.
                bossFilled[static_cast<size_t>(openSlot)] = true, openSlot = -1;
            }
        } else if (path == "Library/Back" && openSlot >= 0) {
            openSlot = -1;
        } else {
            // Returned directly, because Other lets the two frames pass itself; falling through
            // would spend them twice.
            return Other(path);
        }
        Advance(2);
        return ok;
    }
    // Settles the battle at once by winBattles and sets everything up for the next one: the card
    // taken back, the reward cards unturned, the slots empty. The success overlay opens only for a
    // game that lists its panels.
    void Fight() {
        state = winBattles ? "Over" : "BattleOver";
        cardPlaced = false;
        panels = {winBattles ? "FinishSuccessPanel" : "FinishFailPanel"};
        if (winBattles) ++lv;
        overlay = listsPanels && winBattles;
        turned = {false, false, false};
        bossFilled = {}, openSlot = -1;
        for (auto& c : library) c.used = false;
    }
    // The branches are tried in order. The two answers to the chest offer must stand before the
    // general chest branch, which would match oneMoreChest as well and end the ceremony without
    // the second chest.
    json Other(const std::string& path) {
        auto ok = json{{"ok", true}};
        if (path == "Canvas/3/FinishSuccessPanel/Window/SkipBtn" && Shown("FinishSuccessPanel") &&
            successAt < 0) {
            coins += 20;
            // The panel stays for one more second after the press, and the bot has to sit that
            // out.
            successAt = time + 1;
        } else if ((path == "Canvas/3/FinishFailPanel/Window/HomeBtn" || path == "Home") &&
                   Shown("FinishFailPanel")) {
            state = "InitCompete", panels = {"MenuPanel"}, distance = 0;
        } else if (path == "Canvas/3/FinishFailPanel/Window/ReviveBtn" && Shown("FinishFailPanel")) {
            // With playing videos the fail panel stays up until the video is answered; otherwise
            // the revive takes effect at once. Either way it goes back to the battle preparation,
            // not to the start of the road.
            if (videosPlay)
                videoPending = true;
            else
                state = "BattleReadiness", panels = {};
        } else if (path == "Chest/oneMoreChest" && chestStep == "oneMoreChest") {
            chestUpgraded = true, chestStep = "tapToUnLock";
        } else if (path == "Chest/noThanks" && chestStep == "oneMoreChest") {
            chestStep.clear(), chestUpgraded = true, successAt = time;
        } else if (guidedFail && path == "Upgrade" && Shown("FinishFailPanel")) {
            // In the walk-through the runner already waits at its start with the menu beneath, so
            // a press on the start button would be accepted here too. The bot must hold back by
            // itself.
            state = upgradeWalkThrough ? "InitCompete" : "Pause";
            panels = {"MenuPanel", "PlayerUpgradePanel"}, distance = 0;
        } else if (upgradeWalkThrough && Shown("PlayerUpgradePanel") && path.rfind("Upgrade/", 0) == 0) {
            // The digit at the end of the path gives the step. Taking the larger value keeps a
            // repeated press of an earlier upgrade from turning the pointer back.
            upgradeStep = std::max(upgradeStep, path.back() - '0');
        } else if (path == "Canvas/3/PlayerUpgradePanel/Content/BackBtn" && Shown("PlayerUpgradePanel") &&
                   (!upgradeWalkThrough || upgradeStep >= 3)) {
            state = "InitCompete", panels = {"MenuPanel"};
        } else if (path.rfind("Chest/", 0) == 0 && path == "Chest/" + chestStep) {
            // A first chest goes from unlock to claim to the offer. After the offer was taken it
            // runs unlock and claim once more and then ends, since chestUpgraded closes the way to
            // a second offer.
            chestStep = chestStep == "tapToUnLock"               ? "claim"
                        : chestStep == "claim" && !chestUpgraded ? "oneMoreChest"
                                                                 : "";
            if (chestStep.empty()) successAt = time;  // the claim of the upgraded chest leaves
        } else if (listsPanels && overlay && path.rfind("Card", 0) == 0 && !turned[path.back() - '0']) {
            turned[path.back() - '0'] = true;
        } else if (listsPanels && overlay && path == "ReceiveAll") {
            turned = {true, true, true};
        } else if (listsPanels && overlay && path == "Cancel") {
            overlay = false;
        } else if (listsPanels && !overlay && (path == "Claim" || path == "Skip") && successAt < 0) {
            // 60 coins stand for the multiplied reward, 20 for the base one, so the coins in the
            // summary tell which button was pressed.
            coins += path == "Claim" ? 60 : 20;
            successAt = time + 1;
        } else {
            return json{{"ok", false}, {"error", path + " is not active"}};
        }
        Advance(2);
        return ok;
    }
    // Gives a button's path, mostly without regard to whether its panel is up; whether it can be
    // pressed is settled by Click. An unknown name gives an empty list, not an error.
    json Find(const std::string& name) const {
        std::string path;
        if (name == "StartBtn" && showStartButton) path = "Canvas/0/MenuPanel/StartBtn";
        if (name == "FightBtn") path = "Canvas/1/GameplayPanel/FightBtn";
        if (name == "SkipBtn") path = "Canvas/3/FinishSuccessPanel/Window/SkipBtn";
        if (name == "HomeBtn") path = "Canvas/3/FinishFailPanel/Window/HomeBtn";
        if (name == "ReviveBtn") path = "Canvas/3/FinishFailPanel/Window/ReviveBtn";
        if (name == "PassLevelBtn" && scene == "ArcadeIdle") path = "Canvas/1/ArcadeIdlePanel/PassLevelBtn";
        if (name == "BackBtn") path = "Canvas/3/PlayerUpgradePanel/Content/BackBtn";
        return {{"ok", true}, {"paths", path.empty() ? json::array() : json::array({path})}};
    }
    json Run(const std::string& line) {
        // Recorded before it is understood, so Count includes commands that are refused.
        commands.push_back(line);
        std::istringstream in(line);
        std::string cmd, arg;
        in >> cmd >> arg;
        if (cmd == "state") return State();
        if (cmd == "frames") return Advance(std::stoi(arg)), json{{"ok", true}};
        if (cmd == "pointer") {
            // A card let go on the slot lies there.
            double x = 0, y = 0;
            in >> x >> y;
            if (arg == "up" && state == "BattleReadiness" && x == 540 && y == 900) cardPlaced = true;
            // A tap on an empty boss slot opens the library for it.
            for (int i = 0; i < 3; ++i)
                if (arg == "up" && state == "BattleReadiness" && Boss() && openSlot < 0 && x == SlotX(i) &&
                    y == 1000 && !bossFilled[static_cast<size_t>(i)])
                    openSlot = i;
            // Press and move do nothing here but pass a frame; what counts is where the pointer is
            // let go.
            return Advance(1), json{{"ok", true}};
        }
        if (cmd == "library" && arg == "show" && openSlot >= 0) {
            int id = 0;
            in >> id;
            return {{"ok", true}, {"path", "Library/Card_" + std::to_string(id)}};
        }
        if (cmd == "find") return Find(arg);
        if (cmd == "click") return Click(arg);
        // The log is empty at all times, so no test here depends on what the bot would make of its
        // lines.
        if (cmd == "log") return {{"ok", true}, {"lines", json::array()}};
        if (cmd == "save") return {{"ok", true}};
        if (cmd == "video" && videoPending) {
            videoPending = false;
            // Any other answer just ends the video: the fail panel stays and no revival happens.
            if (arg == "grant") state = "BattleReadiness", panels = {};
            return {{"ok", true}};
        }
        if (cmd == "joystick" && scene == "ArcadeIdle") {
            jx = std::stod(arg);
            in >> jy;
            return {{"ok", true}, {"joysticks", 1}};
        }
        if (cmd == "transition" && arg == "Game" && scene != "Game") {
            scene = "Game", state = "InitCompete", panels = {"MenuPanel"}, distance = 0;
            return {{"ok", true}};
        }
        // Also reached by known commands at the wrong moment, such as a video answer with no video
        // pending or a joystick outside the arcade.
        return {{"ok", false}, {"error", "unknown command: " + line}};
    }
    // Counts by the start of the line: "click Upgrade" also takes in "click Upgrade/1", and "click
    // Card" covers all three cards.
    int Count(const std::string& prefix) const {
        return static_cast<int>(std::count_if(commands.begin(), commands.end(),
                                              [&](auto& c) { return c.rfind(prefix, 0) == 0; }));
    }
};

// One bot against one game of its own. Set the fields of game and settings first, then call Play
// and read the summary and the recorded commands.
struct BotRun {
    FakeGame game;
    std::ostringstream progress;
    BotSettings settings;
    // Seconds without progress and seconds without an awaited button before the bot gives up. The
    // stall limit appears in the fault text that a test below expects, so both must change
    // together.
    BotRun() { settings.stallSeconds = 20, settings.buttonSeconds = 5; }
    // Gives back the fault's text, or an empty string when all levels were played. The summary is
    // filled on both ways out, with the fault in it when there was one.
    std::string Play(int levels) {
        settings.levels = levels;
        AutoplayBot bot([this](const std::string& l) { return game.Run(l); }, settings, progress);
        try {
            bot.Play();
        } catch (const BotFault& f) {
            summary = bot.Summary(f.what());
            return f.what();
        }
        summary = bot.Summary();
        return {};
    }
    nlohmann::ordered_json summary;
};

// With the result panels unlisted, each win is left by the skip button for 20 coins, and the
// road's single key is picked up once per level: 2 * 20 = 40 in total.
TEST(AutoplayBot, PlaysLevelsToTheirResultAndReportsEach) {
    BotRun run;
    ASSERT_EQ(run.Play(2), "");
    ASSERT_EQ(run.summary["levels"].size(), 2u);
    for (int i = 0; i < 2; ++i) {
        const auto& l = run.summary["levels"][i];
        EXPECT_EQ(l["index"], i);
        EXPECT_EQ(l["result"], "win");
        EXPECT_EQ(l["coins"], 20);
        EXPECT_EQ(l["keys"], 1);
    }
    EXPECT_EQ(run.summary["totals"]["coins"], 40);
    EXPECT_EQ(run.game.lv, 2);
    // Position 0 means that nothing is reported before the first level. The text counts levels
    // from 1, the index from 0.
    EXPECT_EQ(run.progress.str().find("autoplay: level 1 (index 0): win, coins +20, keys +1, "), 0u)
        << run.progress.str();
    EXPECT_NE(run.progress.str().find("autoplay: level 2 (index 1): win"), std::string::npos);
    // The run ends on a save, and the fight was started by its button once a card lay in the slot.
    EXPECT_EQ(run.game.commands.back(), "log");
    EXPECT_EQ(run.game.Count("save"), 1);
    EXPECT_EQ(run.game.Count("click Canvas/1/GameplayPanel/FightBtn"), 2);
}

TEST(AutoplayBot, CarriesFromTheArcadesPileIntoTheCardBandThenLeavesByTheLeaveButton) {
    BotRun run;
    // The first win makes 3 and opens the arcade. The second level, index 3, can be played only
    // after the way out was found.
    run.game.lv = 2;
    ASSERT_EQ(run.Play(2), "");
    EXPECT_EQ(run.game.Count("transition Game"), 0) << "a player's way out, not the tester's";
    EXPECT_EQ(run.game.Count("click Canvas/1/ArcadeIdlePanel/PassLevelBtn"), 1);
    EXPECT_GT(run.game.Count("joystick "), 4);
    EXPECT_EQ(run.game.most, 3) << "it stood on the pile until its back was full";
    EXPECT_EQ(run.game.fed, 3) << "and carried it all into the band";
    EXPECT_EQ(run.summary["levels"][1]["index"], 3);
    EXPECT_EQ(run.game.lv, 4);
}

TEST(AutoplayBot, AfterALossRevivesOrGoesHomeAsItsSeededChoiceSays) {
    BotRun home;
    home.game.winBattles = false;
    // At 0 the bot declines each video offer, at 1 it takes each, so neither case depends on the
    // seed.
    home.settings.videoChance = 0;
    ASSERT_EQ(home.Play(1), "");
    EXPECT_EQ(home.summary["levels"][0]["result"], "fail");
    EXPECT_EQ(home.summary["levels"][0]["revives"], 0);
    EXPECT_EQ(home.game.Count("click Canvas/3/FinishFailPanel/Window/ReviveBtn"), 0);

    BotRun revive;
    revive.game.winBattles = false;
    revive.settings.videoChance = 1;
    revive.settings.maxRevives = 2;
    ASSERT_EQ(revive.Play(1), "");
    EXPECT_EQ(revive.summary["levels"][0]["result"], "fail");
    EXPECT_EQ(revive.summary["levels"][0]["revives"], 2) << "revives up to the limit, then goes home";
    EXPECT_EQ(revive.game.Count("click Canvas/3/FinishFailPanel/Window/HomeBtn"), 1);
}

TEST(AutoplayBot, TurnsTheFreeCardThenTakesTheRewardItsSeedChose) {
    struct Case {
        double videoChance;
        int turnedCards;
        const char* pressed;
        int coins;
    };
    // Never a video: the free card, then the base coins. Always: every card and the multiplied coins.
    for (const Case& c : {Case{0, 1, "click Skip", 20}, Case{1, 3, "click Claim", 60}}) {
        BotRun run;
        run.game.listsPanels = true;
        run.settings.videoChance = c.videoChance;
        ASSERT_EQ(run.Play(1), "");
        // The cards are reset by the next fight, so after a single level they still show how that
        // one ended.
        EXPECT_EQ(std::count(run.game.turned.begin(), run.game.turned.end(), true), c.turnedCards);
        EXPECT_EQ(run.game.Count("click Card"), 1) << "only the free card is turned one by one";
        EXPECT_EQ(run.game.Count("click Cancel"), 1);
        EXPECT_EQ(run.game.Count(c.pressed), 1);
        EXPECT_EQ(run.summary["levels"][0]["coins"], c.coins);
    }
}

TEST(AutoplayBot, PlaysTheChestCeremonyAndRecordsIt) {
    struct Case {
        double videoChance;
        int unlocks;
        bool upgradeOffered;
    };
    for (const Case& c : {Case{0, 1, false}, Case{1, 2, true}}) {
        // Declining means one unlock and no thanks. Accepting means a second chest, which is
        // unlocked as well, hence two unlocks; both count as a single chest in the totals.
        BotRun run;
        run.game.chestAfterWin = true;
        run.settings.videoChance = c.videoChance;
        ASSERT_EQ(run.Play(1), "") << c.videoChance;
        EXPECT_EQ(run.summary["levels"][0]["chest"], true);
        EXPECT_EQ(run.summary["totals"]["chests"], 1);
        EXPECT_EQ(run.game.Count("click Chest/tapToUnLock"), c.unlocks);
        EXPECT_EQ(run.game.Count("click Chest/oneMoreChest"), c.upgradeOffered ? 1 : 0);
        EXPECT_EQ(run.game.Count("click Chest/noThanks"), c.upgradeOffered ? 0 : 1);
        EXPECT_NE(run.progress.str().find(", chest"), std::string::npos) << run.progress.str();
    }
}

TEST(AutoplayBot, FollowsTheLostLevelTutorialToTheUpgradeAndBack) {
    BotRun run;
    run.game.winBattles = false;
    run.game.guidedFail = true;
    run.settings.videoChance = 1;  // it would revive, but the tutorial points elsewhere
    // Two losses of the same level, each guided to the upgrade panel and back, hence two presses
    // of either button below.
    ASSERT_EQ(run.Play(2), "");
    EXPECT_EQ(run.summary["levels"][0]["result"], "fail");
    EXPECT_EQ(run.summary["levels"][0]["revives"], 0);
    EXPECT_EQ(run.game.Count("click Upgrade"), 2);
    EXPECT_EQ(run.game.Count("click Canvas/3/PlayerUpgradePanel/Content/BackBtn"), 2);
    EXPECT_EQ(run.game.Count("click Revive"), 0);
}

TEST(AutoplayBot, FollowsTheUpgradeWalkThroughPointerByPointerBeforeItStartsTheNextLevel) {
    BotRun run;
    run.game.winBattles = false;
    run.game.guidedFail = true;
    run.game.upgradeWalkThrough = true;
    // The first loss leads through the three upgrades and back, the second is an ordinary one. The
    // start button works throughout, so the step count of 3 is what proves that the bot finished
    // the tour first.
    ASSERT_EQ(run.Play(2), "");
    EXPECT_EQ(run.game.upgradeStep, 3);
    // The lost-level panel's button once (the second loss is no longer guided), then the three upgrades.
    EXPECT_EQ(run.game.Count("click Upgrade"), 4);
    for (const char* item : {"click Upgrade/1", "click Upgrade/2", "click Upgrade/3"})
        EXPECT_EQ(run.game.Count(item), 1) << item;
    EXPECT_EQ(run.game.Count("click Canvas/3/PlayerUpgradePanel/Content/BackBtn"), 1);
    EXPECT_EQ(run.summary["levels"][1]["result"], "fail");
}

TEST(AutoplayBot, WatchesOrClosesAPlayingVideoAsItsSeedSays) {
    struct Case {
        double watchChance;
        int revives;
        const char* answer;
    };
    // Watched: revived up to the limit. Closed: no revival counts, and that offer is not taken again.
    for (const Case& c : {Case{1, 2, "video grant"}, Case{0, 0, "video cancel"}}) {
        BotRun run;
        run.game.winBattles = false;
        run.game.videosPlay = true;
        run.settings.videoChance = 1;
        run.settings.watchChance = c.watchChance;
        ASSERT_EQ(run.Play(1), "") << c.answer;
        EXPECT_EQ(run.summary["levels"][0]["revives"], c.revives) << c.answer;
        // Two revivals take two watched videos. A closed one is answered once, as the bot goes
        // home instead of asking again.
        EXPECT_EQ(run.game.Count(c.answer), c.watchChance > 0 ? 2 : 1) << c.answer;
        EXPECT_EQ(run.summary["levels"][0]["result"], "fail");
    }
}

TEST(AutoplayBot, FaultsInsteadOfWaitingForEver) {
    struct Case {
        const char* what;
        // A plain function pointer is enough, since the lambdas capture nothing and change just
        // the game they are handed.
        void (*arrange)(FakeGame&);
        const char* message;
    };
    const Case cases[] = {
        {"a start button that never appears", [](FakeGame& g) { g.showStartButton = false; },
         "the menu's start button (MenuPanel/StartBtn) never appeared"},
        {"a run that stops moving", [](FakeGame& g) { g.freezeRun = true; }, "nothing moved for 20 s"},
        {"a battle the state does not show", [](FakeGame& g) { g.handInState = false; },
         "the battle preparation cannot be played yet"},
        {"a level that never comes up", [](FakeGame& g) { g.state = "UnInit", g.panels.clear(); },
         "the next level never came up at the menu"},
    };
    for (const Case& c : cases) {
        BotRun run;
        c.arrange(run.game);
        const std::string fault = run.Play(1);
        EXPECT_NE(fault.find(c.message), std::string::npos) << c.what << ": " << fault;
        EXPECT_EQ(run.summary["fault"], fault) << c.what;
        // A faulted run must stop before the save that closes a good one.
        EXPECT_EQ(run.game.Count("save"), 0) << c.what;
    }
}

TEST(AutoplayBot, ABossLevelWhosePowerRunsOutIsFoughtWithTheSlotsFilled) {
    struct Case {
        const char* what;
        int power, slots;
    };
    // Prices 10 and 50 with one copy each: the power decides how many slots a fill reaches.
    for (const Case& c :
         {Case{"power for none", 5, 0}, Case{"power for one", 20, 1}, Case{"power for two", 60, 2}}) {
        SCOPED_TRACE(c.what);
        BotRun run;
        // Index 4 is level 5, a boss by the rule in Boss.
        run.game.lv = 4;
        run.game.power = c.power;
        // Power 5 buys neither card; 20 buys the first and leaves 10, too little for 50; 60 pays
        // for both, 10 + 50, and leaves the third slot without a card.
        run.game.library = {{101, 10}, {402, 50}};
        ASSERT_EQ(run.Play(1), "");
        EXPECT_EQ(run.summary["levels"][0]["boss"], true);
        EXPECT_EQ(run.summary["levels"][0]["result"], "win");
        EXPECT_EQ(run.game.slotsAtFight, c.slots);
        // Holds for the power of 60 as well: the bot opens the library for the third slot, finds
        // both cards used and backs out once.
        EXPECT_EQ(run.game.Count("click Library/Back"), 1)
            << "the library is closed once it sells nothing more";
        EXPECT_EQ(run.game.Count("click HudFight"), 1);
    }
}

TEST(AutoplayBot, ABossFightButtonThatNeverShowsIsAFault) {
    BotRun run;
    run.game.lv = 4;
    run.game.power = 20;
    run.game.library = {{101, 10}, {402, 50}};
    // Power 20 fills one slot, after which neither a purchase nor the button is left, so without a
    // fault the bot would wait on.
    run.game.bossLock = true;  // the fight button waits for three slots the power cannot buy
    const std::string fault = run.Play(1);
    EXPECT_NE(fault.find("the fight button did not show once the card library had no card"),
              std::string::npos)
        << fault;
    EXPECT_EQ(run.game.Count("click HudFight"), 0);
}

TEST(AutoplayBot, TheSameSeedMakesTheSameChoices) {
    auto commands = [](uint64_t seed) {
        BotRun run;
        // Losing brings up the choice between reviving and going home, which draws on the seed.
        run.game.winBattles = false;
        run.settings.seed = seed;
        run.Play(3);
        return run.game.commands;
    };
    // Compares the full command lists, frame counts and pointer positions included, so a single
    // differing step is noticed.
    EXPECT_EQ(commands(11), commands(11));
}

}  // namespace
}  // namespace cr::autoplay
