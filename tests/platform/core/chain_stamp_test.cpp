// A pose worked out from a chain of transforms is kept while the chain's stamp holds, so every change that
// moves an object in the world must give a new stamp, and a change beside or below it must not (or nothing
// would ever be kept).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/core/core.h"

using namespace eng;

namespace {

struct StampTree {
    Context ctx;
    GameObject* root = GameObject::Create("Root");
    GameObject* parent = GameObject::Create("Parent", root->transform());
    GameObject* item = GameObject::Create("Item", parent->transform());
    GameObject* sibling = GameObject::Create("Sibling", parent->transform());
    GameObject* child = GameObject::Create("Child", item->transform());
    GameObject* elsewhere = GameObject::Create("Elsewhere");
};

TEST(ChainStamp, ChangesThatMoveTheObjectGiveANewStampOthersDoNot) {
    const struct {
        const char* what;
        std::function<void(StampTree&)> change;
        bool moves;
    } cases[] = {
        {"its local position",
         [](StampTree& t) {
             t.item->transform()->SetLocalPosition({1, 0, 0});
         },
         true},
        {"its rotation, set in the world",
         [](StampTree& t) {
             t.item->transform()->SetEulerAngles({0, 30, 0});
         },
         true},
        {"its scale",
         [](StampTree& t) {
             t.item->transform()->SetLocalScale({2, 2, 2});
         },
         true},
        {"its parent's rotation",
         [](StampTree& t) {
             t.parent->transform()->SetLocalEulerAngles({0, 0, 5});
         },
         true},
        {"the root's position",
         [](StampTree& t) {
             t.root->transform()->Translate({0, 3, 0});
         },
         true},
        {"a new parent",
         [](StampTree& t) { t.item->transform()->SetParent(t.elsewhere->transform(), false); }, true},
        {"a value set to what it was",
         [](StampTree& t) {
             t.item->transform()->SetLocalPosition({0, 0, 0});
         },
         true},
        {"its sibling",
         [](StampTree& t) {
             t.sibling->transform()->SetLocalPosition({4, 0, 0});
         },
         false},
        {"its child",
         [](StampTree& t) {
             t.child->transform()->SetLocalScale({3, 3, 3});
         },
         false},
        {"an object of another tree",
         [](StampTree& t) {
             t.elsewhere->transform()->SetLocalPosition({5, 0, 0});
         },
         false},
        {"its world placement read", [](StampTree& t) { (void)t.item->transform()->localToWorldMatrix(); },
         false},
        {"nothing", [](StampTree&) {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StampTree t;
        const Transform* item = t.item->transform();
        const uint64_t before = ChainStamp::Newest(item);
        c.change(t);
        EXPECT_EQ(ChainStamp::Newest(item) != before, c.moves);
        // The pass form, remembering the parent, agrees with the single look, before and after a sibling.
        ChainStamp pass;
        EXPECT_EQ(pass.Of(t.sibling->transform()), ChainStamp::Newest(t.sibling->transform()));
        EXPECT_EQ(pass.Of(item), ChainStamp::Newest(item));
        EXPECT_EQ(pass.OfParent(item), ChainStamp::Newest(item->parent()));
    }
}

}  // namespace
