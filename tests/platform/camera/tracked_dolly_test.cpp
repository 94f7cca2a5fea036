// Paths and dollies: positions by arc length, a path carried by its parent, the dolly tween and its
// teardown.
#include <gtest/gtest.h>

#include "camera_test_util.h"

using namespace eng;
using eng::test::Rig;

namespace {

SmoothPath* Path(std::vector<Vector3> waypoints, Transform* parent = nullptr) {
    auto* p = GameObject::Create("CMSkinMovePath", parent)->AddComponent<SmoothPath>();
    p->SetWaypoints(std::move(waypoints));
    return p;
}

TEST(SmoothPathTest, PositionsRunByArcLengthAndFollowThePathsPlacement) {
    Context ctx;
    // Unevenly spaced waypoints on a line: position 0.25 is still a quarter of the way.
    SmoothPath* p = Path({{0, 0, 0}, {1, 0, 0}, {4, 0, 0}, {10, 0, 0}});
    for (float t : {0.f, 0.25f, 0.5f, 0.9f, 1.f, 1.5f, -1.f}) {
        SCOPED_TRACE(t);
        EXPECT_NEAR(p->EvaluatePosition(t).x, 10 * std::clamp(t, 0.f, 1.f), 1e-4);
        EXPECT_NEAR(glm::distance(p->EvaluateTangent(t), Vector3(1, 0, 0)), 0, 1e-4);
    }
    // Attached to a target's parent, turned round and pushed out in front, as a showcase track is.
    GameObject* holder = GameObject::Create("Holder");
    holder->transform()->SetPosition({3, 0, 0});
    p->transform()->SetParent(holder->transform(), false);
    p->transform()->SetLocalEulerAngles({0, 180, 0});
    p->transform()->SetLocalPosition({0, 0, 9.471f});
    EXPECT_NEAR(glm::distance(p->EvaluatePosition(0.5f), Vector3(-2, 0, 9.471f)), 0, 1e-4);
    EXPECT_NEAR(glm::distance(p->EvaluateTangent(0.5f), Vector3(-1, 0, 0)), 0, 1e-4);
    holder->transform()->SetPosition({3, 0, 20});
    EXPECT_NEAR(glm::distance(p->EvaluatePosition(0.5f), Vector3(-2, 0, 29.471f)), 0, 1e-4);
    // A looped path wraps.
    SmoothPath* ring = Path({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}});
    ring->looped = true;
    EXPECT_NEAR(glm::distance(ring->EvaluatePosition(1.25f), ring->EvaluatePosition(0.25f)), 0, 1e-4);
    EXPECT_NEAR(ring->length(), 40, 3);
}

TEST(TrackedDollyTest, TheDollyPlacesItsCameraOnThePathAndTheTweenMovesIt) {
    Rig r;
    GameObject* player = GameObject::Create("Player");
    player->transform()->SetPosition({0, 0, 5});
    SmoothPath* path = Path({{-4, 1, 0}, {0, 2, 0}, {4, 1, 0}});
    VirtualCamera* c = r.Framing("CMPlayerSkin", {0, 0, 0}, 0, 40, 0);
    c->LookAt = player->transform();
    auto* dolly = c->gameObject()->AddComponent<TrackedDolly>();
    dolly->path = path;
    dolly->pathPosition = 0;
    r.Step(eng::test::kDt);
    EXPECT_NEAR(glm::distance(r.position(), Vector3(-4, 1, 0)), 0, 1e-4);
    EXPECT_NEAR(glm::dot(r.camera->transform()->forward(), glm::normalize(Vector3(4, -1, 5))), 1, 1e-5);

    DOPathPosition(dolly, 1, 1).SetEase(Ease::Linear);
    r.Step(0.5f);
    EXPECT_NEAR(dolly->pathPosition, 0.5f, 0.02f);
    EXPECT_NEAR(glm::distance(r.position(), path->EvaluatePosition(dolly->pathPosition)), 0, 1e-4);
    r.Step(0.6f);
    EXPECT_FLOAT_EQ(dolly->pathPosition, 1);
    EXPECT_NEAR(glm::distance(r.position(), Vector3(4, 1, 0)), 0, 1e-4);

    // Torn down mid-move: the tween dies with the dolly; the camera holds.
    DOPathPosition(dolly, 0, 1);
    r.Step(0.3f);
    Vector3 held = r.position();
    Destroy(c->gameObject());
    r.Step(1);
    EXPECT_EQ(r.position(), held);
    EXPECT_EQ(Tweens::PlayingCount(), 0);
    // The path gone under a dolly: its camera stays where it was.
    VirtualCamera* d = r.Framing("Other", {0, 0, 0}, 0, 40, 0);
    auto* dolly2 = d->gameObject()->AddComponent<TrackedDolly>();
    dolly2->path = path;
    dolly2->pathPosition = 0.5f;
    r.Step(eng::test::kDt);
    Vector3 onPath = r.position();
    Destroy(path->gameObject());
    r.Step(0.2f);
    EXPECT_EQ(r.position(), onPath);
}

}  // namespace
