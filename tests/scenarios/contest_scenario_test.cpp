// The contest through the real executable: a collection given through the driver, the contest entered
// from the arcade, the stake picked with `click`, every slap timed with `pointer` against the meter shown
// in `state`, played to the result; the rewards and losses as the save stores them, and after a restart.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game_process.h"
#include "scenario_run.h"

namespace {

using nlohmann::json;

constexpr const char* kGrid = "Canvas/2/CardGamePanel/SelectPanel/SelectContent/CardObj/Grid/SelectCard_";

struct Contest {
    ScenarioRun run;
    std::vector<std::string> Args(int seed) const {
        return {"--data-dir", run.dataDir().string(), "--channel", "none", "--seed", std::to_string(seed)};
    }
    static json Ok(GameProcess& g, const std::string& command) {
        json a = g.Ask(command);
        EXPECT_EQ(a.value("ok", false), true) << command << " -> " << a.dump();
        return a;
    }
    static json Panel(GameProcess& g) { return Ok(g, "state")["contest"]; }

    // The steps of the sweep until the hand stands in [lo, hi), counting at least one.
    static int StepsInto(json meter, float lo, float hi) {
        float y = meter["position"], s = meter["speed"];
        int d = meter["dir"];
        for (int n = 1; n < 400; ++n) {
            if (d > 0)
                y < 500 - s ? y += s : d = -1;
            else
                y > s ? y -= s : d = 1;
            if (y >= lo && y < hi) return n;
        }
        return 1;
    }
    // Enters the contest of `tier` from the arcade with the collection `cards`, stakes `stake`, accepts
    // the opponent and slaps, each time at the moment the hand is on green (`strong`) or off both zones,
    // until the result screen. Answers the contest's state there.
    static json Play(GameProcess& g, int tier, const std::vector<std::pair<int, int>>& cards,
                     const std::vector<int>& stake, bool strong) {
        Ok(g, "wait 0.5");
        Ok(g, "set guide.guide_Game 0");
        Ok(g, "set guide.guide_Card 0");  // the tutorial contest is played elsewhere
        for (auto [id, n] : cards) Ok(g, "set cards." + std::to_string(id) + " " + std::to_string(n));
        Ok(g, "transition Game");
        Ok(g, "wait 3");
        Ok(g, "click Canvas/0/MenuPanel/RightButtons/ArcadeIdleBtn");
        Ok(g, "wait 1.5");
        Ok(g, "contest " + std::to_string(tier));
        Ok(g, "wait 1.5");
        EXPECT_EQ(Panel(g)["panel"]["subPanel"], "chooser");
        for (int id : stake) Ok(g, std::string("click ") + kGrid + std::to_string(id) + "/Card");
        json p = Panel(g)["panel"];
        EXPECT_EQ(p["stake"].size(), stake.size());
        Ok(g, "click " + p["confirm"].get<std::string>());
        Ok(g, "wait 1");
        Ok(g, "click " + Panel(g)["panel"]["opponent"].get<std::string>());
        for (int i = 0; i < 2000; ++i) {
            json c = Panel(g);
            if (c["panel"]["subPanel"] == "result") {
                Ok(g, "wait 1.5");  // the screen fades in, then a win's card choice opens
                return Panel(g);
            }
            if (c["panel"]["tapPoint"].is_null() || !c["meter"]["shown"]) {
                Ok(g, "wait 0.25");
                continue;
            }
            json m = c["meter"];
            float lo = m["green"][0], hi = m["green"][1];
            if (!strong) {
                float ylo = m["yellow"][0], yhi = m["yellow"][1];
                lo = ylo > 40 ? 0 : yhi, hi = ylo > 40 ? ylo : 500;
            }
            // A pointer event advances one frame; the release is read before the hand's step of its frame.
            const int steps = StepsInto(m, lo, hi);
            if (steps > 1) Ok(g, "frames " + std::to_string(steps - 1));
            const std::string at = std::to_string(c["panel"]["tapPoint"][0].get<float>()) + " " +
                                   std::to_string(c["panel"]["tapPoint"][1].get<float>());
            Ok(g, "pointer down " + at);
            EXPECT_EQ(Panel(g)["meter"]["zone"], strong ? "green" : "none");
            Ok(g, "pointer up " + at);
            EXPECT_TRUE(Panel(g)["panel"]["tap"].is_null());  // one tap per turn
        }
        ADD_FAILURE() << "no result";
        return {};
    }
    static int Count(const json& cardData, int id) {
        for (auto& c : cardData["data"])
            if (c["id"] == id) return c["count"];
        return 0;
    }
};

TEST(ContestScenario, TimedSlapsWinAndTheWinsCoinsMaterialsAndCardsAreSaved) {
    Contest t;
    for (int seed = 1; seed <= 8; ++seed) {
        std::filesystem::remove_all(t.run.dataDir());
        GameProcess g(t.Args(seed), t.run.dir / "stderr.txt");
        json c = Contest::Play(g, 2, {{101, 2}, {102, 1}, {201, 2}, {203, 1}}, {101, 101, 102, 201}, true);
        if (c["result"] != "WIN") continue;
        const int coins = Contest::Ok(g, "state")["player"]["coins"];
        const int points = Contest::Ok(g, "state")["arc"]["oriPointNum"];
        json p = c["panel"];
        ASSERT_FALSE(p["rewardCards"].empty());
        Contest::Ok(g, "click " + p["rewardCards"][0]["path"].get<std::string>());
        Contest::Ok(g, "wait 1");
        Contest::Ok(g, "click " + Contest::Panel(g)["panel"]["rewardClose"].get<std::string>());
        Contest::Ok(g, "wait 1");
        Contest::Ok(g, "click " + Contest::Panel(g)["panel"]["leave"].get<std::string>());
        Contest::Ok(g, "wait 2");
        json s = Contest::Ok(g, "state");
        EXPECT_EQ(s["scene"], "ArcadeIdle");
        Contest::Ok(g, "save");
        g.Send("quit\n");
        g.Wait();
        SaveFile save(t.run.dataDir() / "prefs.db");
        EXPECT_EQ(save.Record("PlayerData").value()["coins"], coins + 10);
        EXPECT_EQ(save.Record("ArcData").value()["oriPointNum"], points);  // +3 when the screen opened
        EXPECT_EQ(points, 3);
        // The stake is kept and one card of the opponent's was added.
        json cards = save.Record("CardDataList").value();
        int total = 0;
        for (auto& e : cards["data"]) total += e["count"].get<int>();
        EXPECT_EQ(total, 7);
        EXPECT_EQ(Contest::Count(cards, 101), 2);
        return;
    }
    FAIL() << "no seed from 1 to 8 gave a win with every slap on green";
}

TEST(ContestScenario, ALostStakeLeavesTheSaveAndARestartShowsTheSameCollection) {
    Contest t;
    for (int seed = 1; seed <= 8; ++seed) {
        std::filesystem::remove_all(t.run.dataDir());
        json before;
        {
            GameProcess g(t.Args(seed), t.run.dir / "stderr.txt");
            json c =
                Contest::Play(g, 2, {{101, 2}, {102, 1}, {201, 2}, {203, 1}}, {102, 101, 201, 203}, false);
            if (c["result"] != "FAIL") continue;
            EXPECT_EQ(c["panel"]["takeBack"].is_string(), true);
            Contest::Ok(g, "click " + c["panel"]["leave"].get<std::string>());
            Contest::Ok(g, "wait 2");
            before = Contest::Ok(g, "prefs");
            g.Send("quit\n");
            g.Wait();
        }
        SaveFile save(t.run.dataDir() / "prefs.db");
        json cards = save.Record("CardDataList").value();
        // Tier 2 loses one copy of the first staked card only.
        EXPECT_EQ(Contest::Count(cards, 102), 0);
        EXPECT_EQ(Contest::Count(cards, 101), 2);
        EXPECT_EQ(Contest::Count(cards, 201), 2);
        EXPECT_EQ(Contest::Count(cards, 203), 1);
        GameProcess again(t.Args(seed), t.run.dir / "stderr2.txt");
        Contest::Ok(again, "wait 0.5");
        json after = Contest::Ok(again, "prefs");
        EXPECT_EQ(after["prefs"]["CardDataList"], before["prefs"]["CardDataList"]);
        return;
    }
    FAIL() << "no seed from 1 to 8 gave a loss with every slap off the zones";
}

}  // namespace
