#pragma once
// A player scripted through the real executable: the game played live on pipes, the finger's drags and
// taps, and a steering that runs a level's road to its battle by looking at the road ahead.
#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "game_process.h"
#include "scenario_run.h"

namespace flow {

using nlohmann::json;

// The game played live: the executable on pipes, each command sent when the answer to the last one is
// in, so the next press can be read from the state the last one left.
struct LivePlay {
    ScenarioRun folder;  // the save's folder and the log
    std::unique_ptr<GameProcess> game;

    // Starts `cardrunner --headless --script - <args>` on a copy of `save` (none: a fresh save).
    explicit LivePlay(std::vector<std::string> args, const std::filesystem::path& save = {}) {
        if (!save.empty())
            std::filesystem::copy(save, folder.dataDir(), std::filesystem::copy_options::recursive);
        args.insert(args.end(), {"--data-dir", folder.dataDir().string()});
        game = std::make_unique<GameProcess>(args, folder.dir / "stderr.txt");
    }

    // Sends the command lines one by one and answers the last answer (a failed one fails the test).
    json Then(const std::string& lines) {
        json last;
        std::istringstream in(lines);
        for (std::string line; std::getline(in, line);) {
            if (line.empty()) continue;
            last = game->Ask(line);
            EXPECT_EQ(last["ok"], true) << line << ": " << last.dump() << "\n" << game->Stderr();
        }
        return last;
    }
    // Ends the run as end of input does (the game saves); answers whether it exited cleanly.
    bool End() {
        game->CloseInput();
        game->Rest();
        const int status = game->Wait();
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
};

inline std::string Pointer(const char* kind, double x, double y) {
    return std::string("pointer ") + kind + " " + std::to_string(x) + " " + std::to_string(y) + "\n";
}

// A finger's drag from a card of the hand to a lane's slot, in a few moves.
inline std::string Drag(const json& from, const json& to) {
    const double x0 = from["x"], y0 = from["y"], x1 = to["x"], y1 = to["y"];
    std::string s = Pointer("down", x0, y0) + "wait 0.05\n";
    for (int i = 1; i <= 4; ++i)
        s += Pointer("move", x0 + (x1 - x0) * i / 4, y0 + (y1 - y0) * i / 4) + "wait 0.05\n";
    return s + "wait 0.3\n" + Pointer("up", x1, y1) + "wait 0.1\n";
}

inline std::string Click(const json& button) {
    return "click " + button["path"].get<std::string>() + "\n";
}

// What an item on the road is worth to a player with `money` to spend: traps and cards out of reach
// hurt, cards most wanted, then keys and money.
inline double Worth(const json& item, int money) {
    const std::string kind = item["kind"];
    if (kind == "trap") return -100;
    if (kind == "card") return money < item["price"].get<int>() ? -60 : 40 + item["lv"].get<int>() * 5;
    if (kind == "key") return 12;
    if (kind == "money" || kind == "bigMoney") return 4 + item.value("amount", 0) / 60.0;
    return 0;
}

// The offset across the road (-2..2) a player heads for: the most worth touched in the next few
// units, the nearest counting most, moving for nothing costing a little.
inline double Heading(const json& runner) {
    const double offset = runner["horOffset"];
    const int money = runner["curMoney"];
    double best = offset, bestScore = -1e18;
    for (int i = 0; i <= 80; ++i) {
        const double c = -2 + i * 0.05;
        double score = -0.5 * std::abs(c - offset);
        for (auto& item : runner["road"]) {
            const double ahead = item["ahead"];
            if (ahead < -1 || ahead > 14) continue;
            const double worth = Worth(item, money);
            const double radius = item["kind"] == "trap" ? 0.8 : worth < 0 ? 0.5 : 0.25;
            const double drift = item.value("moves", false) ? 1.5 : 0;
            if (c + radius > item["from"].get<double>() - drift &&
                c - radius < item["to"].get<double>() + drift)
                score += worth / (1 + std::max(0.0, ahead) / 4);
        }
        if (score > bestScore + 1e-9) best = c, bestScore = score;
    }
    return best;
}

// Starts the level and steers it to its battle by drags, looking at the road ahead every half second;
// answers the state once battle preparation has settled (the enemies in place, the camera still).
inline json RunToBattle(LivePlay& play) {
    json s = play.Then("wait 6\nclick Canvas/0/MenuPanel/StartBtn\nwait 0.5\nstate\n");
    int x = 540;  // where the finger rests; about a hundred points move the runner one unit
    for (int look = 0; look < 240 && s["runner"]["gameState"] == "Running"; ++look) {
        const json& runner = s["runner"];
        const double offset = runner["horOffset"];
        const int dx = static_cast<int>(std::lround((Heading(runner) - offset) * 100));
        std::string move;
        if (std::abs(dx) >= 4) {
            const int from = x + dx < 40 || x + dx > 1040 ? 540 : x;
            move = "drag " + std::to_string(from) + " 1300 " + std::to_string(from + dx) + " 1300 0.1\n";
            x = from + dx;
        }
        s = play.Then(move + "wait 0.5\nstate\n");
    }
    return play.Then("wait 2\nstate\n");
}

// Prepares a save with `commands` (run values set before the level starts).
inline std::filesystem::path PreparedSave(ScenarioRun& prep, const std::string& commands) {
    prep.Run("wait 1\n" + commands + "save\n", "--channel none");
    EXPECT_EQ(prep.status, 0) << prep.stderrText;
    for (auto& a : prep.answers) EXPECT_EQ(a["ok"], true) << a.dump();
    return prep.dataDir();
}

// The hand's cards by id, lowest (the first level's weakest) first.
inline std::vector<json> WeakestFirst(const json& hand) {
    std::vector<json> cards(hand.begin(), hand.end());
    std::stable_sort(cards.begin(), cards.end(),
                     [](const json& a, const json& b) { return a["id"] < b["id"]; });
    return cards;
}

// Steers the arcade's avatar with the joystick, as a thumb would, until it stands within `near` of the
// ground point (x, z), and stops there; answers the state it stopped in.
inline json WalkTo(LivePlay& play, double x, double z, double near = 0.4) {
    json s = play.Then("state\n");
    for (int i = 0; i < 60; ++i) {
        const json& at = s["arcade"]["avatar"]["position"];
        const double dx = x - double(at[0]), dz = z - double(at[2]);
        if (std::hypot(dx, dz) < near) break;
        // The stick's up walks along the tilted camera's forward: slower on the ground, so it pushes more.
        const double len = std::hypot(dx, dz * 1.5);
        s = play.Then("joystick " + std::to_string(dx / len) + " " + std::to_string(dz * 1.5 / len) +
                      "\nwait 0.05\nstate\n");
    }
    return play.Then("joystick 0 0\nwait 0.05\nstate\n");
}

}  // namespace flow
