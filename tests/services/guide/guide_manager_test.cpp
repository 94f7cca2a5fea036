/*
 * Pins down how GuideManager keeps track of tutorials: a raised flag means pending, a missing key
 * counts as pending, and finishing one stores 0 under its key. Each test starts a manager in a
 * named scene through test::StartGuide, calls the static functions, and reads back both the flags
 * in memory and PlayerPrefs. The active scene decides which flags GuideComplete and Guiding look
 * at. The step index is stored only in some cases, so memory and store are checked apart.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "guide_test_util.h"
#include "platform/prefs/prefs.h"

using namespace cr;
using eng::PlayerPrefs;

namespace {

// The upgrade flag has no key in this list; GuideIndex is left out because the table test checks
// it separately.
const char* kStoredKeys[] = {"GuideGame", "GuideFail", "GuideBoss", "GuideArc1",
                             "GuideArc2", "GuideArc3", "GuideArc4", "GuideCard"};

}  // namespace

TEST(GuideManager, NewPlayerHasEveryStoredTutorialPending) {
    eng::Context ctx;
    GuideManager* g = test::StartGuide(ctx, "Game");
    EXPECT_EQ(GuideManager::GuideIndex(), 0);
    for (bool flag : {g->guide_Game, g->guide_Fail, g->guide_Boss, g->guide_Arc1, g->guide_Arc2,
                      g->guide_Arc3, g->guide_Arc4, g->guide_Card})
        EXPECT_TRUE(flag);
    EXPECT_FALSE(g->guide_Upgrade);
}

TEST(GuideManager, LoadsStoredFlagsAndIndex) {
    eng::Context ctx;
    // Written before StartGuide, because the manager reads the store in its first tick.
    PlayerPrefs::SetInt("GuideIndex", 2);
    PlayerPrefs::SetInt("GuideBoss", 0);
    PlayerPrefs::SetInt("GuideArc3", 7);  // only 1 is pending
    GuideManager* g = test::StartGuide(ctx, "Game");
    EXPECT_EQ(GuideManager::GuideIndex(), 2);
    EXPECT_FALSE(g->guide_Boss);
    EXPECT_FALSE(g->guide_Arc3);
    // This flag has no stored value, so it keeps the pending default beside the loaded ones.
    EXPECT_TRUE(g->guide_Arc2);
}

TEST(GuideManager, FirstRunnerTutorialTakesTwoCallsAndItsFirstStepIsNotStored) {
    eng::Context ctx;
    GuideManager* g = test::StartGuide(ctx, "Game");
    GuideManager::GuideComplete();
    EXPECT_EQ(GuideManager::GuideIndex(), 1);
    EXPECT_TRUE(g->guide_Game);
    EXPECT_FALSE(PlayerPrefs::HasKey("GuideIndex"));

    // A restart between the two calls starts the step over.
    eng::Destroy(g->gameObject());
    // Lets the destruction take effect before a second manager is made, so the two do not overlap.
    ctx.engine().Tick(1.f / 60);
    eng::GameObject* again = eng::GameObject::Create("Main");
    g = again->AddComponent<GuideManager>();
    ctx.engine().Tick(1.f / 60);
    // Back to 0 because the first call moved the index in memory only.
    EXPECT_EQ(GuideManager::GuideIndex(), 0);

    GuideManager::GuideComplete();
    GuideManager::GuideComplete();
    EXPECT_FALSE(g->guide_Game);
    EXPECT_EQ(PlayerPrefs::GetInt("GuideGame", 1), 0);
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(PlayerPrefs::GetInt("GuideIndex", -1), 0);
    EXPECT_TRUE(g->guide_Fail) << "one call completes one tutorial";
}

TEST(GuideManager, CompleteFinishesTheRunningTutorialOfTheActiveScene) {
    // The order of the members must match the fields array in the loop below, which is copied and
    // compared by position. A new flag needs a place in both, in every row, and in the count of 9.
    struct Flags {
        bool game, fail, boss, upgrade, arc1, arc2, arc3, arc4, card;
    };
    struct Case {
        const char* name;
        const char* scene;
        Flags before;
        int index;
        Flags after;
        std::vector<const char*> doneKeys;  // stored as 0 by the call; every other key stays unset
        int indexAfter;
        bool indexStored;
    };
    const Flags all{true, true, true, false, true, true, true, true, true};
    // In Game the order is the first run, then fail together with upgrade, then boss. The "fail"
    // row starts with both flags raised at index 2; one call lowers both, stores GuideFail and
    // returns the index to 0. The boss row is the exception: its flag falls, but the index stays 3
    // and is not stored. In the arcade row Arc1 is done, so only Arc2 falls, and the pending Game
    // flags are left alone.
    const Case cases[] = {
        {"game second step",
         "Game",
         all,
         1,
         {false, true, true, false, true, true, true, true, true},
         {"GuideGame"},
         0,
         true},
        {"fail",
         "Game",
         {false, true, true, true, true, true, true, true, true},
         2,
         {false, false, true, false, true, true, true, true, true},
         {"GuideFail"},
         0,
         true},
        {"upgrade alone",
         "Game",
         {false, false, true, true, true, true, true, true, true},
         2,
         {false, false, true, false, true, true, true, true, true},
         {"GuideFail"},
         0,
         true},
        {"boss keeps the index",
         "Game",
         {false, false, true, false, true, true, true, true, true},
         3,
         {false, false, false, false, true, true, true, true, true},
         {"GuideBoss"},
         3,
         false},
        {"nothing left in Game",
         "Game",
         {false, false, false, false, true, true, true, true, true},
         3,
         {false, false, false, false, true, true, true, true, true},
         {},
         3,
         false},
        {"arcade takes the first pending",
         "ArcadeIdle",
         {true, true, true, false, false, true, true, true, true},
         4,
         {true, true, true, false, false, false, true, true, true},
         {"GuideArc2"},
         0,
         true},
        {"arcade all done",
         "ArcadeIdle",
         {true, true, true, false, false, false, false, false, true},
         4,
         {true, true, true, false, false, false, false, false, true},
         {},
         4,
         false},
        {"contest",
         "CardGame",
         all,
         5,
         {true, true, true, false, true, true, true, true, false},
         {"GuideCard"},
         0,
         true},
        {"contest done",
         "CardGame",
         {true, true, true, false, true, true, true, true, false},
         5,
         {true, true, true, false, true, true, true, true, false},
         {},
         5,
         false},
        {"other scene", "health", all, 1, all, {}, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::Context ctx;
        GuideManager* g = test::StartGuide(ctx, c.scene);
        bool* fields[] = {&g->guide_Game, &g->guide_Fail, &g->guide_Boss, &g->guide_Upgrade, &g->guide_Arc1,
                          &g->guide_Arc2, &g->guide_Arc3, &g->guide_Arc4, &g->guide_Card};
        const bool* before = &c.before.game;
        // Set on the started manager and not through the store, so a key found afterwards can only
        // come from GuideComplete.
        for (int i = 0; i < 9; ++i) *fields[i] = before[i];
        g->guideIndex = c.index;

        GuideManager::GuideComplete();

        const bool* after = &c.after.game;
        for (int i = 0; i < 9; ++i) EXPECT_EQ(*fields[i], after[i]) << "flag " << i;
        for (const char* key : kStoredKeys) {
            // Compares as std::string, since comparing two char pointers would compare addresses
            // and not text.
            bool done = std::find_if(c.doneKeys.begin(), c.doneKeys.end(), [&](const char* k) {
                            return std::string(k) == key;
                        }) != c.doneKeys.end();
            // Checked both ways: a key written for a tutorial that was not finished fails as much
            // as a missing one.
            EXPECT_EQ(PlayerPrefs::HasKey(key), done) << key;
            if (done) {
                EXPECT_EQ(PlayerPrefs::GetInt(key, 1), 0) << key;
            }
        }
        EXPECT_EQ(GuideManager::GuideIndex(), c.indexAfter);
        EXPECT_EQ(PlayerPrefs::HasKey("GuideIndex"), c.indexStored);
    }
}

TEST(GuideManager, GuidingFollowsTheActiveScene) {
    eng::Context ctx;
    GuideManager* g = test::StartGuide(ctx, "Game");
    // The tick carries out the scene change before Guiding is asked. The manager outlives the load
    // because StartGuide marks its object to be kept.
    auto in = [&](const char* scene) {
        ctx.scenes().LoadScene(scene);
        ctx.engine().Tick(1.f / 60);
        return GuideManager::Guiding();
    };
    EXPECT_TRUE(in("Game"));
    g->guide_Game = false;
    EXPECT_FALSE(in("Game")) << "only the first runner tutorial counts in Game";
    EXPECT_TRUE(in("ArcadeIdle"));
    // Leaves only the fourth arcade tutorial pending, to show that any one of them is enough.
    g->guide_Arc1 = g->guide_Arc2 = g->guide_Arc3 = false;
    EXPECT_TRUE(in("ArcadeIdle"));
    g->guide_Arc4 = false;
    EXPECT_FALSE(in("ArcadeIdle"));
    EXPECT_TRUE(in("CardGame"));
    g->guide_Card = false;
    EXPECT_FALSE(in("CardGame"));
    // Raised again so that the false below comes from the scene and not from a lack of pending
    // tutorials.
    g->guide_Card = true;
    EXPECT_FALSE(in("health"));
}
