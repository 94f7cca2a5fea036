/*
 * Checks ray and overlap queries against a small row of colliders along +z, and against a camera
 * that turns canvas points into rays. The scene is built once per test, and once more for each
 * case of the table test, which alters it before casting. No frame is ticked anywhere, so every
 * query has to see transforms, flags and destruction as they are at the moment of the call. Layer
 * masks are bit sets: bit n admits layer n.
 */
#include <gtest/gtest.h>

#include "physics_test_util.h"
#include "platform/render/camera.h"

namespace eng::test {
namespace {

// Kept apart from the gtest fixture because ::testing::Test is abstract, whereas the table test
// needs to construct scenes of its own as local variables.
struct RayScene : PhysicsScene {
    BoxCollider* box = nullptr;
    SphereCollider* sphere = nullptr;
    CapsuleCollider* capsule = nullptr;
    const Ray forward{{0, 0, 0}, {0, 0, 1}};

    RayScene() {
        // Created out of distance order, so that "nearest first" is not creation order.
        capsule = Make<CapsuleCollider>("capsule", {0, 0, 15});
        capsule->direction = 0;  // lying across the ray: its round side faces it at radius 0.5
        sphere = Make<SphereCollider>("sphere", {0, 0, 10});
        box = Make("box", {0, 0, 5});
        // A layer of its own lets a mask pick out or leave out the sphere alone.
        sphere->gameObject()->SetLayer(3);
    }
    // Keeps the order of the hits, so comparing the result also checks the sorting.
    std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
        std::vector<std::string> out;
        for (auto& h : hits) out.push_back(h.collider->gameObject()->name());
        return out;
    }
};

struct Raycasts : ::testing::Test, RayScene {};

TEST_F(Raycasts, AllHitsComeNearestFirstWithPointNormalAndDistance) {
    auto hits = Physics::RaycastAll(forward, 100, Physics::AllLayers);
    ASSERT_EQ(Names(hits), (std::vector<std::string>{"box", "sphere", "capsule"}));
    // Each centre lies 0.5 behind the surface the ray meets: 5 - 0.5 = 4.5 for the box, and
    // likewise for the others. The ray starts at the origin along +z, so distance and point.z are
    // equal.
    const float expected[] = {4.5f, 9.5f, 14.5f};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(hits[i].distance, expected[i], 1e-3);
        EXPECT_NEAR(hits[i].point.z, expected[i], 1e-3);
        EXPECT_NEAR(hits[i].normal.z, -1, 1e-3);
    }
    RaycastHit hit;
    // The single-hit query must agree with the first entry of the full list.
    ASSERT_TRUE(Physics::Raycast(forward, 100, Physics::AllLayers, &hit));
    EXPECT_EQ(hit.collider, box);
}

TEST_F(Raycasts, MaskDistanceTriggersAndLifeDecideWhatIsHit) {
    struct Case {
        const char* name;
        // Null leaves the scene as built.
        std::function<void(RayScene&)> change;
        float maxDistance;
        int mask;
        QueryTriggerInteraction triggers;
        const char* first;  // nullptr: no hit
    };
    // The short ray ends at 4.4, just before the box face at 4.5. Moving the box to z = 12 puts
    // its face at 11.5, behind the sphere's 9.5, so the sphere becomes the first hit.
    const std::vector<Case> cases = {
        {"only the sphere's layer", nullptr, 100, 1 << 3, QueryTriggerInteraction::Collide, "sphere"},
        {"all but the sphere's layer", nullptr, 100, ~(1 << 3), QueryTriggerInteraction::Collide, "box"},
        {"short ray", nullptr, 4.4f, Physics::AllLayers, QueryTriggerInteraction::Collide, nullptr},
        {"trigger box, triggers hit", [](RayScene& t) { t.box->isTrigger = true; }, 100, Physics::AllLayers,
         QueryTriggerInteraction::Collide, "box"},
        {"trigger box, triggers ignored", [](RayScene& t) { t.box->isTrigger = true; }, 100,
         Physics::AllLayers, QueryTriggerInteraction::Ignore, "sphere"},
        {"box disabled", [](RayScene& t) { t.box->SetEnabled(false); }, 100, Physics::AllLayers,
         QueryTriggerInteraction::Collide, "sphere"},
        {"box destroyed this frame", [](RayScene& t) { Destroy(t.box->gameObject()); }, 100,
         Physics::AllLayers, QueryTriggerInteraction::Collide, "sphere"},
        {"box moved since the last step",
         [](RayScene& t) {
             t.box->transform()->SetPosition({0, 0, 12});
         },
         100, Physics::AllLayers, QueryTriggerInteraction::Collide, "sphere"},
        {"sphere moved in front",
         [](RayScene& t) {
             t.sphere->transform()->SetPosition({0, 0, 2});
         },
         100, Physics::AllLayers, QueryTriggerInteraction::Collide, "sphere"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh scene keeps one case's change from reaching the next. The fixture's own scene is
        // alive as well, and the Physics calls take no context, so the expected results depend on
        // them answering from the scene built last.
        RayScene t;
        if (c.change) c.change(t);
        RaycastHit hit;
        bool any = Physics::Raycast(t.forward, c.maxDistance, c.mask, &hit, c.triggers);
        ASSERT_EQ(any, c.first != nullptr);
        // The hit is read only after a successful cast; in the short ray case there is no collider
        // to name.
        if (any) {
            EXPECT_EQ(hit.collider->gameObject()->name(), c.first);
        }
    }
}

TEST_F(Raycasts, ARayFromInsideAColliderDoesNotHitIt) {
    auto hits = Physics::RaycastAll({{0, 0, 5}, {0, 0, 1}}, 100, Physics::AllLayers);
    EXPECT_EQ(Names(hits), (std::vector<std::string>{"sphere", "capsule"}));
    // A zero direction yields no hits rather than an error.
    EXPECT_TRUE(Physics::RaycastAll({{0, 0, 0}, {0, 0, 0}}, 100, Physics::AllLayers).empty());
}

TEST_F(Raycasts, ThroughTheCameraAtACanvasPointOntoTheObjectShownThere) {
    GameObject* camObject = GameObject::Create("Main Camera");
    auto* cam = camObject->AddComponent<Camera>();
    camObject->transform()->SetPosition({0, 12, -8});
    camObject->transform()->LookAt({0, 0, 6});
    // A card lying on a drag plane, seen off-centre.
    auto* plane = Make("plane", {0, 0, 6});
    // Half of the 0.02 thickness puts the top face at y = 0.01, the height expected of the drag
    // plane hit below.
    plane->size = {20, 0.02f, 20};
    plane->gameObject()->SetLayer(6);
    auto* card = Make("card", {2.5f, 0.3f, 8});
    card->size = {1, 0.1f, 1.4f};
    // The cast below passes no trigger option and still has to hit the card, so by default
    // triggers count.
    card->isTrigger = true;
    card->gameObject()->SetLayer(7);

    Vector3 screen = cam->WorldToScreenPoint(card->transform()->position(), {1080, 1920});
    // The conversion to Vector2 drops the depth; only the canvas position shapes the ray.
    Ray ray = cam->ScreenPointToRay(Vector2(screen));
    EXPECT_NEAR(glm::length(ray.direction), 1, 1e-5);
    RaycastHit hit;
    // The card and the plane both lie under the pointer, so the mask decides which one answers.
    // The ray aims at the card's centre, y = 0.3, but meets the top face first, at 0.3 + 0.05 =
    // 0.35.
    ASSERT_TRUE(Physics::Raycast(ray, 100, 1 << 7, &hit));
    EXPECT_EQ(hit.collider, card);
    EXPECT_NEAR(hit.point.y, 0.35f, 1e-2);  // on the card's top face
    // The drag plane layer alone gives the point under the pointer on the plane.
    ASSERT_TRUE(Physics::Raycast(ray, 100, 1 << 6, &hit));
    EXPECT_EQ(hit.collider, plane);
    EXPECT_NEAR(hit.point.y, 0.01f, 1e-2);
    // Two canvas points away the pointer misses the card; the window's pixels give the same ray.
    EXPECT_FALSE(
        Physics::Raycast(cam->ScreenPointToRay(Vector2(screen) + Vector2(200, 0)), 100, 1 << 7, &hit));
    // Halving both the point and the screen size keeps the same relative position. Calls without a
    // size work in the 1080 by 1920 canvas.
    Ray pixels = cam->ScreenPointToRay(Vector2(screen) * 0.5f, {540, 960});
    EXPECT_NEAR(glm::distance(pixels.direction, ray.direction), 0, 1e-5);
    // The centre of the canvas looks straight ahead.
    Ray centre = cam->ScreenPointToRay(Vector2(540, 960));
    EXPECT_NEAR(glm::distance(centre.direction, camObject->transform()->forward()), 0, 1e-5);
}

TEST_F(Raycasts, OverlapSphereListsTouchingCollidersInCreationOrder) {
    // The sphere spans z = 4.5 to 10.5. The nearest surfaces of the box (5.5) and the sphere
    // collider (9.5) are both 2 away, so radius 3 touches them and radius 1.5 touches neither; the
    // capsule starts at 14.5, out of reach.
    auto near = Physics::OverlapSphere({0, 0, 7.5f}, 3, Physics::AllLayers);
    ASSERT_EQ(near.size(), 2u);
    EXPECT_EQ(near[0], sphere);  // created before the box
    EXPECT_EQ(near[1], box);
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 7.5f}, 3, ~(1 << 3)), (std::vector<Collider*>{box}));
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 7.5f}, 1.5f, Physics::AllLayers).empty());
}

}  // namespace
}  // namespace eng::test
