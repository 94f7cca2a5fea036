// World placements are cached: every change to a transform or an ancestor must show in what its
// subtree reads next. Each case warms the caches of a small tree, changes it, and compares every
// object's world placement with one composed afresh from the local values.
#include <gtest/gtest.h>

#include <functional>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/core.h"

using namespace eng;

namespace {

// Translation times rotation times scale: a point is scaled first, then turned, then moved. Only
// local values are read, so a stale world cache cannot leak into the reference.
Matrix4 Local(const Transform* t) {
    return glm::translate(Matrix4(1), t->localPosition()) * glm::mat4_cast(t->localRotation()) *
           glm::scale(Matrix4(1), t->localScale());
}

// Recurses up to the root and multiplies on the way back with the ancestor on the left, so the
// leaf gives grand * parent * child * leaf.
Matrix4 ReferenceWorld(const Transform* t) {
    return t->parent() ? ReferenceWorld(t->parent()) * Local(t) : Local(t);
}

// glm stores matrices by column, so the first index is the column. The tolerance is absolute,
// which suits the small coordinates used here.
void ExpectMatrixNear(const Matrix4& a, const Matrix4& b, const char* what) {
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            EXPECT_NEAR(a[c][r], b[c][r], 1e-3f) << what << " [" << c << "][" << r << "]";
}

// Reads each kind of world value from t and compares it with one composed from local values. The
// reads also fill the caches, which is what Warm relies on.
void ExpectFresh(const Transform* t) {
    SCOPED_TRACE(t->gameObject()->Path());
    Matrix4 ref = ReferenceWorld(t);
    ExpectMatrixNear(t->localToWorldMatrix(), ref, "localToWorld");
    ExpectMatrixNear(t->worldToLocalMatrix(), glm::inverse(ref), "worldToLocal");
    // The last column of the matrix holds the world position.
    Vector3 p = t->position(), rp = Vector3(ref[3]);
    EXPECT_NEAR(glm::distance(p, rp), 0.f, 1e-3f);
    Quaternion rr = t->localRotation();
    Vector3 rs = t->localScale();
    // Walks to the root with ancestor rotations joined on the left and scales multiplied per axis.
    // The expected lossy scale is thus a plain product of local scales, not something extracted
    // from the matrix.
    for (const Transform* a = t->parent(); a; a = a->parent())
        rr = a->localRotation() * rr, rs *= a->localScale();
    // A quaternion and its negative are the same rotation, so the sign of the dot product is
    // dropped.
    EXPECT_NEAR(std::abs(glm::dot(t->rotation(), glm::normalize(rr))), 1.f, 1e-4f) << "rotation";
    EXPECT_NEAR(glm::distance(t->lossyScale(), rs), 0.f, 1e-3f) << "lossyScale";
    // The round trip needs an invertible matrix, so no case may set a local scale axis to zero.
    Vector3 probe(0.3f, -1.f, 2.f);
    EXPECT_NEAR(glm::distance(t->InverseTransformPoint(t->TransformPoint(probe)), probe), 0.f, 1e-3f);
}

// grand -> parent -> child -> leaf, and a second root `other` with a child `side`.
struct Tree {
    Transform *grand, *parent, *child, *leaf, *other, *side;
    // Create takes no context, so a Context must already exist when a Tree is built. The pointers
    // do not own the objects and end with that context.
    Tree() {
        grand = GameObject::Create("grand")->transform();
        parent = GameObject::Create("parent", grand)->transform();
        child = GameObject::Create("child", parent)->transform();
        leaf = GameObject::Create("leaf", child)->transform();
        other = GameObject::Create("other")->transform();
        side = GameObject::Create("side", other)->transform();
        // The turn of grand is about Y, so the parent's local (0, 1, 0) lands at world (1, 3, 3).
        grand->SetLocalPosition({1, 2, 3});
        grand->SetLocalEulerAngles({0, 30, 0});
        parent->SetLocalPosition({0, 1, 0});
        parent->SetLocalScale({2, 2, 2});
        child->SetLocalPosition({1, 0, 0});
        child->SetLocalEulerAngles({0, 0, 45});
        leaf->SetLocalPosition({0, 0, 1});
        other->SetLocalPosition({-5, 0, 0});
        other->SetLocalEulerAngles({90, 0, 0});
        side->SetLocalPosition({0, 3, 0});
    }
    std::vector<Transform*> all() const { return {grand, parent, child, leaf, other, side}; }
    // Serves both ends of a test: before a change it fills every cache, after it every object is
    // checked, including those the change should leave alone.
    void Warm() const {
        for (auto* t : all()) ExpectFresh(t);
    }
};

}  // namespace

TEST(TransformCache, EveryChangeReachesTheWholeSubtree) {
    struct Case {
        const char* what;
        std::function<void(Tree&)> change;
    };
    const Case cases[] = {
        {"grandparent moves",
         [](Tree& t) {
             t.grand->SetLocalPosition({4, 0, -1});
         }},
        {"grandparent turns",
         [](Tree& t) {
             t.grand->SetLocalRotation(math::Euler({10, 20, 30}));
         }},
        {"grandparent scales",
         [](Tree& t) {
             t.grand->SetLocalScale({1, 3, 0.5f});
         }},
        {"parent turns by euler angles",
         [](Tree& t) {
             t.parent->SetLocalEulerAngles({0, 90, 0});
         }},
        {"world position of the middle",
         [](Tree& t) {
             t.parent->SetPosition({7, 7, 7});
         }},
        {"world rotation of the middle",
         [](Tree& t) {
             t.child->SetRotation(math::Euler({0, 45, 0}));
         }},
        {"translate in local space",
         [](Tree& t) {
             t.parent->Translate({1, 0, 0});
         }},
        {"translate in world space",
         [](Tree& t) {
             t.child->Translate({0, 1, 0}, true);
         }},
        {"rotate in local space",
         [](Tree& t) {
             t.parent->Rotate({0, 15, 0});
         }},
        {"rotate in world space",
         [](Tree& t) {
             t.grand->Rotate({15, 0, 0}, true);
         }},
        {"look at",
         [](Tree& t) {
             t.child->LookAt({10, 0, 10});
         }},
        {"re-parent keeping world", [](Tree& t) { t.child->SetParent(t.side, true); }},
        {"re-parent keeping local", [](Tree& t) { t.child->SetParent(t.side, false); }},
        {"re-parent to the roots", [](Tree& t) { t.child->SetParent(nullptr, false); }},
        {"root joins a tree", [](Tree& t) { t.other->SetParent(t.leaf, false); }},
        {"grandparent re-parented", [](Tree& t) { t.grand->SetParent(t.side, false); }},
        {"sibling order changes", [](Tree& t) { t.side->SetAsFirstSibling(); }},
        {"several changes before a read",
         [](Tree& t) {
             // Touches the old ancestors and the new one without a read in between. The last move
             // has to reach the leaf through its new parent.
             t.leaf->SetLocalPosition({2, 2, 2});
             t.grand->SetLocalScale({2, 1, 1});
             t.leaf->SetParent(t.other, false);
             t.other->SetLocalPosition({0, 0, 9});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own context and tree, so changes do not add up from one row to the
        // next.
        Context ctx;
        Tree tree;
        // Without this first pass nothing would be cached yet, and a missed invalidation would go
        // unnoticed in the second.
        tree.Warm();
        c.change(tree);
        tree.Warm();
    }
}

TEST(TransformCache, WorldSettersReadBackWhatWasSet) {
    Context ctx;
    Tree t;
    t.Warm();
    const Vector3 at(3, -2, 8);
    const Quaternion turn = math::Euler({20, 40, 60});
    // Goes from the leaf upwards, so every later step also moves the objects set before it. Each
    // value is therefore read back at once, and Warm then checks the whole tree.
    for (Transform* x : {t.leaf, t.child, t.grand}) {
        SCOPED_TRACE(x->gameObject()->name());
        x->SetPosition(at);
        EXPECT_NEAR(glm::distance(x->position(), at), 0.f, 1e-3f);
        x->SetRotation(turn);
        EXPECT_NEAR(std::abs(glm::dot(x->rotation(), turn)), 1.f, 1e-4f);
        EXPECT_NEAR(glm::distance(x->position(), at), 0.f, 1e-3f);  // turning kept the position
        t.Warm();
    }
    // Re-parenting with the world kept keeps the lossy scale, under a scaled parent or back at the roots.
    Vector3 scale = t.leaf->lossyScale();
    // The leaf's lossy scale is 2 on each axis, inherited from parent, while other has scale 1. To
    // keep the world scale its local scale must go from 1 to 2.
    t.leaf->SetParent(t.other, true);
    EXPECT_NEAR(glm::distance(t.leaf->lossyScale(), scale), 0.f, 1e-3f);
    t.leaf->SetParent(nullptr, true);
    EXPECT_NEAR(glm::distance(t.leaf->lossyScale(), scale), 0.f, 1e-3f);
    t.Warm();
}

namespace {
// Moves objects between parents and destroys others in the middle of the frame's Update pass, and
// reads the world placements right after each change.
struct Shuffler : Component {
    Tree* tree = nullptr;
    std::vector<Vector3> seen;
    // Takes three readings of the leaf in one Update: after its old root moved, after child
    // changed parent, and after the new root turned.
    void Update() override {
        tree->grand->SetLocalPosition(tree->grand->localPosition() + Vector3(0, 1, 0));
        seen.push_back(tree->leaf->position());
        // Has to come before the Destroy below, which would otherwise take child and leaf down
        // together with their old parent.
        tree->child->SetParent(tree->side, false);
        seen.push_back(tree->leaf->position());
        Destroy(tree->parent->gameObject());
        tree->other->Rotate({0, 90, 0});
        seen.push_back(tree->leaf->position());
    }
};
// LateUpdate comes after Update in the frame, so last holds the position with all of the
// shuffler's changes in it.
struct Reader : Component {
    Transform* watched = nullptr;
    Vector3 last{};
    void LateUpdate() override { last = watched->position(); }
};
}  // namespace

TEST(TransformCache, ChangesDuringTheFrameAreSeenAtOnce) {
    Context ctx;
    Tree tree;
    tree.Warm();
    auto* shuffler = tree.other->gameObject()->AddComponent<Shuffler>();
    shuffler->tree = &tree;
    auto* reader = tree.side->gameObject()->AddComponent<Reader>();
    reader->watched = tree.leaf;
    ctx.engine().Tick(1.f / 60);
    // Stops the test on a wrong count, because the checks below index all three readings.
    ASSERT_EQ(shuffler->seen.size(), 3u);
    // After the move the leaf follows `side`, whatever became of its old parents.
    EXPECT_GT(glm::distance(shuffler->seen[0], shuffler->seen[1]), 0.1f);
    // In the space of other the leaf sits at (1, 3, 1). A 90 degree turn about Y takes it to (1,
    // 3, -1), a distance of 2.
    EXPECT_GT(glm::distance(shuffler->seen[1], shuffler->seen[2]), 0.1f);
    EXPECT_NEAR(glm::distance(reader->last, Vector3(ReferenceWorld(tree.leaf)[3])), 0.f, 1e-3f);
    // The shuffler still points to the parent freed at the end of the frame, so its Update must
    // not run again.
    shuffler->SetEnabled(false);
    EXPECT_EQ(tree.grand->childCount(), 0);  // the destroyed parent is gone at the end of the frame
    // Lists the survivors by hand: Warm would also read through tree.parent, which is no longer
    // valid.
    for (auto* t : {tree.grand, tree.child, tree.leaf, tree.other, tree.side}) ExpectFresh(t);
}
