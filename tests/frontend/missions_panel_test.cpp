// The missions window in the whole game: its rows and their named parts, claiming, the reward tiers paid
// once (also across a restart), the new set drawn after the last tier while the rows keep the old one,
// the characters the last tier wins, and the window folding in and out.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "../support/game_run.h"
#include "collection/roster/player_list_panel.h"
#include "data/config.h"
#include "frontend/missions/missions_panel_mediator.h"
#include "frontend/missions/missions_panel_view.h"
#include "menu_fixture.h"
#include "shell/panels/view_name.h"

using namespace cr;
using cr::test::GameRun;
using crtest::kMenu;
using crtest::kNoTutorials;

namespace {

// Runs the whole game and plays the missions window: the helpers write mission progress and tier
// flags straight into the player record, then the tests press buttons and read back the view, the
// record and the stored preferences. Such writes do not go through the window, so a test makes
// them before Open or follows them with Reopen, except where a stale window is the point. Row,
// mission and tier indexes all run from 0 to 4.
struct Missions : GameRun {
    explicit Missions(const std::string& playerData = "") : GameRun(kNoTutorials, playerData) {}

    MissionsPanelMediator& panel() { return Mediator<MissionsPanelMediator>(); }
    MissionsPanelView& view() { return *panel().View(); }
    MissionItemHandler& row(int j) { return *view().missions[static_cast<size_t>(j)].get(); }
    // A reference into the live record: writes change the game's own data, and once a new set is
    // drawn it reads that set, so a test that still needs the old one copies it first.
    std::vector<MissionInfo>& active() { return data().GetPlayerData().currentMissions; }
    // The close button appears between 0.45 and 0.55 seconds after the click, so 0.6 leaves the
    // window fully open.
    void Open() {
        Click(kMenu + "LeftButtons/MissionBtn");
        Wait(0.6f);
    }
    void Reopen() {
        GameFacade::HideView(ViewName::MissionsPanel);
        Wait(0.5f);
        GameFacade::ShowView(ViewName::MissionsPanel);
        Wait(0.6f);
    }
    // Reaches the target but leaves finish alone, which is the state that offers the claim button.
    void Ready(int j) {
        active()[static_cast<size_t>(j)].currentNum = active()[static_cast<size_t>(j)].targetNum;
    }
    // Every mission claimed and the tiers before `open` collected.
    void ClaimAll(int collectedBelow) {
        // Flags are only set here, not cleared: with 4, tiers 0 to 3 count as collected and tier 4
        // is the one left to claim, provided its own flag is still false.
        for (int j = 0; j < 5; ++j) Ready(j), active()[static_cast<size_t>(j)].finish = true;
        for (int i = 0; i < collectedBelow; ++i)
            data().GetPlayerData().RewardCollectionStatus[static_cast<size_t>(i)] = true;
    }
    // False for a null button too, and for one whose parent is inactive.
    static bool Shows(const eng::Ref<eng::Button>& b) { return b && b->gameObject()->activeInHierarchy(); }
    // Names what the player sees of a tier; "both" is expected by no test, so a button and a sign
    // shown together fail with a readable word.
    std::string Tier(int i) {
        const size_t k = static_cast<size_t>(i);
        const bool button = Shows(view().claimBtns[k]), sign = view().claimedSign[k]->activeInHierarchy();
        return button && sign ? "both" : button ? "claim" : sign ? "collected" : "";
    }
};

bool Near(eng::Color a, eng::Color b) {
    return std::abs(a.r - b.r) < 1e-3f && std::abs(a.g - b.g) < 1e-3f && std::abs(a.b - b.b) < 1e-3f;
}

}  // namespace

TEST(MissionsPanel, EachRowShowsItsMissionAsItStandsThroughItsNamedParts) {
    Missions run;
    run.Ready(1);
    run.Ready(2);
    run.active()[2].finish = true;
    run.active()[0].currentNum = run.active()[0].targetNum - 1;  // one short
    GameFacade::Send("updatePlayerInfo");
    EXPECT_TRUE(run.At(kMenu + "LeftButtons/MissionBtn/MissionIndicator")->activeSelf());
    run.Open();
    ASSERT_TRUE(run.Shown(ViewName::MissionsPanel));
    for (int j = 0; j < 5; ++j) {
        SCOPED_TRACE(j);
        eng::Transform* t = run.row(j).transform();
        // The space at the end of "GoButton " is part of the name looked up; trimming it would ask
        // for a different node.
        for (const char* part : {"TitleText", "DescriptionText", "ClaimButton", "GoButton ", "Slider"})
            EXPECT_NE(t->Find(part), nullptr) << part;
        EXPECT_EQ(
            run.row(j).claimBtn->transform()->Find("Text")->gameObject()->GetComponent<eng::Text>()->text(),
            "完成");
        EXPECT_EQ(
            run.row(j).goBtn->transform()->Find("Text")->gameObject()->GetComponent<eng::Text>()->text(),
            "前往");
        EXPECT_EQ(run.row(j).titleText->text(), run.active()[static_cast<size_t>(j)].title);
    }
    struct Case {
        int row;
        bool go, claim, done;
    };
    // Row 0 is one short, row 1 has reached its target, row 2 is already claimed: the three states
    // show Go, Claim and neither button.
    for (Case c : {Case{0, true, false, false}, Case{1, false, true, false}, Case{2, false, false, true}}) {
        SCOPED_TRACE(c.row);
        MissionItemHandler& r = run.row(c.row);
        const MissionInfo& m = run.active()[static_cast<size_t>(c.row)];
        EXPECT_EQ(Missions::Shows(r.goBtn), c.go);
        EXPECT_EQ(Missions::Shows(r.claimBtn), c.claim);
        EXPECT_EQ(r.descText->text(), c.done ? "任务已完成" : m.describe);
        EXPECT_TRUE(Near(r.bk->color(), c.done ? Config::missionFinishColor : Config::missionUnFinishColor));
        EXPECT_NEAR(r.prossSlider->value(), static_cast<float>(m.currentNum) / m.targetNum, 1e-4f);
    }
    EXPECT_EQ(run.row(0).progressText->text(), std::to_string(run.active()[0].targetNum - 1) + "/" +
                                                   std::to_string(run.active()[0].targetNum));

    run.Click(run.row(1).claimBtn->gameObject()->Path());
    EXPECT_TRUE(run.active()[1].finish);
    EXPECT_EQ(run.row(1).descText->text(), "任务已完成");
    EXPECT_FALSE(Missions::Shows(run.row(1).claimBtn));
    EXPECT_FALSE(Missions::Shows(run.row(1).goBtn));
    EXPECT_FALSE(run.At(kMenu + "LeftButtons/MissionBtn/MissionIndicator")->activeSelf())
        << "nothing is left to claim, and the menu says so";
    EXPECT_EQ(run.Tier(0), "claim");
    EXPECT_EQ(run.Tier(1), "claim");
    EXPECT_EQ(run.Tier(2), "");
}

TEST(MissionsPanel, ClaimedMissionsOpenTheTiersInOrderAndEachPaysOnceAcrossARestart) {
    std::string stored;
    {
        Missions run(R"({"coins":5})");
        run.ClaimAll(0);
        // Missions 0 and 1 stay claimed, so two tiers are open; the first is marked collected and
        // only the second can still be claimed.
        run.active()[2].finish = run.active()[3].finish = run.active()[4].finish = false;
        run.data().GetPlayerData().RewardCollectionStatus[0] = true;
        run.Open();
        const char* expected[] = {"collected", "claim", "", "", ""};
        for (int i = 0; i < 5; ++i) EXPECT_EQ(run.Tier(i), expected[i]) << i;

        run.Click(run.view().claimBtns[1]->gameObject()->Path());
        EXPECT_EQ(run.data().GetPlayerData().coins, 5 + 50);
        EXPECT_EQ(run.Tier(1), "collected");
        // Four claimed missions open tiers 2 and 3. The fourth tier is then taken before the
        // third, so the coins go 5, 55, 145 and tier 2 stays open for the second run.
        run.active()[2].finish = run.active()[3].finish = true;
        run.Reopen();
        run.Click(run.view().claimBtns[3]->gameObject()->Path());
        EXPECT_EQ(run.data().GetPlayerData().coins, 5 + 50 + 90) << "the fourth tier pays 90";
        // Read while the first game is still running, so a save made as it closes cannot hide a
        // missing one at the claim.
        stored = eng::PlayerPrefs::GetString("PlayerData");  // stored at once
    }
    Missions again(stored);
    again.Open();
    EXPECT_EQ(again.Tier(3), "collected");
    EXPECT_EQ(again.Tier(2), "claim");
    again.panel().OnClick_ClaimTier(3);  // a press that slipped past the hidden button
    again.panel().OnClick_ClaimTier(1);
    EXPECT_EQ(again.data().GetPlayerData().coins, 5 + 50 + 90);
}

TEST(MissionsPanel, TheLastTierDrawsANewSetWhileTheRowsKeepTheOldOneUntilTheNextShow) {
    Missions run;
    const std::vector<MissionInfo> old = run.active();
    run.ClaimAll(4);
    const CardInfo card = run.data().GetPlayerData().MissionRewardCardInfo;
    const int owned = run.data().GetCardCount(card.id);
    run.Open();
    EXPECT_EQ(run.view().rewardCharacterIcon->sprite, card.card);
    EXPECT_EQ(run.view().rewardCharacter->sprite, "Icons/Knight");

    run.Click(run.view().claimBtns[4]->gameObject()->Path());
    EXPECT_EQ(run.data().GetCardCount(card.id), owned + 1);
    ASSERT_EQ(run.active().size(), 5u);
    // The record already holds the new set with no mission or tier claimed, while the loop below
    // finds the window unchanged: each row carries its own missionInfo.
    EXPECT_EQ(run.data().GetClaimedMissionCount(), 0) << "a new set";
    EXPECT_EQ(run.data().GetPlayerData().RewardCollectionStatus, std::vector<bool>(5, false));
    for (int j = 0; j < 5; ++j) {
        SCOPED_TRACE(j);
        EXPECT_EQ(run.row(j).missionInfo.name, old[static_cast<size_t>(j)].name);
        EXPECT_EQ(run.row(j).descText->text(), "任务已完成");
        EXPECT_EQ(run.Tier(j), "collected") << "as they stood before the redraw";
    }
    // A row of the old set claims nothing of the new one in its place, even a ready one.
    for (const MissionInfo& m : run.data().missionList.list)
        if (m.name != old[0].name) run.active()[0] = m;
    // The new mission has reached its target, so an unmet target cannot be what refuses the claim.
    run.Ready(0);
    run.panel().OnClick_ClaimMission(0);
    EXPECT_FALSE(run.active()[0].finish);

    run.Reopen();
    for (int j = 0; j < 5; ++j) {
        SCOPED_TRACE(j);
        EXPECT_EQ(run.row(j).missionInfo.name, run.active()[static_cast<size_t>(j)].name);
        EXPECT_EQ(run.Tier(j), "");
    }
}

TEST(MissionsPanel, EachCompletedSetWinsTheNextMissionCharacterStoredWithItsTierAndTheRosterWearsIt) {
    Missions run;
    run.Open();
    // The empty last name stands for a round with no mission character left to win.
    for (const char* expected : {"Knight", "Astronaut", "Robot", ""}) {
        SCOPED_TRACE(expected);
        // Works in each round because claiming the last tier resets all five flags, tier 4
        // included.
        run.ClaimAll(4);
        run.Reopen();
        EXPECT_EQ(run.view().rewardCharacter->transform()->parent()->gameObject()->activeSelf(),
                  *expected != 0);
        run.Click(run.view().claimBtns[4]->gameObject()->Path());
        if (!*expected) {
            EXPECT_EQ(run.data().GetNeMisReChar(), "Default");
            continue;
        }
        // Won in the same save as the tier: a restart never finds the tier paid without its character.
        const auto table = nlohmann::json::parse(eng::PlayerPrefs::GetString("CharacterList"));
        bool unlocked = false;
        for (auto& c : table["list"]) unlocked |= c["name"] == expected && c["lockState"] == false;
        EXPECT_TRUE(unlocked) << table.dump();
        // Paying the last tier clears the flags, so a stored list that starts with false shows
        // that the payment was saved along with the character.
        EXPECT_NE(eng::PlayerPrefs::GetString("PlayerData").find("\"RewardCollectionStatus\":[false"),
                  std::string::npos);
    }
    GameFacade::HideView(ViewName::MissionsPanel);
    run.Wait(0.5f);
    run.Click(kMenu + "RightButtons/PlayerListBtn");
    run.Wait(3);
    auto& roster = run.Mediator<PlayerListPanelMediator>();
    for (auto& ref : roster.characterItemHandlers)
        if (ref && ref->info.name == "Knight") {
            EXPECT_FALSE(ref->missionSign->activeSelf());
            ASSERT_TRUE(run.Press(ref->itemBtn.get()));
        }
    EXPECT_EQ(run.data().GetPlayerData().character, "Knight");
}

TEST(MissionsPanel, TheCloseButtonWaitsForTheWindowAndTheGoButtonClosesItToo) {
    Missions run;
    run.Click(kMenu + "LeftButtons/MissionBtn");
    EXPECT_EQ(eng::HostInt(run.host->calls().back().args.at(0)), 11);
    // The two waits bracket the moment: no button at 0.45 seconds, the button by 0.55.
    run.Wait(0.45f);
    EXPECT_FALSE(Missions::Shows(run.view().turnOffBtn)) << "not before the window is full size";
    run.Wait(0.1f);
    EXPECT_TRUE(Missions::Shows(run.view().turnOffBtn));
    EXPECT_NEAR(run.view().mask->color().a, 0.6f, 1e-3f);

    run.Click(run.row(0).goBtn->gameObject()->Path());
    EXPECT_EQ(run.gm().gameState, GameState::InitCompete);
    EXPECT_FALSE(Missions::Shows(run.view().turnOffBtn));
    run.Wait(0.4f);
    EXPECT_FALSE(run.Shown(ViewName::MissionsPanel));
    EXPECT_FALSE(run.view().mask->gameObject()->activeSelf());

    // Opened again while folding away: the window comes back whole, its close button with it.
    run.Open();
    run.Click(run.view().turnOffBtn->gameObject()->Path());
    run.Wait(0.1f);
    GameFacade::ShowView(ViewName::MissionsPanel);
    // 0.6 seconds reach well past the end of the interrupted fold, so a fold left running would
    // have hidden the window by now.
    run.Wait(0.6f);
    EXPECT_TRUE(run.Shown(ViewName::MissionsPanel));
    EXPECT_TRUE(run.view().mask->gameObject()->activeSelf());
    EXPECT_TRUE(Missions::Shows(run.view().turnOffBtn));
}
