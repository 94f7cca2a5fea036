// The bot's stake at the contest's chooser: the strongest card with a copy left that takes a press, now
// and then one step down by its seed; a card outside the grid's window is dragged toward its middle
// first, by at most most of the window's height, with the finger inside the window throughout.
#include "autoplay/stake_choice.h"

#include <gtest/gtest.h>

namespace cr::autoplay {
namespace {

using nlohmann::json;

// A chooser as `state` shows it: the window [60, 200] to [1020, 1200] (its middle at 700) and the cards.
ContestView Chooser(json cards, json window = {60, 200, 1020, 1200}) {
    return ParseContest(
        json{{"state", "SELECTED"},
             {"panel", {{"subPanel", "chooser"}, {"selectCards", cards}, {"gridWindow", window}}}});
}

json Card(int id, float y, bool visible, int available = 1, bool pickable = true) {
    return {{"id", id},
            {"available", available},
            {"path", "G/SelectCard_" + std::to_string(id) + "/Card"},
            {"pickable", pickable},
            {"visible", visible},
            {"point", {300, y}}};
}

// A seed whose first coin at 0.25 comes up as asked.
uint64_t SeedWhoseFirstQuarterChanceIs(bool wanted) {
    for (uint64_t seed = 1;; ++seed)
        if (SeededChoice(seed).Chance(0.25) == wanted) return seed;
}

TEST(StakeChoice, TheStrongestStakeableCardUnlessTheSeedStepsDown) {
    // Stronger cards that cannot be staked: no copy left, greyed out.
    const ContestView c = Chooser({Card(101, 900, true), Card(203, 500, true), Card(305, 100, false, 0),
                                   Card(402, 100, false, 1, false), Card(204, 100, false)});
    SeededChoice keep(SeedWhoseFirstQuarterChanceIs(false)), step(SeedWhoseFirstQuarterChanceIs(true));
    EXPECT_EQ(ChooseStakeCard(c, keep)->id, 204);
    EXPECT_EQ(ChooseStakeCard(c, step)->id, 203);
    // With one card to stake the seed is not asked.
    SeededChoice alone(7), fresh(7);
    EXPECT_EQ(ChooseStakeCard(Chooser({Card(101, 900, true)}), alone)->id, 101);
    EXPECT_EQ(alone.Next(), fresh.Next());
    EXPECT_EQ(ChooseStakeCard(Chooser({Card(305, 900, true, 0)}), alone), nullptr);
    // The card aimed at stays the aim while it can be staked.
    EXPECT_EQ(StakeCardOf(c, 204)->id, 204);
    EXPECT_EQ(StakeCardOf(c, 305), nullptr);
}

TEST(StakeChoice, ACardOutsideTheWindowIsDraggedTowardItsMiddle) {
    struct Case {
        const char* what;
        float y;
        bool visible;
        std::optional<std::pair<float, float>> drag;  // from and to, at the window's middle across
    };
    const Case cases[] = {
        {"in view: pressed at once", 900, true, std::nullopt},
        {"just below: up to the middle", 100, false, std::pair{300.f, 900.f}},
        {"far below: most of the window at a time", -900, false, std::pair{300.f, 1100.f}},
        {"above: down", 1500, false, std::pair{1100.f, 300.f}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        const ContestView c = Chooser({Card(116, k.y, k.visible)});
        const auto drag = DragToShow(c, c.selectCards.front());
        ASSERT_EQ(drag.has_value(), k.drag.has_value());
        if (!drag) continue;
        EXPECT_EQ(drag->x, 540);
        EXPECT_EQ(drag->fromY, k.drag->first);
        EXPECT_EQ(drag->toY, k.drag->second);
    }
    // No window shown (the chooser still opening): nothing to drag.
    const ContestView closed = Chooser({Card(116, 100, false)}, nullptr);
    EXPECT_FALSE(DragToShow(closed, closed.selectCards.front()));
}

}  // namespace
}  // namespace cr::autoplay
