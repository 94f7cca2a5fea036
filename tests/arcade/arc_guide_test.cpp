// The arcade guide's rules: each tutorial's set-up from a stored step index, each one run to its end by
// the bus events its parts raise, what a first visit hides, the line hidden at its target, and a yard that
// cannot be led leaving the way out open.
#include <vector>

#include "arc_guide_fixture.h"
#include "arcade/truck/arc_truck_sell_holder.h"
#include "arcade/unlock/arc_un_lock_manager.h"
#include "shell/bus/event_manager.h"
#include "shell/bus/event_name.h"

using namespace cr;

namespace {

using ArcGuide = test::ArcGuideGame;
using M = GuideMark;

void Raise(const char* event) {
    EventManager::Instance().EventTrigger(event);
}

TEST_F(ArcGuide, EachSetUpFromItsStoredStepIndex) {
    struct Case {
        int sequence, index, pile;
        bool products;
        const char* target;
        std::vector<M> shown, hidden;
        bool hintCard;
    };
    const Case cases[] = {
        {1, 0, 6, false, "CardBandPayIn", {}, {M::MainPile, M::MonsterBand, M::Truck, M::CardDrawSpot}, true},
        {1, 1, 6, false, "MainPile", {M::MainPile}, {M::MonsterBand, M::Truck}, false},
        {1, 1, 0, false, "CardBandOutput", {M::MainPile}, {M::MonsterBand}, false},
        {1, 2, 6, false, "CardDrawSpot", {M::CardDrawSpot}, {M::Truck, M::ContestSpot}, false},
        {1, 3, 6, false, "TruckSell", {M::Truck}, {M::CardDrawSpot}, false},
        {1, 7, 6, false, "none", {}, {M::Truck}, false},
        {2,
         0,
         6,
         false,
         "ContestSpot",
         {M::ContestSpot},
         {M::MonsterBand, M::CardDrawSpot, M::UpgradeSpot},
         false},
        {3, 0, 6, false, "none", {M::MainPile}, {M::MonsterBand, M::Truck, M::ContestSpot}, false},
        {4, 0, 6, false, "MonsterBandPayIn", {M::MonsterBand}, {M::Truck, M::CardDrawSpot}, true},
        {4, 1, 6, false, "ConnectBandPayIn", {}, {M::Truck}, false},
        {4, 2, 6, true, "ConnectOutput", {}, {M::Truck}, false},
        {4, 2, 6, false, "ConnectLv1Side", {}, {M::Truck}, false},
        {4, 5, 6, false, "none", {}, {M::Truck}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "tutorial " << c.sequence << " step " << c.index << " pile " << c.pile);
        connectProducts = c.products;
        monsterInits = 0;
        ArcGuideManager& d = Lead(c.sequence, c.index, c.pile);
        EXPECT_TRUE(d.startTOT);
        EXPECT_EQ(Target(), c.target);
        for (M m : c.shown) EXPECT_TRUE(Shown(m)) << ToString(m);
        for (M m : c.hidden) EXPECT_FALSE(Shown(m)) << ToString(m);
        EXPECT_EQ(monsterInits, c.sequence == 4 ? 1 : 0);
        Wait(0.5f);
        EXPECT_EQ(d.LineShown(), std::string(c.target) != "none");
        EXPECT_EQ(HintCardShown(), c.hintCard);
        // The third visit's way on is the leave button; the others keep it hidden.
        EXPECT_EQ(LeaveShown(), c.sequence == 3);
    }
}

TEST_F(ArcGuide, EachTutorialFollowsItsEventsToItsEnd) {
    struct Step {
        const char* event;
        const char* target;
        int index;  // the stored step index after it
    };
    struct Case {
        int sequence, index;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {1,
         1,
         {{EventName::UnLockCardBand, "MainPile", 1},
          {EventName::GetPoint, "CardBandInput", 1},
          {EventName::UsePoint, "CardBandOutput", 1},
          {EventName::GetProduct, "CardDrawSpot", 2},
          {EventName::UseCardDraw, "TruckSell", 3},
          {EventName::SellProduct, "none", 3}}},
        {2, 0, {{EventName::UseCardGame, "none", 0}}},
        {4,
         0,
         {{EventName::UnLockMonsterBand, "ConnectBandPayIn", 1},
          {EventName::UnLockConnectBand, "ConnectLv1Side", 2},
          {EventName::PlacePropLv1, "ConnectLv2Side", 2},
          {EventName::PlacePropLv2, "ConnectOutput", 2},
          {EventName::CompletedGuide, "none", 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "tutorial " << c.sequence);
        ArcGuideManager& d = Lead(c.sequence, c.index);
        for (const Step& s : c.steps) {
            SCOPED_TRACE(s.event);
            Raise(s.event);
            EXPECT_EQ(Target(), s.target);
            EXPECT_EQ(GuideManager::GuideIndex(), s.index);
        }
        EXPECT_FALSE(d.startTOT);
        Wait(0.1f);
        EXPECT_FALSE(d.LineShown());
        // Each reaction ran once: the same events again move nothing.
        const int index = GuideManager::GuideIndex();
        for (const Step& s : c.steps) Raise(s.event);
        EXPECT_EQ(Target(), "none");
        EXPECT_EQ(GuideManager::GuideIndex(), index);
    }
}

TEST_F(ArcGuide, TheConnectBandsSidesTakeTurnsAndTheEndRevealsTheYard) {
    Lead(4, 1);
    Raise(EventName::UnLockConnectBand);
    EXPECT_TRUE(Shown(M::ConnectLv1Side));
    EXPECT_FALSE(Shown(M::ConnectLv2Side));
    Raise(EventName::PlacePropLv1);
    EXPECT_FALSE(Shown(M::ConnectLv1Side));
    EXPECT_TRUE(Shown(M::ConnectLv2Side));
    Raise(EventName::PlacePropLv2);
    EXPECT_FALSE(Shown(M::ConnectLv2Side));
    Raise(EventName::CompletedGuide);
    for (M m : {M::ConnectLv1Side, M::ConnectLv2Side, M::ScooterPayIn, M::WheelPayIn, M::DecorPayIn,
                M::UpgradeSpot, M::CardDrawSpot, M::ContestSpot, M::Truck})
        EXPECT_TRUE(Shown(m)) << ToString(m);
}

TEST_F(ArcGuide, ReactionsOfTheFirstTutorialWaitForItsFlag) {
    Lead(1, 1);
    // The card draw still moves a running guide on after the first flag is done; the others do not.
    Guide().guide_Arc1 = false;
    Raise(EventName::GetPoint);
    EXPECT_EQ(Target(), "MainPile");
    Raise(EventName::UseCardDraw);
    EXPECT_EQ(Target(), "TruckSell");
    EXPECT_EQ(GuideManager::GuideIndex(), 3);
}

TEST_F(ArcGuide, ReachingTheTargetHidesTheLineUntilItMovesOn) {
    ArcGuideManager& d = Lead(1, 1);
    Teleport({0, 0, -6});
    Wait(0.1f);
    EXPECT_TRUE(d.LineShown());
    const eng::Vector3 pile = d.lineTarget->position();
    Teleport({pile.x + 0.5f, 0, pile.z});
    Wait(0.1f);
    EXPECT_FALSE(d.LineShown()) << "the line stays up beside its target";
    // The line lies flat from the avatar's feet towards the card band's input once a piece is taken.
    Raise(EventName::GetPoint);
    Wait(0.1f);
    EXPECT_TRUE(d.LineShown());
    const eng::Vector3 at = d.totLine->position(), fwd = d.totLine->forward();
    const eng::Vector3 to = standIns[M::CardBandInput]->transform()->position() - at;
    EXPECT_NEAR(at.y, Avatar().transform()->position().y + 0.1f, 1e-3f);
    EXPECT_NEAR(fwd.y, 0, 1e-3f);
    EXPECT_GT(glm::dot(glm::normalize(glm::vec2(fwd.x, fwd.z)), glm::normalize(glm::vec2(to.x, to.z))),
              0.999f);
}

TEST_F(ArcGuide, TheYardLeadsTheFirstTutorialFromItsOwnTargets) {
    // The yard as it stands, without stand-ins: the first visit is led, its hint card first and the way
    // out hidden, and the truck and its sell zone are the marks the sale's steps point at.
    SetFlags(1);
    GuideManager::SetGuideIndex(0);
    Enter();
    Wait(1.5f);
    ArcGuideManager& d = Director();
    EXPECT_TRUE(d.Leading());
    EXPECT_TRUE(ArcadeIdleManager::ArcGuideRuns());
    EXPECT_FALSE(LeaveShown());
    EXPECT_TRUE(HintCardShown());
    ArcTruckSellHolder* truck = ArcTruckSellHolder::Instance();
    ASSERT_NE(truck, nullptr);
    EXPECT_EQ(d.stage.Target(M::TruckSell), truck->sellCollider->transform());
    EXPECT_FALSE(Shown(M::MainPile)) << "the card band is bought first";
    // The unlock manager's spots and pay-in zones are the guide's, though the contest spot alone does not
    // make the second visit's tutorial: its sub-panel has no contest entry in it yet.
    ArcUnLockManager& u = *ArcUnLockManager::Instance();
    for (auto [m, zone] :
         {std::pair{M::CardDrawSpot, &u.cardDrawTrigger}, std::pair{M::ContestSpot, &u.cardGameTrigger},
          std::pair{M::UpgradeSpot, &u.upgradeTrigger},
          std::pair{M::WheelPayIn, &u.fortuneWheelUnLockTrigger},
          std::pair{M::ScooterPayIn, &u.scooterUnLockTrigger},
          std::pair{M::DecorPayIn, &u.decorLeftUnLockTrigger}}) {
        ASSERT_TRUE(*zone) << ToString(m);
        EXPECT_EQ(d.stage.Target(m), (*zone)->transform()) << ToString(m);
    }
    EXPECT_EQ(d.CanLead(2), d.stage.Filled(ArcSub::CardGame));
    // The third visit before the contest's own tutorial is done has no way on but the leave button.
    SetFlags(3);
    Guide().guide_Card = true;
    Enter();
    EXPECT_FALSE(Director().Leading());
    EXPECT_TRUE(LeaveShown());
}

}  // namespace
