/*
 * Checks a battle lane's display: its colour, its middle label, and the stats of the two cards
 * that face each other. The lane is assembled by hand from a strip and two slots, then given its
 * display component and woken. Enemy cards enter through the lane itself and walk to their slot,
 * so their stats need engine time to appear, while a player card is handed over already made.
 * Picking a card up is announced on the event bus, and the lane reacts only to its own card.
 */
#include <gtest/gtest.h>

#include "../runner_test_util.h"
#include "data/config.h"
#include "platform/render/mesh_renderer.h"
#include "platform/resources/resources.h"
#include "runner/cards/card_holder.h"
#include "runner/cards/card_templates.h"
#include "runner/cards/lane_handler.h"
#include "shell/bus/event_name.h"

using namespace cr;

namespace {

// Builds one lane with the strip and both slots in place before AddLaneDisplay runs, and activates
// it last. The enemy slot lies at z 14.5, beyond the player slot at z 7.
struct Lane : crtest::RunnerFixture {
    LaneHandler* lane = nullptr;
    Lane() {
        RegisterCardTemplates(ctx);
        auto* g = eng::GameObject::Create("LaneMid");
        g->SetActive(false);  // dressed before it wakes, as a template is
        eng::CreatePrimitive(eng::PrimitiveType::Box, "Strip", Config::battleRoadBlue, g->transform());
        eng::GameObject::Create("PlayerSlot", g->transform())->transform()->SetLocalPosition({0, 0, 7});
        eng::GameObject::Create("EnemySlot", g->transform())->transform()->SetLocalPosition({0, 0, 14.5f});
        lane = AddLaneDisplay(g);
        g->SetActive(true);
    }
    // Reads the material the strip actually draws with, so a colour that never reached the
    // renderer would be noticed.
    eng::Color LaneColor() { return lane->battleRoad->sharedMaterial->GetColor("_BaseColor"); }
    static bool Shown(const eng::Ref<eng::TextMesh>& t) { return t->gameObject()->activeSelf(); }
};

}  // namespace

TEST_F(Lane, IdleLaneIsBlueWithVsAndNoStats) {
    EXPECT_EQ(LaneColor(), Config::battleRoadBlue);
    EXPECT_EQ(lane->vs->text, "VS");
    for (auto* t : {&lane->playerHp, &lane->playerAtk, &lane->playerDef, &lane->enemyHp, &lane->enemyAtk,
                    &lane->enemyDef})
        EXPECT_FALSE(Shown(*t));
}

TEST_F(Lane, EnemyWalksInToTheLanesEndThenShowsItsStats) {
    CardInfo info = DataManager::Instance().GetCardInfo(201);
    lane->EnemyCardGameOut(info);
    CardHolder* enemy = lane->enemyCardHolder.get();
    ASSERT_NE(enemy, nullptr);
    EXPECT_FALSE(enemy->playerCard);
    EXPECT_FALSE(enemy->costLabelRoot->gameObject()->activeSelf());
    EXPECT_FALSE(enemy->boxCollider->enabled());
    EXPECT_FALSE(enemy->wingSeq.IsActive());
    // Still hidden straight after the call: the numbers wait until the walk has ended.
    EXPECT_FALSE(Shown(lane->enemyHp));
    Wait(0.6f);
    EXPECT_NEAR(glm::distance(enemy->transform()->position(), lane->enemyEndPos->position()), 0, 1e-3f);
    EXPECT_TRUE(Shown(lane->enemyHp));
    // The text is a fixed label followed by the record's number; the three labels mean health,
    // attack and defence.
    EXPECT_EQ(lane->enemyHp->text, "生命:" + std::to_string(info.hp));
    EXPECT_EQ(lane->enemyAtk->text, "攻击:" + std::to_string(info.atk));
    EXPECT_EQ(lane->enemyDef->text, "防御:" + std::to_string(info.def));
    // The bar is shown and hidden through its parent object, so the fill image's own flag would
    // say nothing here.
    EXPECT_TRUE(enemy->cardHp->gameObject()->parentObject()->activeSelf());
}

TEST_F(Lane, LiftingThePlacedCardEmptiesTheLane) {
    auto* g = ctx.Service<eng::Resources>().Instantiate("Card/Level0");
    auto* card = g->GetComponent<CardHolder>();
    card->Init(DataManager::Instance().GetCardInfo(101), true);
    lane->InitPlayerMonster(card);
    EXPECT_TRUE(Shown(lane->playerHp));
    EXPECT_EQ(lane->playerAtk->text, "攻击:" + std::to_string(card->GetAtkValue()));
    // Painted green first so that blue at the end proves a reset and not a colour that never
    // changed.
    lane->SetLaneColor(Config::battleRoadGreen);
    // Another lane's card changes nothing here.
    auto* other = ctx.Service<eng::Resources>().Instantiate("Card/Level0")->GetComponent<CardHolder>();
    // The event carries the lifted card and goes out to all listeners, so the lane must compare it
    // with its own card before clearing.
    EventManager::Instance().EventTrigger<CardHolder*>(EventName::PickUpCard, other);
    EXPECT_EQ(lane->playerCardHolder.get(), card);
    EventManager::Instance().EventTrigger<CardHolder*>(EventName::PickUpCard, card);
    EXPECT_EQ(lane->playerCardHolder.get(), nullptr);
    EXPECT_FALSE(Shown(lane->playerHp));
    EXPECT_FALSE(card->cardHp->gameObject()->parentObject()->activeSelf());
    EXPECT_EQ(LaneColor(), Config::battleRoadBlue);
}

TEST_F(Lane, ResetReplacesTheEnemyAndForgetsThePlayer) {
    lane->EnemyCardGameOut(DataManager::Instance().GetCardInfo(201));
    Wait(0.6f);
    // Kept as a Ref because it turns false once its card is destroyed; a raw pointer couldn't be
    // tested after the reset.
    eng::Ref<CardHolder> first = lane->enemyCardHolder;
    // Any text other than VS would do; it lets the last check see that the reset writes the label
    // again.
    lane->vs->text = "胜利";
    lane->ResetLane(DataManager::Instance().GetCardInfo(301));
    EXPECT_FALSE(first);
    ASSERT_TRUE(lane->enemyCardHolder);
    EXPECT_EQ(lane->enemyCardHolder->cardInfo.id, 301);
    EXPECT_EQ(lane->playerCardHolder.get(), nullptr);
    EXPECT_EQ(lane->vs->text, "VS");
}
