// One table card: its roll over many seeded slaps, its jump and spin, and its trip to the slapper.
#include "contest/game_card_item.h"

#include <cmath>

#include "contest/card_game_rules.h"
#include "contest_fixture.h"
#include "platform/resources/resources.h"
#include "platform/tween/tween.h"

using cr::CharacterType;
using cr::GAMECARD_STATE;
using cr::GameCardItem;

namespace {

using TableCard = crtest::ContestFixture;

// Every level's measured flip share over many slaps agrees with base + force + extra + side bonus.
TEST_F(TableCard, MeasuredFlipShareFollowsTheFormula) {
    constexpr int kSlaps = 4000;
    struct Case {
        int lv;
        float force, extra;
        CharacterType slapper;
    };
    const Case cases[] = {{1, 14, 0, CharacterType::Player},
                          {2, 7, 0, CharacterType::Opponent},
                          {3, 0, 5, CharacterType::Player},
                          {4, 14, 10, CharacterType::Opponent},
                          {5, 7, 0, CharacterType::Player}};
    eng::GameObject* slot = eng::GameObject::Create("Slot");
    for (const Case& c : cases) {
        eng::GameObject* g = ctx.Service<eng::Resources>().Instantiate("Contest/GameCard");
        auto* card = g->GetComponent<GameCardItem>();
        cr::CardInfo info;
        info.lv = c.lv;
        card->Init(info, CharacterType::Player, slot->transform());
        int flipped = 0;
        for (int i = 0; i < kSlaps; ++i) {
            card->Flop(c.force, c.extra, c.slapper, false);
            flipped += card->state == GAMECARD_STATE::REVERSE;
            eng::Tweens::Kill(g);
            eng::Tweens::Kill(card);
            if (i % 250 == 0) Run(0);  // lets the tween manager drop the killed ones
        }
        const float expected = cr::contest::FlipChance(cr::contest::BaseProb(c.lv, 0), c.force, c.extra,
                                                       c.slapper == CharacterType::Player);
        EXPECT_NEAR(100.0 * flipped / kSlaps, expected, 2.0) << "level " << c.lv;
        EXPECT_FLOAT_EQ(card->probs[0], expected);
        EXPECT_FLOAT_EQ(card->probs[1], 100 - expected);
        eng::Destroy(g);
    }
}

TEST_F(TableCard, JumpsSpinsAndLandsFaceUpWhenFlipped) {
    Deal(1, {101, 102, 103});
    Run(0.8f);
    SetBase(500);
    auto* card = M()->gameCards.front().get();
    const eng::Vector3 rest = card->vector_Init;
    M()->Game_Play(0);
    Run(0.4f + 1);  // the top of the jump
    EXPECT_GT(card->transform()->position().y, rest.y + 0.09f);
    EXPECT_LE(card->transform()->position().y, rest.y + 0.61f);
    EXPECT_FLOAT_EQ(card->vector_FlopRot.z, card->vector_Rota.z + 2340);
    Run(1.02f);  // landed, on its way to the player
    EXPECT_EQ(card->state, GAMECARD_STATE::REVERSE);
    // Upside down: the card's up axis points at the table.
    EXPECT_LT(card->transform()->up().y, -0.99f);
}

TEST_F(TableCard, AnUnflippedCardSpinsSixTurnsAndStays) {
    Deal(1, {101, 102, 103});
    Run(0.8f);
    SetBase(-500);
    auto* card = M()->gameCards.front().get();
    const eng::Vector3 rest = card->vector_Init;
    M()->Game_Play(14);
    Run(0.4f + 2.05f);
    EXPECT_EQ(card->state, GAMECARD_STATE::FRONT);
    EXPECT_FLOAT_EQ(card->vector_FlopRot.z, card->vector_Rota.z + 2160);
    EXPECT_GT(card->transform()->up().y, 0.99f);
    EXPECT_NEAR(glm::distance(card->transform()->position(), rest), 0, 1e-3);
    eng::Ref<GameCardItem> stays = card;
    Run(1);
    EXPECT_NE(stays.get(), nullptr);
}

TEST_F(TableCard, TakeLeavesFrontCardsAndSendsFlippedOnesToTheSlapper) {
    Deal(1, {101, 102, 103});
    Run(0.8f);
    auto* mine = M()->gameCards[0].get();
    auto* theirs = M()->gameCards[3].get();
    mine->state = GAMECARD_STATE::FRONT;
    theirs->state = GAMECARD_STATE::REVERSE;
    eng::Ref<GameCardItem> mineRef = mine, theirsRef = theirs;
    mine->Take();
    theirs->Take();
    Run(0.55f);
    EXPECT_NE(mineRef.get(), nullptr);
    EXPECT_EQ(theirsRef.get(), nullptr);
    EXPECT_EQ(M()->PlayerCards, 1);  // the player's turn: the opponent's card went to the player
    EXPECT_EQ(M()->gameCards.size(), 5u);
}

}  // namespace
