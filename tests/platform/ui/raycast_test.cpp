#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui_test_util.h"

using namespace eng;
using namespace eng::test;

namespace {

std::string TopAt(Context& ctx, Vector2 screen) {
    GameObject* g = ctx.Service<UIEventSystem>().Raycast(screen);
    return g ? g->name() : "-";
}

}  // namespace

// One scene, many presses: each probe names the object that must take a press there.
TEST(UIRaycast, TopmostTargetFollowsDrawOrderMasksGroupsAndFlags) {
    Context ctx;
    GameObject* canvas = CreateCanvas("Canvas", 10);
    Transform* layer0 = canvas->transform()->Find("0");
    Transform* layer5 = canvas->transform()->Find("5");

    // Built in an order unlike draw order: the top layer first.
    ImageBox("top", layer5, {0, 0}, {100, 100});
    ImageBox("bottom", layer0, {0, 0}, {300, 300});

    // Siblings: the later one is above; a child is above its parent.
    ImageBox("first", layer0, {400, 0}, {200, 200});
    Image* second = ImageBox("second", layer0, {500, 0}, {200, 200});
    ImageBox("child", second->transform(), {0, 0}, {50, 50});

    // A mask clips its children: the part of "clipped" outside "masked" is not there.
    Image* masked = ImageBox("masked", layer0, {0, 400}, {200, 200});
    masked->gameObject()->AddComponent<Mask>();
    ImageBox("clipped", masked->transform(), {100, 100}, {200, 200});
    // RectMask2D with padding.
    GameObject* scissor = Box("scissor", layer0, {400, 400}, {200, 200});
    scissor->AddComponent<RectMask2D>()->padding = {20, 20, 20, 20};
    ImageBox("scissored", scissor->transform(), {0, 0}, {200, 200});

    // Canvas groups: a group that does not block lets presses through, except to a sub-group
    // that ignores its parents.
    ImageBox("under-group", layer0, {0, 800}, {400, 200});
    GameObject* group = Box("group", layer0, {0, 800}, {400, 200});
    group->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    ImageBox("see-through", group->transform(), {0, 0}, {200, 200});
    Image* own = ImageBox("own-group", group->transform(), {200, 0}, {200, 200});
    auto* ownGroup = own->gameObject()->AddComponent<CanvasGroup>();
    ownGroup->ignoreParentGroups = true;

    // Flags: raycastTarget off, inactive, disabled: all let the press through.
    ImageBox("floor", layer0, {0, 1200}, {600, 200});
    ImageBox("no-target", layer0, {0, 1200}, {200, 200})->raycastTarget = false;
    ImageBox("inactive", layer0, {200, 1200}, {200, 200})->gameObject()->SetActive(false);
    ImageBox("disabled", layer0, {400, 1200}, {200, 200})->SetEnabled(false);
    // A popped-out (scale 0) element takes nothing; a rotated one takes presses where it now is.
    ImageBox("collapsed", layer0, {700, 1200}, {200, 200})->transform()->SetLocalScale(Vector3(0));
    Image* bar = ImageBox("bar", layer0, {800, 1500}, {200, 40});
    Rt(bar->gameObject())->SetPivot({0.5f, 0.5f});
    Rt(bar->gameObject())->SetAnchoredPosition({900, 1520});
    bar->transform()->SetLocalEulerAngles({0, 0, 90});

    struct Probe {
        Vector2 at;
        const char* expected;
    };
    const Probe probes[] = {
        {{50, 50}, "top"},         {{150, 150}, "bottom"},      {{450, 100}, "first"},
        {{520, 20}, "child"},      {{550, 100}, "second"},      {{150, 550}, "clipped"},
        {{250, 650}, "-"},         {{50, 450}, "masked"},       {{410, 410}, "-"},
        {{430, 430}, "scissored"}, {{100, 900}, "under-group"}, {{300, 900}, "own-group"},
        {{100, 1300}, "floor"},    {{300, 1300}, "floor"},      {{500, 1300}, "floor"},
        {{800, 1300}, "-"},        {{900, 1600}, "bar"},        {{980, 1520}, "-"},
        {{2000, 50}, "-"},
    };
    for (const Probe& p : probes) {
        SCOPED_TRACE(std::string(p.expected) + " at " + std::to_string(p.at.x) + "," +
                     std::to_string(p.at.y));
        EXPECT_EQ(TopAt(ctx, p.at), p.expected);
    }

    // Reordering siblings changes which one is on top.
    canvas->transform()->Find("0/first")->SetAsLastSibling();
    EXPECT_EQ(TopAt(ctx, {550, 100}), "first");
    // With its parent group blocking again, the sub-group keeps blocking and the rest blocks too.
    group->GetComponent<CanvasGroup>()->blocksRaycasts = true;
    EXPECT_EQ(TopAt(ctx, {100, 900}), "see-through");
    ownGroup->blocksRaycasts = false;
    EXPECT_EQ(TopAt(ctx, {300, 900}), "under-group");

    auto all = ctx.Service<UIEventSystem>().RaycastAll({50, 50});
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->gameObject()->name(), "top");
    EXPECT_EQ(all[1]->gameObject()->name(), "bottom");
}

TEST(UIRaycast, HigherSortingOrderCanvasIsAboveAndPointerOverUIFollowsThePointer) {
    Context ctx;
    GameObject* a = CreateCanvas("A", 1);
    GameObject* b = CreateCanvas("B", 1);
    ImageBox("inA", a->transform()->GetChild(0), {0, 0}, {200, 200});
    ImageBox("inB", b->transform()->GetChild(0), {0, 0}, {200, 200});
    EXPECT_EQ(TopAt(ctx, {100, 100}), "inB");
    a->GetComponent<Canvas>()->sortingOrder = 5;
    EXPECT_EQ(TopAt(ctx, {100, 100}), "inA");
    a->SetActive(false);
    EXPECT_EQ(TopAt(ctx, {100, 100}), "inB");

    auto& es = ctx.Service<UIEventSystem>();
    Pointer pointer{ctx};
    pointer.Move({100, 100});
    EXPECT_TRUE(es.IsPointerOverUI());
    pointer.Move({700, 700});
    EXPECT_FALSE(es.IsPointerOverUI());
    Destroy(b);
    ctx.engine().Tick(1.f / 60);
    pointer.Move({100, 100});
    EXPECT_FALSE(es.IsPointerOverUI());
}

TEST(UIRaycast, HitTestingUsesScreenPixelsOnAnyScreenSize) {
    Context ctx;
    ctx.Service<Input>().SetScreenSize(540, 960);
    GameObject* canvas = CreateCanvas("Canvas", 1);
    Image* img = ImageBox("img", canvas->transform()->GetChild(0), {100, 100}, {200, 200});
    // Canvas units are half a pixel each on this screen.
    EXPECT_TRUE(RectangleContainsScreenPoint(img->rectTransform(), {60, 60}));
    EXPECT_FALSE(RectangleContainsScreenPoint(img->rectTransform(), {160, 60}));
    ExpectNear2(ScreenCenterOf(img->rectTransform()), {100, 100});
    EXPECT_EQ(TopAt(ctx, {100, 100}), "img");
}

// A ray cast asks the graphics from the top down and stops at the first it takes: whichever graphics it
// takes, it finds the one drawn last among them, as a walk of the whole draw order would.
TEST(UIRaycast, TheTopmostTakenGraphicIsTheLastOfThemInDrawOrder) {
    Context ctx;
    GameObject* canvas = CreateCanvas("Canvas", 3);
    Transform* layer0 = canvas->transform()->Find("0");
    Transform* layer2 = canvas->transform()->Find("2");
    Image* panel = ImageBox("panel", layer0, {0, 0}, {500, 500});
    ImageBox("row", panel->transform(), {0, 0}, {100, 100});
    Image* nested = ImageBox("nested", panel->transform(), {0, 0}, {100, 100});
    ImageBox("deep", nested->transform(), {0, 0}, {50, 50});
    ImageBox("hidden", nested->transform(), {0, 0}, {50, 50})->gameObject()->SetActive(false);
    ImageBox("off", panel->transform(), {0, 0}, {50, 50})->SetEnabled(false);
    ImageBox("top", layer2, {0, 0}, {50, 50});
    ImageBox("last", layer0, {0, 0}, {50, 50});
    const Canvas* c = canvas->GetComponent<Canvas>();
    const std::vector<Graphic*> order = c->GraphicsInDrawOrder();
    ASSERT_EQ(order.size(), 6u) << "the hidden and the disabled graphics are not drawn";
    auto name = [](const Graphic* g) { return g ? g->gameObject()->name() : std::string("-"); };
    EXPECT_EQ(name(c->TopmostOf([](Graphic*) { return false; })), "-");
    for (size_t a = 0; a < order.size(); ++a)
        for (size_t b = a; b < order.size(); ++b) {
            int asked = 0;
            const Graphic* found = c->TopmostOf([&](Graphic* g) {
                ++asked;
                return g == order[a] || g == order[b];
            });
            EXPECT_EQ(name(found), name(order[b]))
                << "taking " << name(order[a]) << " and " << name(order[b]);
            EXPECT_EQ(asked, static_cast<int>(order.size() - b)) << "asks from the top down and stops";
        }
}
