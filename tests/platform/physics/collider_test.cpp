/*
 * Checks the world bounds that colliders compute from their shape fields and transform, and the
 * JSON text they give to tools. No frame is run: both are read straight after the objects are set
 * up, so they must reflect the current values without a physics step.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "physics_test_util.h"

namespace eng::test {
namespace {

struct Colliders : PhysicsFixture {};

TEST_F(Colliders, BoundsFollowCentreScaleAndRotation) {
    struct Case {
        const char* name;
        std::function<Collider*(Colliders&)> make;
        Vector3 centre, size;
    };
    // The quarter turn about y carries the local +x offset to world -z, so the centre goes from
    // (1,0,0) to (1,0,-1) and the x and z sizes swap. The scaled capsule is 3 * 2 = 6 long, yet
    // stays 1 thick because the scale along its axis does not widen it.
    const std::vector<Case> cases = {
        {"box turned 90 degrees about y, centre offset",
         [](Colliders& t) {
             auto* b = t.Make("b", {1, 0, 0});
             b->size = {4, 1, 2};
             b->center = {1, 0, 0};
             b->transform()->SetEulerAngles({0, 90, 0});
             return b;
         },
         {1, 0, -1},
         {2, 1, 4}},
        {"sphere under a parent scaled unevenly takes the largest scale",
         [](Colliders& t) {
             GameObject* parent = GameObject::Create("p");
             parent->transform()->SetLocalScale({1, 3, 2});
             // The default radius of 0.5 gives a diameter of 1, times the parent's largest scale,
             // 3.
             return t.Make<SphereCollider>("s", {0, 1, 0}, false, parent->transform());  // world position
         },
         {0, 1, 0},
         {3, 3, 3}},
        {"capsule along x scaled",
         [](Colliders& t) {
             auto* c = t.Make<CapsuleCollider>("c", {0, 0, 0});
             c->direction = 0;
             c->height = 3;
             c->transform()->SetLocalScale({2, 1, 1});
             return c;
         },
         {0, 0, 0},
         {6, 1, 1}},
        {"capsule shorter than its caps is a sphere",
         [](Colliders& t) {
             auto* c = t.Make<CapsuleCollider>("c", {0, 0, 0});
             // Less than the diameter of 1, so the caps alone set the size.
             c->height = 0.2f;
             return c;
         },
         {0, 0, 0},
         {1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bounds b = c.make(*this)->bounds();
        EXPECT_NEAR(glm::distance(b.center, c.centre), 0, 1e-4);
        EXPECT_NEAR(glm::distance(b.size(), c.size), 0, 1e-4);
    }
}

TEST_F(Colliders, TheToolDumpShowsShapeTriggerLayerAndWorldBounds) {
    auto* box = Make("card", {0, 2, 0}, true);
    box->size = {1, 0.1f, 1.4f};
    box->gameObject()->SetLayer(7);
    auto j = nlohmann::json::parse(box->DescribeJson());
    EXPECT_EQ(j["isTrigger"], true);
    EXPECT_EQ(j["layer"], 7);
    EXPECT_NEAR(j["size"][2].get<float>(), 1.4f, 1e-6);
    EXPECT_NEAR(j["bounds"]["center"][1].get<float>(), 2, 1e-6);
    auto* cc = GameObject::Create("Player")->AddComponent<CharacterController>();
    auto k = nlohmann::json::parse(cc->DescribeJson());
    // No Move has been made yet, so the controller has not found any ground.
    EXPECT_EQ(k["isGrounded"], false);
    EXPECT_EQ(k["radius"], 0.5);
}

}  // namespace
}  // namespace eng::test
