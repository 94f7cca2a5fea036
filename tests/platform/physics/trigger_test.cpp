/*
 * Moves, resizes and relayers colliders between fixed steps and checks which contact reports their
 * listeners hear, and in what order. Make gives an object a collider and a Recorder that writes
 * into the fixture's shared log; Step runs fixed steps, and TakeLog returns the lines and empties
 * the log. A change made between steps shows up in the reports of the next Step, so the log is
 * checked after one and holds only what came since the last TakeLog. Trigger contacts read as
 * enter, stay and exit, solid ones as hit, touch and part.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "physics_test_util.h"

namespace eng::test {
namespace {

using Strings = std::vector<std::string>;

struct Triggers : PhysicsFixture {};

TEST_F(Triggers, EnterStayExitFollowTheMovingTransform) {
    auto* zone = Make("zone", {0, 0, 0}, true);
    auto* player = Make<CapsuleCollider>("player", {0, 0, -3});
    Step();
    EXPECT_TRUE(TakeLog().empty());

    // The box's near face is at z = -0.5 and the capsule now reaches -0.9 + 0.5 = -0.4, an overlap
    // of 0.1; at z = -3 it ended at -2.5.
    player->transform()->SetPosition({0, 0, -0.9f});  // capsule radius 0.5 reaches into the box
    Step();
    EXPECT_EQ(TakeLog(), (Strings{"zone enter player", "player enter zone"}));
    Step(2);
    EXPECT_EQ(TakeLog(),
              (Strings{"zone stay player", "player stay zone", "zone stay player", "player stay zone"}));

    // A parent's move carries the zone away.
    GameObject* holder = GameObject::Create("holder");
    // The holder is still at the origin here, so the new parent leaves the zone where it was. The
    // contact then ends because of the holder's move alone.
    zone->transform()->SetParent(holder->transform());
    holder->transform()->SetPosition({5, 0, 0});
    Step();
    EXPECT_EQ(TakeLog(), (Strings{"zone exit player", "player exit zone"}));
    Step();
    EXPECT_TRUE(TakeLog().empty());
}

// A step keeps a body's pose while nothing on its chain of transforms moved; every move on the chain, after
// any time standing still, and only those, move the zone.
TEST_F(Triggers, AZoneFollowsAMoveOfAnyOfItsAncestorsAfterStandingStill) {
    GameObject* top = GameObject::Create("top");
    GameObject* mid = GameObject::Create("mid", top->transform());
    GameObject* other = GameObject::Create("other", top->transform());
    Transform* zone = Make("zone", {3, 0, 0}, true, mid->transform())->transform();
    Make<SphereCollider>("player", {3, 0, 0});
    Step();
    EXPECT_EQ(TakeLog(), (Strings{"zone enter player", "player enter zone"}));
    const struct {
        const char* what;
        std::function<void()> change;
        bool inside;
    } steps[] = {
        {"the top object moves it away",
         [&] {
             top->transform()->SetPosition({0, 0, 6});
         },
         false},
        {"and back",
         [&] {
             top->transform()->SetPosition({0, 0, 0});
         },
         true},
        {"its parent turns it round its pivot",
         [&] {
             // A quarter turn about the origin swings the zone from x = 3 onto the z axis, still 3
             // units out and clear of the player.
             mid->transform()->SetLocalEulerAngles({0, 90, 0});
         },
         false},
        {"a sibling of its parent moves",
         [&] {
             // The zone does not hang under this object yet, so it stays away. The move also puts
             // this object at x = 3, ready for the next entry.
             other->transform()->SetPosition({3, 0, 0});
         },
         false},
        {"it moves under a parent that is where it was",
         [&] {
             // The zero local position puts the zone exactly on its new parent, at x = 3, touching
             // the player again.
             zone->SetParent(other->transform(), false);
             zone->SetLocalPosition({0, 0, 0});
         },
         true},
        {"the top object is scaled",
         [&] {
             // Scaling x by 3 carries the zone's parent, and the zone on it, from x = 3 to 9.
             top->transform()->SetLocalScale({3, 1, 1});
         },
         false},
    };
    bool inside = true;
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        Step(3);  // standing still first
        EXPECT_EQ(TakeLog().size(), inside ? 6u : 0u);
        s.change();
        Step();
        const Strings log = TakeLog();
        if (s.inside == inside)
            EXPECT_EQ(log, (inside ? Strings{"zone stay player", "player stay zone"} : Strings{}));
        else if (s.inside)
            EXPECT_EQ(log, (Strings{"zone enter player", "player enter zone"}));
        else
            EXPECT_EQ(log, (Strings{"zone exit player", "player exit zone"}));
        inside = s.inside;
    }
}

TEST_F(Triggers, StayIsReportedInEveryFixedStepNotEveryFrame) {
    Make("zone", {0, 0, 0}, true);
    Make<SphereCollider>("player", {0, 0, 0});
    ctx.engine().Tick(0.1f);  // five fixed steps in one frame
    Strings expected{"zone enter player", "player enter zone"};
    // The first step reports the enter and the other four a stay, two lines each: 10 in all.
    for (int i = 0; i < 4; ++i) expected.insert(expected.end(), {"zone stay player", "player stay zone"});
    EXPECT_EQ(TakeLog(), expected);
    ctx.engine().Tick(0.01f);  // half a step: no report
    EXPECT_TRUE(TakeLog().empty());
}

TEST_F(Triggers, ShapeSizeAndScaleAreFollowed) {
    auto* zone = Make("zone", {0, 0, 0}, true);
    Make<SphereCollider>("player", {2, 0, 0});
    Step();
    EXPECT_TRUE(TakeLog().empty());
    // The sphere spans x = 1.5 to 2.5 and the box reached only 0.5. Just the size changes here; no
    // transform moves.
    zone->size = {4, 1, 1};  // now reaches x = 2
    Step();
    EXPECT_EQ(TakeLog(), (Strings{"zone enter player", "player enter zone"}));
    zone->transform()->SetLocalScale({0, 1, 1});  // no volume: touches nothing
    Step();
    EXPECT_EQ(TakeLog(), (Strings{"zone exit player", "player exit zone"}));
    zone->transform()->SetLocalScale({1, 1, 1});
    // The zero scale had already ended the contact, so a zone that takes no part leaves the log
    // empty rather than with a second exit.
    zone->transform()->SetPosition({NAN, 0, 0});  // a broken transform takes no part either
    Step();
    EXPECT_TRUE(TakeLog().empty());
    zone->transform()->SetPosition({0, 0, 0});
    zone->center = {0, 5, 0};
    Step();
    EXPECT_TRUE(TakeLog().empty());
    zone->center = {1, 0, 0};
    Step();
    EXPECT_EQ(TakeLog(), (Strings{"zone enter player", "player enter zone"}));
}

TEST_F(Triggers, ReportsComeInCreationOrderExitsFirstThenEntersThenStays) {
    // Zones created in the order a, b, c, d; the player last. d is left, c entered, a and b stay.
    auto* player = Make<SphereCollider>("player", {0, 0, 0});
    player->transform()->SetPosition({0, 0, 0});
    for (auto [name, x] : {std::pair{"d", 0.f}, {"b", 0.2f}, {"a", -0.2f}, {"c", 3.f}})
        Make(name, {x, 0, 0}, true)->gameObject()->SetLayer(5);
    Physics::IgnoreLayerCollision(5, 5);  // the zones overlap each other too
    Step();
    TakeLog();
    // Serials follow creation: player, d, b, a, c. Pairs are keyed by (lower, higher) serial.
    GameObject::Find("d")->transform()->SetPosition({0, 9, 0});
    GameObject::Find("c")->transform()->SetPosition({0.1f, 0, 0});
    Step();
    EXPECT_EQ(TakeLog(), (Strings{"player exit d", "d exit player", "player enter c", "c enter player",
                                  "player stay b", "b stay player", "player stay a", "a stay player"}));
}

TEST_F(Triggers, TheSameScriptGivesTheSameReportsInAFreshContext) {
    auto run = [](Strings& out) {
        Context fresh;
        std::vector<std::string> log;
        std::vector<Transform*> movers;
        for (int i = 0; i < 12; ++i) {
            GameObject* g = GameObject::Create("z" + std::to_string(i));
            g->transform()->SetPosition({1.5f * (i % 4), 0, 1.5f * (i / 4)});
            g->AddComponent<BoxCollider>()->isTrigger = true;
            g->AddComponent<Recorder>()->log = &log;
        }
        for (int i = 0; i < 3; ++i) {
            GameObject* g = GameObject::Create("p" + std::to_string(i));
            g->AddComponent<SphereCollider>()->radius = 0.7f;
            g->AddComponent<Recorder>()->log = &log;
            movers.push_back(g->transform());
        }
        for (int f = 0; f < 40; ++f) {
            // Each sphere starts at z = i and drifts to x = 3.9, z = i + 1.17 by the last frame,
            // crossing zones on the way.
            for (size_t i = 0; i < movers.size(); ++i)
                movers[i]->SetPosition({f * 0.1f, 0, static_cast<float>(i) + f * 0.03f});
            fresh.engine().Tick(GameTime::kFixedDeltaTime);
        }
        out = log;
    };
    Strings first, second;
    run(first);
    run(second);
    // Two empty or nearly empty logs could also be equal; this makes sure the movers really met
    // the zones.
    EXPECT_GT(first.size(), 50u);
    EXPECT_EQ(first, second);
}

TEST_F(Triggers, IgnoredLayersNeverTouch) {
    auto* zone = Make("zone", {0, 0, 0}, true);
    auto* player = Make<SphereCollider>("player", {0, 0, 0});
    zone->gameObject()->SetLayer(8);
    player->gameObject()->SetLayer(9);
    Physics::IgnoreLayerCollision(8, 9);
    // Set as (8, 9) and asked as (9, 8): the order of the two layers does not matter.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 8));
    Step();
    EXPECT_TRUE(TakeLog().empty());
    player->gameObject()->SetLayer(0);
    Step();
    EXPECT_EQ(TakeLog(), (Strings{"zone enter player", "player enter zone"}));
    // Ignoring the layers of a pair that already touches ends the contact with an exit on the next
    // step, instead of leaving it open.
    Physics::IgnoreLayerCollision(8, 0);
    Step();
    EXPECT_EQ(TakeLog(), (Strings{"zone exit player", "player exit zone"}));
}

TEST_F(Triggers, CollidersOfOneObjectNeverTouchEachOther) {
    auto* zone = Make("zone", {0, 0, 0}, true);
    zone->gameObject()->AddComponent<SphereCollider>();
    Step();
    EXPECT_TRUE(TakeLog().empty());
}

TEST_F(Triggers, SolidCollidersReportCollisionsWithPointAndNormal) {
    Make("floor", {0, -0.5f, 0});
    // The floor's top is at y = 0 and the ball's bottom at 0.45 - 0.5 = -0.05, so they overlap by
    // 0.05.
    auto* ball = Make<SphereCollider>("ball", {0, 0.45f, 0});
    // A second listener on the ball beside its Recorder. It copies the whole report, as the point
    // and normal are read after the step has ended.
    struct Seen : Component, ContactListener {
        Collision last;
        void OnCollisionEnter(const Collision& c) override { last = c; }
    };
    auto* seen = ball->gameObject()->AddComponent<Seen>();
    Step();
    EXPECT_EQ(TakeLog(), (Strings{"floor hit ball", "ball hit floor"}));
    EXPECT_EQ(seen->last.collider->gameObject()->name(), "floor");
    EXPECT_NEAR(seen->last.normal.y, 1, 1e-3);  // from the floor toward the ball
    EXPECT_NEAR(seen->last.point.y, 0, 0.05);
    Step();
    EXPECT_EQ(TakeLog(), (Strings{"floor touch ball", "ball touch floor"}));
    ball->transform()->SetPosition({0, 2, 0});
    Step();
    EXPECT_EQ(TakeLog(), (Strings{"floor part ball", "ball part floor"}));
}

}  // namespace
}  // namespace eng::test
