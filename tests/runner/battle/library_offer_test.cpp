// What the card library offers a boss slot: a shown card with a copy not yet placed in this battle and a
// price the run's power pays for.
#include <gtest/gtest.h>

#include "../runner_fixture.h"
#include "runner/battle/library_offer.h"

namespace cr {
namespace {

struct LibraryOffer : crtest::RunnerFixture {
    LibraryOffer() {
        D().cardDataList.data.clear();
        D().selectedCards.clear();
        D().kgState = false;
    }
    int Restricted() {
        for (auto& level : D().cardList.list)
            for (auto& c : level.cards)
                if (c.kgShow) return c.id;
        return 0;
    }
};

TEST_F(LibraryOffer, ACardIsOfferedWhileAFreeCopyIsShownAndThePowerPaysForIt) {
    struct Case {
        const char* what;
        int owned, placed, powerOverPrice;
        bool restricted, rewardFlag, offered;
    };
    for (const Case& c : {Case{"power exactly the price", 1, 0, 0, false, false, true},
                          Case{"power one short", 1, 0, -1, false, false, false},
                          Case{"every copy placed", 2, 2, 50, false, false, false},
                          Case{"one of two copies placed", 2, 1, 0, false, false, true},
                          Case{"not owned", 0, 0, 50, false, false, false},
                          Case{"restricted, reward flag off", 1, 0, 50, true, false, false},
                          Case{"restricted, reward flag on", 1, 0, 50, true, true, true}}) {
        SCOPED_TRACE(c.what);
        D().cardDataList.data.clear();
        D().selectedCards.clear();
        const int id = c.restricted ? Restricted() : 101;
        ASSERT_NE(id, 0);
        const CardInfo& info = *D().FindCardInfo(id);
        if (c.owned) D().SetCardCount(id, c.owned);
        if (c.placed) D().AddSelectedCard(id, c.placed);
        D().kgState = c.rewardFlag;
        D().curPower = info.price + c.powerOverPrice;
        EXPECT_EQ(LibraryOffers(D(), info), c.offered);
        EXPECT_EQ(LibraryOffersAnyPick(D()), c.offered) << "the only card owned decides";
    }
}

TEST_F(LibraryOffer, AnyPickLooksAtEveryCardOfTheTable) {
    // A cheap card and a dear one: what the power pays for decides, whatever the order of the table.
    const int cheap = D().FindCardInfo(101)->price, dear = D().FindCardInfo(522)->price;
    D().SetCardCount(522, 1);
    D().SetCardCount(101, 1);
    D().curPower = dear;
    EXPECT_TRUE(LibraryOffersAnyPick(D()));
    D().AddSelectedCard(522, 1);
    EXPECT_TRUE(LibraryOffersAnyPick(D())) << "the cheap card is still free";
    D().curPower = cheap - 1;
    EXPECT_FALSE(LibraryOffersAnyPick(D()));
}

}  // namespace
}  // namespace cr
