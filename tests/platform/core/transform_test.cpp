/*
 * Checks transform arithmetic against values worked out by hand, and the rules of the hierarchy:
 * path lookup, sibling order, refused cycles and inherited inactivity. Changes are read back at
 * once, with no frame run in between.
 */
#include <gtest/gtest.h>

#include "platform/core/core.h"

using namespace eng;

// Compares axis by axis so that a failure names the one that is off. Angles are in degrees and
// carry more rounding, so those callers pass a wider eps.
static void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(Transform, WorldPlacementComposesParentPositionRotationAndScale) {
    Context ctx;
    auto* p = GameObject::Create("p")->transform();
    p->SetLocalPosition({10, 0, 0});
    p->SetLocalEulerAngles({0, 90, 0});
    p->SetLocalScale({2, 2, 2});
    auto* c = GameObject::Create("c", p)->transform();
    c->SetLocalPosition({0, 0, 1});
    // +Z rotated 90 degrees about Y points along +X; scaled by 2.
    ExpectNear(c->position(), {12, 0, 0});
    ExpectNear(c->lossyScale(), {2, 2, 2});
    // The offset from p is (0, 4, 0). The turn about Y leaves it alone and the scale of 2 halves
    // it to (0, 2, 0).
    c->SetPosition({10, 4, 0});
    ExpectNear(c->localPosition(), {0, 2, 0});
    ExpectNear(c->InverseTransformPoint(c->position()), {0, 0, 0});
}

TEST(Transform, ReparentKeepsWorldPlacementOrLocalValues) {
    Context ctx;
    auto* a = GameObject::Create("a")->transform();
    a->SetLocalPosition({5, 0, 0});
    a->SetLocalScale({2, 2, 2});
    a->SetLocalEulerAngles({0, 0, 90});
    auto* c = GameObject::Create("c")->transform();
    c->SetLocalPosition({1, 1, 1});

    // To stay at (1, 1, 1) the local position becomes (0.5, 2, 0.5): the offset (-4, 1, 1) turned
    // back by 90 degrees about Z and halved.
    c->SetParent(a, true);
    ExpectNear(c->position(), {1, 1, 1});
    ExpectNear(c->lossyScale(), {1, 1, 1});
    ExpectNear(c->eulerAngles(), {0, 0, 0}, 1e-3f);

    c->SetParent(nullptr, true);
    c->SetLocalPosition({1, 0, 0});
    c->SetParent(a, false);
    ExpectNear(c->localPosition(), {1, 0, 0});
    // The local (1, 0, 0) is scaled to (2, 0, 0), turned to (0, 2, 0) and moved by (5, 0, 0).
    ExpectNear(c->position(), {5, 2, 0});
}

TEST(Transform, EulerAnglesRoundTrip) {
    for (Vector3 e : {Vector3(0, 0, 0), Vector3(30, 45, 60), Vector3(0, 270, 0), Vector3(350, 10, 180)}) {
        Vector3 back = math::EulerAngles(math::Euler(e));
        // Different angle triples can describe one rotation, so the round trip is compared as
        // quaternions.
        Quaternion a = math::Euler(e), b = math::Euler(back);
        EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.f, 1e-4f) << e.x << "," << e.y << "," << e.z;
    }
    ExpectNear(math::EulerAngles(math::Euler({30, 45, 60})), {30, 45, 60}, 1e-2f);
}

TEST(Transform, FindByPathSiblingOrderAndCycleGuard) {
    Context ctx;
    auto* root = GameObject::Create("Canvas")->transform();
    for (const char* n : {"0", "1", "2"}) GameObject::Create(n, root);
    auto* panel = GameObject::Create("LoadingPanel", root->GetChild(2));
    panel->SetActive(false);
    EXPECT_EQ(root->Find("2/LoadingPanel"), panel->transform());    // inactive objects are found by path
    EXPECT_EQ(GameObject::Find("Canvas/2/LoadingPanel"), nullptr);  // global lookup sees active only
    EXPECT_EQ(root->Find("2/Missing"), nullptr);

    root->GetChild(2)->SetAsFirstSibling();
    EXPECT_EQ(root->GetChild(0)->gameObject()->name(), "2");
    EXPECT_EQ(root->GetChild(1)->gameObject()->name(), "0");
    // An index past the end means last place: the order 2, 0, 1 becomes 0, 1, 2.
    root->GetChild(0)->SetSiblingIndex(5);
    EXPECT_EQ(root->GetChild(2)->gameObject()->name(), "2");
    EXPECT_EQ(panel->Path(), "Canvas/2/LoadingPanel");

    root->SetParent(panel->transform());  // would make a cycle: refused and logged
    EXPECT_EQ(root->parent(), nullptr);
    EXPECT_TRUE(ctx.log().Contains("descendant"));
}

TEST(Transform, ReparentUnderInactiveParentDeactivates) {
    Context ctx;
    auto* hidden = GameObject::Create("hidden");
    hidden->SetActive(false);
    auto* g = GameObject::Create("g");
    g->transform()->SetParent(hidden->transform(), false);
    // The object's own flag stays set. Only the inherited state changes, and that alone counts as
    // a deactivation.
    EXPECT_TRUE(g->activeSelf());
    EXPECT_FALSE(g->activeInHierarchy());
    EXPECT_GT(g->deactivationCount(), 0u);
}
