/*
 * Drives three face-down reward cards on a fake screen through presses, rewarded videos and flips,
 * and checks which card each turn gives and when a copy is credited. A press asks the card's host
 * for the source list and reports the new count through UpdateCards. The fake screen merely
 * records that count, so the tests pass it back to the cards with UpdateState, which decides
 * whether the next turn is free, needs a video or gives the best card. Credits are read from
 * DataManager after ticking the engine past the flip. Init must run again whenever the source list
 * is replaced.
 */
#include <gtest/gtest.h>

#include "../../data/data_test_util.h"
#include "data/data_manager.h"
#include "platform/host/host.h"
#include "platform/prefs/prefs.h"
#include "services/reward_card/finish_card_item.h"
#include "shell/host/constant.h"

using namespace cr;

namespace {

// A screen of reward cards with a list of its own, recording what it was told.
struct Screen : eng::Component, FinishCardHost {
    const char* TypeName() const override { return "Screen"; }
    void UpdateCards(int count) override { updates.push_back(count); }
    const std::vector<CardInfo>& SourceCards() const override { return cards; }
    std::vector<CardInfo> cards;
    std::vector<int> updates;
};

// The stats follow from the id and level, so a case needs to spell out just the two values that
// decide which card is best.
CardInfo Card(int id, int lv) {
    CardInfo c;
    c.id = id, c.lv = lv, c.name = "C" + std::to_string(id), c.hp = id, c.atk = lv, c.def = 1;
    return c;
}

// Three face-down cards on a screen; rewarded videos wait until the test grants or closes them.
struct CardItems : testing::Test {
    eng::Context ctx;
    eng::DesktopHost* host = nullptr;
    Screen* screen = nullptr;
    std::vector<FinishCardItem*> items;

    CardItems() {
        ctx.log().SetEcho(false);
        // Preferences kept in memory let the tests compare copy counts with absolute numbers.
        eng::PlayerPrefs::Install(std::make_unique<eng::MemoryPrefs>());
        eng::HostSettings s;
        // Far longer than the waits in these tests, 0.6 s at most at a time, so a video ends when
        // a test skips or cancels it and not by running out.
        s.videoSeconds = 30;
        auto h = std::make_unique<eng::DesktopHost>(s);
        // Taken before the move: the installed host owns the object, and this pointer just lets
        // the tests steer the video.
        host = h.get();
        eng::InstallHost(std::move(h));
        eng::GameObject::Create("Constant")->AddComponent<Constant>();
        crtest::Data();
        auto* canvas = eng::CreateCanvas("Canvas", 10);
        screen = eng::GameObject::Create<eng::RectTransform>("Screen", canvas->transform()->GetChild(3))
                     ->AddComponent<Screen>();
        // Centres at x = -300, 0 and 300; with a width of 260 the cards stand 40 apart.
        for (int i = 0; i < 3; ++i)
            items.push_back(BuildFinishCardItem("Card" + std::to_string(i), screen->transform(),
                                                {300.f * (i - 1), 0}, {260, 360}));
        screen->cards = {Card(101, 1), Card(203, 2), Card(102, 1), Card(201, 2)};
        InitAll();
    }
    void InitAll() {
        for (auto* item : items) item->Init(screen);
    }
    void Wait(float seconds) {
        // The half rounds to the nearest frame, so a product just under a whole number does not
        // lose one: 0.6 s gives 36 ticks and 0.1 s gives 6.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) ctx.engine().Tick(1.f / 60);
    }
    int Copies(int id) { return DataManager::Instance().GetCardCount(id); }
    int AllCopies() { return DataManager::Instance().GetCardAllCount(); }
    // Presses a card and, when a video opens, watches it to the end.
    void TurnWithVideo(FinishCardItem* item) {
        item->button->onClick.Invoke();
        if (host->videoShowing()) host->SkipVideo();
    }
};

}  // namespace

TEST_F(CardItems, TheFirstTurnIsFreeAndEveryFurtherOneNeedsAWatchedVideo) {
    items[0]->button->onClick.Invoke();
    EXPECT_FALSE(host->videoShowing());
    EXPECT_TRUE(items[0]->received);
    // The screen hears of the turn inside the press, before any frame runs; the copies are checked
    // after the flip.
    EXPECT_EQ(screen->updates, std::vector<int>{1});
    Wait(0.6f);
    EXPECT_EQ(AllCopies(), 1);
    EXPECT_EQ(Copies(items[0]->card.id), 1);
    EXPECT_TRUE(items[0]->infos->activeSelf());
    EXPECT_EQ(items[0]->image->sprite, CardPicture(items[0]->card));

    // The screen passes the count on: the cards still face down show the video badge.
    for (auto* item : items) item->UpdateState(1);
    // The card already turned gets the same count as the others but shows no badge.
    EXPECT_FALSE(items[0]->video->activeSelf());
    EXPECT_TRUE(items[1]->video->activeSelf());

    items[1]->button->onClick.Invoke();
    ASSERT_TRUE(host->videoShowing());
    // A cancelled video must leave the card as it was, still face down and pressable, because the
    // same card is tried again below.
    host->CancelVideo();
    Wait(0.6f);
    EXPECT_FALSE(items[1]->received);
    EXPECT_TRUE(items[1]->button->interactable);
    EXPECT_EQ(AllCopies(), 1);

    TurnWithVideo(items[1]);
    Wait(0.6f);
    EXPECT_TRUE(items[1]->received);
    EXPECT_FALSE(items[1]->button->interactable);
    EXPECT_EQ(AllCopies(), 2);
    // No entry for the cancelled attempt: just the two completed turns were reported.
    EXPECT_EQ(screen->updates, (std::vector<int>{1, 2}));
}

TEST_F(CardItems, TheThirdCardTurnedIsTheBestOfTheListTheOthersAreDrawnFromTheRest) {
    // The best: not a lower level and a greater id than the best so far, walking the list in order.
    struct Case {
        std::vector<CardInfo> cards;
        int best;
    };
    // In the first list 203 replaces 101, then 102 fails on level and 201 on id. In the third the
    // second 101 is no greater than the first, so 102 wins. In the last 301 has the same level as
    // 302 but a smaller id.
    const Case cases[] = {
        {{Card(101, 1), Card(203, 2), Card(102, 1), Card(201, 2)}, 203},
        {{Card(501, 5), Card(402, 4), Card(403, 4)}, 501},
        {{Card(101, 1), Card(101, 1), Card(102, 1)}, 102},
        {{Card(302, 3), Card(301, 3), Card(104, 1)}, 302},
    };
    for (const Case& c : cases) {
        // The first two cards are drawn at random, so a single round could miss the best card by
        // luck; eight rounds make a wrong draw likely to show.
        for (int round = 0; round < 8; ++round) {
            screen->cards = c.cards;
            InitAll();
            for (auto* item : items) item->UpdateState(0);
            int turned = 0;
            // The last card turned is the middle one, which shows that the best card goes by the
            // order of turning and not by position.
            for (int k : {2, 0, 1}) {
                // The count has to reach the cards before the press, as it tells the third card
                // that it is the third.
                for (auto* item : items) item->UpdateState(turned);
                TurnWithVideo(items[static_cast<size_t>(k)]);
                ++turned;
            }
            EXPECT_EQ(items[1]->card.id, c.best);
            for (int k : {2, 0}) EXPECT_NE(items[static_cast<size_t>(k)]->card.id, c.best) << c.best;
            // One entry is left out, not every card like it: the third list keeps both copies of
            // 101 and has size 2.
            EXPECT_EQ(items[2]->randomCards.size(), c.cards.size() - 1);
        }
    }
}

TEST_F(CardItems, AListWithOnlyItsBestCardGivesThatCardAndAnEmptyListTurnsNothing) {
    screen->cards = {Card(401, 4)};
    InitAll();
    for (auto* item : items) {
        // The number of recorded updates equals the number of cards turned so far, so the three
        // cards see 0, 1 and 2.
        item->UpdateState(static_cast<int>(screen->updates.size()));
        TurnWithVideo(item);
    }
    Wait(0.6f);
    for (auto* item : items) EXPECT_EQ(item->card.id, 401);
    EXPECT_EQ(Copies(401), 3);

    screen->cards.clear();
    screen->updates.clear();
    InitAll();
    // This would be the free turn and the next press a video turn; with no card to give, neither
    // may start, and the total stays at the 3 copies credited above.
    items[0]->button->onClick.Invoke();
    items[1]->UpdateState(1);
    items[1]->button->onClick.Invoke();
    Wait(0.6f);
    EXPECT_FALSE(host->videoShowing());
    EXPECT_FALSE(items[0]->received);
    EXPECT_TRUE(items[0]->button->interactable);
    EXPECT_TRUE(screen->updates.empty());
    EXPECT_EQ(AllCopies(), 3);
}

TEST_F(CardItems, InitTurnsTheCardFaceDownAgain) {
    items[0]->button->onClick.Invoke();
    Wait(0.6f);
    // The absolute value accepts a half turn reported as either 180 or -180 degrees.
    ASSERT_NEAR(std::abs(items[0]->transform()->localEulerAngles().y), 180, 0.5f);
    InitAll();
    EXPECT_FALSE(items[0]->received);
    EXPECT_EQ(items[0]->card.id, 0);
    EXPECT_EQ(items[0]->receivedCount, 0);
    EXPECT_EQ(items[0]->image->sprite, items[0]->back);
    EXPECT_FALSE(items[0]->infos->activeSelf());
    EXPECT_NEAR(glm::length(items[0]->transform()->localEulerAngles()), 0, 1e-3f);
    // The picture has a rotation of its own, which Init must clear along with the card's.
    EXPECT_NEAR(glm::length(items[0]->image->transform()->localEulerAngles()), 0, 1e-3f);
    EXPECT_TRUE(items[0]->randomCards.empty());
}

TEST_F(CardItems, AScreenClosedMidTurnOrBeforeTheVideoEndsCreditsNothingAndRunsNothingLater) {
    items[0]->button->onClick.Invoke();
    items[1]->UpdateState(1);
    items[1]->button->onClick.Invoke();
    ASSERT_TRUE(host->videoShowing());
    Wait(0.1f);  // the first card is half-way through its flip
    // The cards are children of the screen and go with it, one in mid-flip and one waiting for its
    // video.
    eng::Destroy(screen->gameObject());
    Wait(0.1f);
    // The video belongs to the host and outlives the screen, so its reward now arrives for a card
    // that is gone.
    host->SkipVideo();
    Wait(0.6f);
    EXPECT_EQ(AllCopies(), 0);
}
