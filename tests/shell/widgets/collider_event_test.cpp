/*
 * Checks how ColliderEvent passes physics contacts on to handlers that belong to other game
 * objects. A player sphere is moved in and out of a box by hand, and one fixed step at a time
 * turns the new position into enter, stay and exit reports. The handlers write to a shared list,
 * so order and absence are both visible. Much of the attention goes to lists that change during a
 * report: handlers removed or added, owners destroyed, and the volume itself destroyed.
 */
#include "shell/widgets/collider_event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace eng;

namespace cr {
namespace {

// A trigger volume with a ColliderEvent, a "Player" sphere that walks into it, and owners of handlers.
struct Volume : ::testing::Test {
    Context ctx;
    std::vector<std::string> heard;
    ColliderEvent* events = nullptr;
    BoxCollider* zone = nullptr;
    GameObject* player = nullptr;
    // These initialisers run in declaration order, so ctx must stay above them for the context to
    // exist when the owners are created.
    GameObject* ownerA = GameObject::Create("A");
    GameObject* ownerB = GameObject::Create("B");

    void SetUp() override {
        GameObject* g = GameObject::Create("zone");
        zone = g->AddComponent<BoxCollider>();
        zone->isTrigger = true;
        events = g->AddComponent<ColliderEvent>();
        player = GameObject::Create("player");
        player->SetTag("Player");
        // Starts well outside the box, so the first contact comes with the move in Enter().
        player->transform()->SetPosition({0, 0, -5});
        player->AddComponent<SphereCollider>();
    }
    // Ticks by exactly one fixed step, so that one call stands for one physics step and the tests
    // can count stay reports.
    void Step() { ctx.engine().Tick(GameTime::kFixedDeltaTime); }
    void Enter() {
        player->transform()->SetPosition({0, 0, 0});
        Step();
    }
    std::function<void(Collider*)> Note(const std::string& what) {
        // Copies the text into the handler, because the reference is no longer valid once Note has
        // returned. A note of "B enter" is heard as "B enter Player".
        return [this, what](Collider* other) { heard.push_back(what + " " + other->gameObject()->tag()); };
    }
};

TEST_F(Volume, WithoutHandlersContactsAreIgnored) {
    Enter();
    Step();
    player->SetActive(false);
    EXPECT_TRUE(events->onTriggerEnter.empty());
    EXPECT_TRUE(heard.empty());
}

TEST_F(Volume, EnterStayExitReachEveryOwnerInAttachOrder) {
    events->AddTriggerEnter(ownerB, Note("B enter"));
    // Adding to the list directly and through AddTriggerEnter lead to the same place. B is heard
    // first because it was attached first, although A was created first.
    events->onTriggerEnter.Add(ownerA, Note("A enter"));
    events->AddTriggerStay(ownerA, Note("A stay"));
    events->AddTriggerExit(ownerA, Note("A exit"));
    Enter();
    Step();
    player->SetActive(false);  // leaving by deactivation is an exit too
    EXPECT_EQ(heard, (std::vector<std::string>{"B enter Player", "A enter Player", "A stay Player",
                                               "A exit Player"}));
}

TEST_F(Volume, RemovedHandlersAndHandlersOfDestroyedOwnersNeverRun) {
    int idB = events->AddTriggerEnter(ownerB, Note("B"));
    events->AddTriggerEnter(ownerA, Note("A"));
    events->Remove(idB);
    events->Remove(idB);  // twice is harmless
    events->Remove(12345);
    GameObject* gone = GameObject::Create("gone");
    events->AddTriggerEnter(gone, Note("gone"));
    Destroy(gone);  // its handler is dead from now on, before the end of the frame
    // Just A's handler is left: B's was removed by id, and the one owned by the destroyed object
    // no longer counts.
    EXPECT_EQ(events->onTriggerEnter.size(), 1u);
    // 0 means that nothing was attached, here for a null owner and below for a destroyed one.
    EXPECT_EQ(events->AddTriggerEnter(nullptr, Note("nobody")), 0);
    EXPECT_EQ(events->AddTriggerEnter(gone, Note("dead")), 0);
    Enter();
    EXPECT_EQ(heard, (std::vector<std::string>{"A Player"}));
}

TEST_F(Volume, HandlersChangingTheListDuringAReport) {
    int second = 0;
    // The first handler runs in both rounds and so passes this to Destroy twice, the second time
    // after B is gone; a Ref can be asked for an object that no longer exists, a raw pointer
    // cannot.
    Ref<GameObject> b = ownerB;
    events->AddTriggerEnter(ownerA, [&](Collider*) {
        // Reads second through the reference when the contact happens, after the id has been
        // assigned below.
        heard.push_back("first");
        events->Remove(second);  // a later one: skipped now
        events->AddTriggerEnter(ownerA, [&](Collider*) { heard.push_back("late"); });  // runs next time
        Destroy(b);  // its handler must not run either
    });
    second = events->AddTriggerEnter(ownerA, [&](Collider*) { heard.push_back("second"); });
    events->AddTriggerEnter(ownerB, [&](Collider*) { heard.push_back("B"); });
    int self = 0;
    self = events->AddTriggerEnter(ownerA, [&](Collider*) {
        heard.push_back("self");
        events->Remove(self);  // removing itself while running is safe
    });
    Enter();
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "self"}));
    heard.clear();
    // Leaves the box for one step, so that the next Enter() is a new contact and not a stay.
    player->transform()->SetPosition({0, 0, -5});
    Step();
    Enter();
    // The second round runs the "late" handler added in the first one and adds another, which
    // again has to wait. "self" is gone because it removed itself.
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "late"}));
}

TEST_F(Volume, AHandlerDestroyingTheVolumeStopsTheRest) {
    events->AddTriggerEnter(ownerA, [&](Collider*) {
        heard.push_back("A");
        Destroy(events->gameObject());
    });
    events->AddTriggerEnter(ownerB, Note("B"));
    events->AddTriggerExit(ownerB, Note("B exit"));
    // After this step events and zone belong to a destroyed object and must not be used. The two
    // further steps show that neither a later handler nor an exit is reported.
    Enter();
    Step();
    Step();
    EXPECT_EQ(heard, (std::vector<std::string>{"A"}));
}

TEST_F(Volume, CollisionHandlersGetTheRecord) {
    // With a solid box the contact is reported through the collision lists, whose handlers get a
    // Collision record instead of the other collider.
    zone->isTrigger = false;
    std::vector<Vector3> normals;
    events->AddCollisionEnter(ownerA, [&](const Collision& c) {
        heard.push_back("hit " + c.collider->gameObject()->tag());
        normals.push_back(c.normal);
    });
    int stays = 0;
    events->AddCollisionStay(ownerA, [&](const Collision&) { ++stays; });
    events->AddCollisionExit(ownerA, [&](const Collision&) { heard.push_back("part"); });
    player->transform()->SetPosition({0, 0, -0.9f});
    Step();
    Step();
    Step();
    player->transform()->SetPosition({0, 0, -5});
    Step();
    EXPECT_EQ(heard, (std::vector<std::string>{"hit Player", "part"}));
    // Three steps in contact make one enter and two stays; the step after the player has moved
    // away brings the exit.
    EXPECT_EQ(stays, 2);
    ASSERT_EQ(normals.size(), 1u);
    EXPECT_NEAR(normals[0].z, 1, 1e-3);  // from the player toward the box
}

}  // namespace
}  // namespace cr
