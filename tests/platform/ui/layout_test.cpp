/*
 * Checks how rectangles are placed from anchors, pivots, size deltas and offsets, and how a canvas
 * scales them to the screen. Each test creates a Context before any object, sets one side of the
 * layout (anchors, offsets, local position or parent) and reads another side back, mostly as world
 * corners. Corner 0 is the lower-left and corner 2 the upper-right throughout. At the reference
 * size of 1080 by 1920 the canvas scale is 1, so canvas units and screen pixels are the same
 * numbers there.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "ui_test_util.h"

using namespace eng;
using namespace eng::test;

namespace {
// Drops z so that a world corner can be compared with a 2D expectation.
Vector2 Xy(Vector3 v) {
    return {v.x, v.y};
}
}  // namespace

// Crosses the child layouts with the parents. Expected corners are relative to the parent's
// lower-left corner, so one table serves each parent, and only that corner and the scale enter the
// comparison.
TEST(RectTransformLayout, AnchorsPivotsAndStretchPlaceTheRectangleInAnyParent) {
    struct Case {
        const char* what;
        Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
        // Expected corners relative to the parent's lower-left corner, in the parent's units.
        Vector2 lowerLeft, upperRight;
    };
    // Centre row: the anchor is at (200, 100) in the 400 by 200 parent, the pivot lands at (210,
    // 120), and half of 100 by 50 on each side gives (160, 95) to (260, 145). With anchors apart,
    // the size is the anchor span plus sizeDelta, and the position counts from the point the pivot
    // picks between the anchors. The top bar hangs from (200, 200) - (0, 10), so it covers (0,
    // 130) to (400, 190).
    const Case cases[] = {
        {"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {10, 20}, {160, 95}, {260, 145}},
        {"lower-left corner", {0, 0}, {0, 0}, {0, 0}, {100, 50}, {10, 20}, {10, 20}, {110, 70}},
        {"upper-right corner", {1, 1}, {1, 1}, {1, 1}, {100, 50}, {-10, -20}, {290, 130}, {390, 180}},
        {"stretch with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -40}, {0, 0}, {10, 20}, {390, 180}},
        {"stretch, pivot top-left", {0, 0}, {1, 1}, {0, 1}, {-20, -40}, {10, -20}, {10, 20}, {390, 180}},
        {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 60}, {0, -10}, {0, 130}, {400, 190}},
    };
    struct Parent {
        Vector2 pivot;
        Vector3 position;
        float scale;
    };
    // The later parents add an off-centre pivot, a shifted position and a scale other than 1. The
    // last one has its lower-left corner at x = -30 - 400 * 0.5 = -230 and y = 70 - 0.25 * 200 *
    // 0.5 = 45.
    const Parent parents[] = {
        {{0.5f, 0.5f}, {0, 0, 0}, 1}, {{0, 0}, {1000, 500, 0}, 2}, {{1, 0.25f}, {-30, 70, 0}, 0.5f}};
    for (const Parent& pp : parents)
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            Context ctx;
            auto* parent = Rt(GameObject::Create<RectTransform>("parent"));
            parent->SetSizeDelta({400, 200});
            parent->SetPivot(pp.pivot);
            parent->SetLocalPosition(pp.position);
            parent->SetLocalScale(Vector3(pp.scale));
            auto* rt = Rt(GameObject::Create<RectTransform>("child", parent));
            rt->SetAnchors(c.anchorMin, c.anchorMax);
            rt->SetPivot(c.pivot);
            rt->SetSizeDelta(c.sizeDelta);
            rt->SetAnchoredPosition(c.anchoredPosition);

            // This corner already includes the parent's pivot, position and scale. Under the
            // parent at (1000, 500) with scale 2, the centre row's (160, 95) becomes (1320, 690).
            Vector2 parentLowerLeft = Xy(parent->GetWorldCorners()[0]);
            auto corners = rt->GetWorldCorners();
            ExpectNear2(Xy(corners[0]), parentLowerLeft + c.lowerLeft * pp.scale);
            ExpectNear2(Xy(corners[2]), parentLowerLeft + c.upperRight * pp.scale);
            // The rect is in the child's own units, so the parent's scale must not show in its
            // size.
            ExpectNear2(rt->rect().size(), c.upperRight - c.lowerLeft);
            ExpectNear2(rt->anchoredPosition(), c.anchoredPosition);
            // Offsets are the corners relative to their anchors.
            Rect pr = parent->rect();
            // For the centre row this is (160, 95) - (200, 100) = (-40, -5), in parent units and
            // so without the scale.
            ExpectNear2(rt->offsetMin(), c.lowerLeft - pr.size() * c.anchorMin);
            ExpectNear2(rt->offsetMax(), c.upperRight - pr.size() * c.anchorMax);
        }
}

// One RectTransform goes through the cases in turn, so each case starts by setting the anchors,
// directly or through a helper, and does not depend on the case before it.
TEST(RectTransformLayout, OffsetsSizeAndEdgeHelpersAgree) {
    Context ctx;
    GameObject* canvas = CreateCanvas("Canvas", 1);
    Transform* layer = canvas->transform()->GetChild(0);
    auto* rt = Rt(GameObject::Create<RectTransform>("r", layer));
    struct Case {
        const char* what;
        void (*apply)(RectTransform*);
        Rect worldRect;  // expected, in screen pixels (the screen is the reference size)
    };
    const Case cases[] = {
        {"stretch with margins",
         [](RectTransform* r) {
             // The arguments are the lower-left and upper-right offsets: 1080 - 10 - 30 = 1040
             // wide, 1920 - 20 - 40 = 1860 high.
             r->StretchToParent({10, 20}, {-30, -40});
         },
         {10, 20, 1040, 1860}},
        {"offsets set one by one",
         [](RectTransform* r) {
             r->SetAnchors({0, 0}, {1, 1});
             r->SetOffsetMin({100, 200});
             r->SetOffsetMax({-100, -300});
         },
         {100, 200, 880, 1420}},
        {"width kept whatever the anchors",
         [](RectTransform* r) {
             r->StretchToParent();
             // The anchors stay stretched, so the size delta has to become 500 - 1080 = -580. The
             // rectangle shrinks about its middle, which puts the left edge at 540 - 250 = 290.
             r->SetSizeWithCurrentAnchors(RectAxis::Horizontal, 500);
         },
         {290, 0, 500, 1920}},
        {"inset from the top edge",
         [](RectTransform* r) {
             r->StretchToParent();
             // The upper side is at 1920 - 50 = 1870 and the lower one 200 below it, at 1670. The
             // width stays stretched.
             r->SetInsetAndSizeFromParentEdge(RectEdge::Top, 50, 200);
         },
         {0, 1670, 1080, 200}},
        {"inset from the left edge",
         [](RectTransform* r) {
             r->SetAnchoredBox({0.5f, 0.5f}, {0, 0}, {100, 100});
             // Only the horizontal axis changes: the box keeps the lower side it had when centred,
             // 960 - 50 = 910.
             r->SetInsetAndSizeFromParentEdge(RectEdge::Left, 30, 300);
         },
         {30, 910, 300, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.apply(rt);
        auto corners = rt->GetWorldCorners();
        ExpectNear2(Xy(corners[0]), c.worldRect.min());
        ExpectNear2(Xy(corners[2]), c.worldRect.max());
    }
    // Setting one offset must leave the other alone, so both are read back only after both are
    // set.
    rt->StretchToParent();
    rt->SetOffsetMin({12, 34});
    rt->SetOffsetMax({-56, -78});
    ExpectNear2(rt->offsetMin(), {12, 34});
    ExpectNear2(rt->offsetMax(), {-56, -78});
}

// The screen change has to pass through canvas, layer and panel to reach the badge, with nothing
// set on them again.
TEST(RectTransformLayout, ChildrenKeepTheirAnchoredPositionWhenTheScreenChanges) {
    Context ctx;
    auto& input = ctx.Service<Input>();
    GameObject* canvas = CreateCanvas("Canvas", 10);
    ASSERT_EQ(canvas->transform()->childCount(), 10);
    // Layers are named after their index, which is what lets tests look them up with Find("3").
    EXPECT_EQ(canvas->transform()->GetChild(9)->gameObject()->name(), "9");
    auto* panel = Rt(GameObject::Create<RectTransform>("Panel", canvas->transform()->Find("3")));
    panel->StretchToParent({40, 40}, {-40, -40});
    auto* badge = Rt(GameObject::Create<RectTransform>("Badge", panel));
    badge->SetAnchors({1, 1}, {1, 1});
    badge->SetPivot({1, 1});
    badge->SetSizeDelta({100, 100});
    badge->SetAnchoredPosition({-10, -10});
    // 1080 - 40 - 10 and 1920 - 40 - 10. The badge's pivot is its own upper-right corner, so its
    // size does not enter.
    ExpectNear2(Xy(badge->GetWorldCorners()[2]), {1030, 1870});

    struct Screen {
        int w, h;
        float scale;
    };
    // The scale is the square root of the width ratio times the height ratio, here sqrt(1 *
    // 1.125), about 1.061. For 720 by 1280 both ratios are 2/3, and so is the scale.
    const float tall = std::sqrt(2160.f / 1920.f);
    // The reference size comes last, so anything left over from the earlier sizes would show.
    for (Screen s : {Screen{720, 1280, 2.f / 3}, Screen{1080, 2160, tall}, Screen{1080, 1920, 1}}) {
        // Packs both sizes into one number for the failure message: 720 by 1280 shows as 7201280.
        SCOPED_TRACE(s.w * 10000 + s.h);
        input.SetScreenSize(s.w, s.h);
        ctx.engine().Tick(1.f / 60);
        auto* c = canvas->GetComponent<Canvas>();
        EXPECT_NEAR(c->scaleFactor(), s.scale, 1e-4f);
        ExpectNear2(c->size(), Vector2(s.w, s.h) / s.scale, 1e-2f);
        // 40 + 10 canvas units in from the upper-right screen corner, whatever the screen.
        ExpectNear2(Xy(badge->GetWorldCorners()[2]), Vector2(s.w, s.h) - Vector2(50 * s.scale), 1e-2f);
        ExpectNear2(badge->anchoredPosition(), {-10, -10});
        // The panel's margins take 40 units on each side: 1000 of 1080 on the small screen, about
        // 938 of 1018 on the tall one.
        EXPECT_NEAR(panel->rect().width, c->size().x - 80, 1e-2f);
    }
}

TEST(RectTransformLayout, LocalPositionAndAnchoredPositionStayOneValue) {
    Context ctx;
    GameObject* canvas = CreateCanvas("Canvas", 1);
    auto* rt = Rt(Box("b", canvas->transform()->GetChild(0), {100, 200}, {50, 50}));
    // The layer's pivot is its centre; the box's anchor is the layer's lower-left corner.
    Vector3 lp = rt->localPosition();
    // The same point seen from the layer's centre: 100 - 540 = -440 and 200 - 960 = -760.
    ExpectNear2({lp.x, lp.y}, {-440, -760});
    // A tween moving the local position moves the anchored position with it.
    rt->SetLocalPosition({0, 0, 0});
    ExpectNear2(rt->anchoredPosition(), {540, 960});
    ExpectNear2(ScreenCenterOf(rt), {565, 985});
    // Scaling (a pop-in tween) scales about the pivot, here the lower-left corner.
    rt->SetLocalScale(Vector3(2));
    // The pivot stays at (540, 960) and the 50 by 50 box doubles, so the far corner is at (640,
    // 1060). The rect itself stays unscaled.
    ExpectNear2(Xy(rt->GetWorldCorners()[2]), {640, 1060});
    ExpectNear2(rt->rect().size(), {50, 50});
}

// The flag given to SetParent picks what survives the move: true keeps the world placement and
// works out a new anchored position, false keeps the anchored position and lets the world
// placement follow the new parent.
TEST(RectTransformLayout, ReparentKeepsWorldPlacementOrAnchoredPosition) {
    Context ctx;
    GameObject* canvas = CreateCanvas("Canvas", 1);
    Transform* layer = canvas->transform()->GetChild(0);
    auto* container = Rt(Box("container", layer, {100, 100}, {500, 500}));
    auto* item = Rt(Box("item", layer, {20, 30}, {50, 50}));

    item->SetParent(container, true);
    ExpectNear2(Xy(item->GetWorldCorners()[0]), {20, 30});
    // (20, 30) minus the container's corner at (100, 100).
    ExpectNear2(item->anchoredPosition(), {-80, -70});

    item->SetParent(layer, false);
    ExpectNear2(item->anchoredPosition(), {-80, -70});
    ExpectNear2(Xy(item->GetWorldCorners()[0]), {-80, -70});

    item->SetParent(container, false);
    // The anchored position is still (-80, -70), so the container's corner is added back: -80 +
    // 100 = 20 and -70 + 100 = 30.
    ExpectNear2(Xy(item->GetWorldCorners()[0]), {20, 30});

    // A stretched child of a template built on its own follows when the template is placed.
    auto* panel = Rt(GameObject::Create<RectTransform>("panel"));
    panel->StretchToParent();
    auto* title = Rt(GameObject::Create<RectTransform>("title", panel));
    title->SetAnchors({0, 1}, {1, 1});
    title->SetPivot({0.5f, 1});
    title->SetSizeDelta({0, 100});
    title->SetAnchoredPosition({0, -20});
    // With false the panel keeps its zero margins and takes the layer's 1080 by 1920. The title's
    // top is then at 1920 - 20 = 1900 and its bottom 100 lower.
    panel->SetParent(layer, false);
    auto corners = title->GetWorldCorners();
    ExpectNear2(Xy(corners[0]), {0, 1800});
    ExpectNear2(Xy(corners[2]), {1080, 1900});
}

// The expected scale is (w / 1080)^(1 - match) * (h / 1920)^match. For 1920 by 1080 the ratios
// 16/9 and 9/16 cancel out to 1; for 1080 by 2400 they are 1 and 1.25, so match 0 gives 1, match 1
// gives 1.25 and halfway gives sqrt(1.25).
TEST(CanvasScale, MatchesWidthAndHeightHalfwayInLogSpace) {
    struct Case {
        int w, h;
        float match;
        float scale;
    };
    const Case cases[] = {
        {1080, 1920, 0.5f, 1},
        {540, 960, 0.5f, 0.5f},
        {1440, 2560, 0.5f, 4.f / 3},
        {1920, 1080, 0.5f, 1},
        {1080, 2400, 0.5f, std::sqrt(1.25f)},
        {1080, 2400, 0, 1},
        {1080, 2400, 1, 1.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.w * 10000 + c.h);
        Context ctx;
        ctx.Service<Input>().SetScreenSize(c.w, c.h);
        auto* canvas = CreateCanvas("Canvas", 0)->GetComponent<Canvas>();
        canvas->matchWidthOrHeight = c.match;
        // The match value is a plain field, so the scale is worked out again here without running
        // a frame.
        canvas->Refresh();
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f);
        ExpectNear2(canvas->size(), Vector2(c.w, c.h) / c.scale, 1e-2f);
        ExpectNear2(canvas->CanvasToScreen(canvas->ScreenToCanvas({123, 456})), {123, 456});
        // Canvas coordinates start at the lower-left corner, so the canvas size must map to the
        // screen's upper-right corner.
        ExpectNear2(canvas->CanvasToScreen(canvas->size()),
                    {static_cast<float>(c.w), static_cast<float>(c.h)}, 1e-2f);
        auto corners = canvas->rectTransform()->GetWorldCorners();
        ExpectNear2(Xy(corners[0]), {0, 0}, 1e-2f);
        ExpectNear2(Xy(corners[2]), {static_cast<float>(c.w), static_cast<float>(c.h)}, 1e-2f);
    }
}

// World corners and screen hits are read from cached world placements: a parent whose rectangle
// changes moves its anchored children, and what they report next must follow.
TEST(RectTransformLayout, WorldCornersFollowAParentRectangleThatChanges) {
    Context ctx;
    GameObject* parent = Box("parent", nullptr, {0, 0}, {400, 200});
    parent->transform()->SetLocalPosition({100, 100, 0});
    GameObject* badge = GameObject::Create<RectTransform>("badge", parent->transform());
    GameObject* dot = Box("dot", badge->transform(), {0, 0}, {10, 10});
    Rt(badge)->SetAnchoredBox({1, 1}, {-20, -20}, {40, 40});  // near the upper-right corner
    // Reads a grandchild of the parent, so each change has to reach two levels down.
    auto worldMin = [&] { return Xy(Rt(dot)->GetWorldCorners()[0]); };
    // Reading before the first step puts the old placements in the cache. The badge's centre is 20
    // in from the corner and half its size is another 20, hence the 40.
    ExpectNear2(worldMin(), {100 + 400 - 40, 100 + 200 - 40});
    EXPECT_TRUE(RectangleContainsScreenPoint(Rt(dot), {465, 265}));
    GameObject* canvas = Box("canvas", nullptr, {0, 0}, {1080, 1920});

    struct Step {
        const char* what;
        std::function<void()> change;
        Vector2 expectedMin;
    };
    // The steps build on one another and must stay in this order.
    const Step steps[] = {
        {"wider",
         [&] {
             Rt(parent)->SetSizeDelta({600, 200});
         },
         {100 + 600 - 40, 100 + 200 - 40}},
        {"pivot moves the rectangle",
         [&] {
             // The position stays at (100, 100) but now marks the upper-right corner, so the
             // parent's width no longer matters to the badge.
             Rt(parent)->SetPivot({1, 1});
         },
         {100 - 40, 100 - 40}},
        {"stretched to the canvas",
         [&] {
             parent->transform()->SetParent(canvas->transform(), false);
             Rt(parent)->StretchToParent();
         },
         {1080 - 40, 1920 - 40}},
        {"the canvas grows",
         [&] {
             // Nothing is set on the parent here: its stretch alone must pick up the new size.
             Rt(canvas)->SetSizeDelta({1200, 2000});
         },
         {1200 - 40, 2000 - 40}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.change();
        ExpectNear2(worldMin(), s.expectedMin);
        // The dot is 10 by 10, so (5, 5) from its corner is its centre.
        EXPECT_TRUE(RectangleContainsScreenPoint(Rt(dot), s.expectedMin + Vector2(5, 5)));
        ExpectNear2(ScreenCenterOf(Rt(dot)), s.expectedMin + Vector2(5, 5));
    }
}
