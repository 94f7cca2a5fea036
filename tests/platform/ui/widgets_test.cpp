/*
 * Drives the slider, toggle, scroll view and joystick and checks both their values and where their
 * parts end up on screen. A test creates a Context, builds a small widget tree under the canvas's
 * first child, then calls setters or sends gestures through Pointer. Pointer ticks one frame per
 * event, so a result can be read right after the gesture. The Context has to exist before the tree
 * and outlive the plain pointers that the scene structs hand back. One canvas unit equals one
 * screen pixel here, which lets the expected numbers be worked out directly from the box
 * positions.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ui_test_util.h"

using namespace eng;
using namespace eng::test;

namespace {

struct SliderScene {
    Slider* slider;
    RectTransform *fill, *handle;
};

// A slider 800 wide from x = 100 to 900, as the game's prefabs lay one out.
SliderScene BuildSlider(Transform* layer) {
    Image* bg = ImageBox("Slider", layer, {100, 500}, {800, 60});
    auto* slider = bg->gameObject()->AddComponent<Slider>();
    // Both areas stretch over the whole slider, so fill and handle travel the full 800 pixels with
    // no padding at the ends.
    GameObject* fillArea = GameObject::Create<RectTransform>("Fill Area", bg->transform());
    Rt(fillArea)->StretchToParent();
    GameObject* fill = GameObject::Create<RectTransform>("Fill", fillArea->transform());
    // The fill starts with no width at the left edge and with the full height, so the width
    // measured later comes from the slider alone.
    Rt(fill)->SetAnchors({0, 0}, {0, 1});
    Rt(fill)->SetSizeDelta({0, 0});
    fill->AddComponent<Image>();
    GameObject* handleArea = GameObject::Create<RectTransform>("Handle Slide Area", bg->transform());
    Rt(handleArea)->StretchToParent();
    GameObject* handle = GameObject::Create<RectTransform>("Handle", handleArea->transform());
    Rt(handle)->SetAnchors({0, 0}, {0, 1});
    // The handle is 40 wide and as tall as the slider. At value 0 it is centred on x = 100, so
    // half of it hangs over the edge.
    Rt(handle)->SetSizeDelta({40, 0});
    handle->AddComponent<Image>();
    slider->fillRect = Rt(fill);
    slider->handleRect = Rt(handle);
    slider->SetMaxValue(10);
    return {slider, Rt(fill), Rt(handle)};
}

}  // namespace

// The table checks clamping and rounding through the setters, and the part below it checks which
// of the setters notify.
TEST(SliderWidget, ValueIsClampedAndRoundedAndTheFillAndHandleFollow) {
    struct Case {
        float min, max;
        bool whole;
        float set, value, normalized;
    };
    // With whole numbers, 3.4 becomes 3, so the normalized value is 0.3 and the fill ends at 100 +
    // 800 * 0.3 = 340. The last row has an empty range: the value is pinned to 5 and the
    // normalized value has to be 0 rather than the result of dividing by zero.
    const Case cases[] = {
        {0, 10, false, 3.3f, 3.3f, 0.33f},
        {0, 10, false, -5, 0, 0},
        {0, 10, false, 12, 10, 1},
        {0, 10, true, 3.4f, 3, 0.3f},
        {0, 10, true, 3.6f, 4, 0.4f},
        {-1, 1, false, 0, 0, 0.5f},
        {5, 5, false, 7, 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        // Each row gets its own Context and slider, so no value or range carries over from the row
        // before.
        Context ctx;
        SliderScene s = BuildSlider(CreateCanvas("Canvas", 1)->transform()->GetChild(0));
        // The range and rounding are set before the value, since SetValue clamps and rounds by
        // whatever is in force when it is called.
        s.slider->SetMinValue(c.min);
        s.slider->SetMaxValue(c.max);
        s.slider->SetWholeNumbers(c.whole);
        s.slider->SetValue(c.set);
        EXPECT_NEAR(s.slider->value(), c.value, 1e-5f);
        EXPECT_NEAR(s.slider->normalizedValue(), c.normalized, 1e-5f);
        // The fill ends and the handle is centred at the value along the slider's 800 pixels.
        EXPECT_NEAR(s.fill->GetWorldCorners()[2].x, 100 + 800 * c.normalized, 1e-2f);
        EXPECT_NEAR(ScreenCenterOf(s.handle).x, 100 + 800 * c.normalized, 1e-2f);
    }

    Context ctx;
    SliderScene s = BuildSlider(CreateCanvas("Canvas", 1)->transform()->GetChild(0));
    std::vector<float> seen;
    // The first SetValue(8) notifies and the repeated one does not, as nothing changed. The 9 is
    // stored silently, and shrinking the range then moves it to 5 and notifies, which leaves
    // exactly 8 and 5.
    s.slider->onValueChanged.AddListener(s.slider, [&](float v) { seen.push_back(v); });
    s.slider->SetValue(8);
    s.slider->SetValue(8);
    s.slider->SetValueWithoutNotify(9);
    s.slider->SetMaxValue(5);  // the value clamps into the new range
    EXPECT_EQ(seen, (std::vector<float>{8, 5}));
}

TEST(SliderWidget, PressingAndDraggingSetTheValue) {
    Context ctx;
    SliderScene s = BuildSlider(CreateCanvas("Canvas", 1)->transform()->GetChild(0));
    Pointer pointer{ctx};
    // The press lands outside the handle, so the value jumps to the pointer: (300 - 100) / 800 *
    // 10 = 2.5. Five pixels more add 5 / 800 * 10 = 0.0625.
    pointer.Down({300, 530});  // a quarter of the way
    EXPECT_NEAR(s.slider->value(), 2.5f, 1e-4f);
    pointer.Move({305, 530});  // drags follow from the first pixel
    EXPECT_NEAR(s.slider->value(), 2.5625f, 1e-4f);
    // Positions beyond either end of the slider, even off the screen, clamp to the limits while
    // the drag goes on.
    pointer.Move({2000, 530});
    EXPECT_EQ(s.slider->value(), 10);
    pointer.Move({0, 530});
    EXPECT_EQ(s.slider->value(), 0);
    pointer.Up({0, 530});

    // Grabbing the handle off its centre does not make it jump.
    s.slider->SetValue(5);
    // At value 5 the handle covers x = 480 to 520, so this press grabs it 10 pixels right of its
    // centre. That offset is kept during the drag: at 590 the centre is at 580, and (580 - 100) /
    // 800 * 10 = 6.
    pointer.Down({510, 530});
    EXPECT_NEAR(s.slider->value(), 5, 1e-4f);
    pointer.Move({590, 530});
    EXPECT_NEAR(s.slider->value(), 6, 1e-4f);
    pointer.Up({590, 530});

    s.slider->SetDirection(SliderDirection::RightToLeft);
    s.slider->SetWholeNumbers(true);
    // Counting from the right end, x = 340 is (900 - 340) / 800 = 0.7 of the way, so the value is
    // 7. The fill now grows from the right, and its left edge sits at 340.
    pointer.Tap({340, 530});
    EXPECT_EQ(s.slider->value(), 7);
    EXPECT_NEAR(s.fill->GetWorldCorners()[0].x, 100 + 800 * 0.3f, 1e-2f);

    s.slider->interactable = false;
    pointer.Tap({800, 530});
    EXPECT_EQ(s.slider->value(), 7);
}

// Follows one group through switching, refusing to switch off, allowing it, and a toggle leaving
// the group; the listeners record the order of the changes.
TEST(ToggleWidget, ClickFlipsAndAGroupKeepsOneOn) {
    Context ctx;
    Transform* layer = CreateCanvas("Canvas", 1)->transform()->GetChild(0);
    auto* group = Box("Group", layer, {0, 0}, {1080, 200})->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> events;
    for (int i = 0; i < 3; ++i) {
        std::string name = "T" + std::to_string(i);
        Image* img = ImageBox(name.c_str(), group->transform(), {i * 300.f, 0}, {200, 200});
        auto* t = img->gameObject()->AddComponent<Toggle>();
        t->graphic = ImageBox("Check", img->transform(), {50, 50}, {100, 100});
        // The check mark covers the middle of the toggle, where the taps land. Taking it out of
        // raycasts leaves the hit to the toggle's own image.
        t->graphic->raycastTarget = false;
        // The starting state is set silently and before the listener is added, so the event list
        // starts empty.
        t->SetIsOnWithoutNotify(i == 0);
        t->SetGroup(group);
        // The name is captured by value because it ends with this pass of the loop, while the
        // event list outlives it and is shared by reference.
        t->onValueChanged.AddListener(
            t, [&events, name](bool on) { events.push_back(name + (on ? "+" : "-")); });
        toggles.push_back(t);
    }
    // Returns the states as a string such as "010" and checks on the way that each check mark is
    // shown exactly when its toggle is on.
    auto on = [&] {
        std::string s;
        for (Toggle* t : toggles) {
            s += t->isOn() ? '1' : '0';
            EXPECT_EQ(t->graphic->enabled(), t->isOn());
        }
        return s;
    };
    Pointer pointer{ctx};
    ctx.engine().Tick(1.f / 60);
    EXPECT_EQ(on(), "100");

    // The toggles start at x = 0, 300 and 600 and are 200 wide, so 400 hits the middle one. The
    // one switched off reports before the one switched on.
    pointer.Tap({400, 100});
    EXPECT_EQ(on(), "010");
    EXPECT_EQ(events, (std::vector<std::string>{"T0-", "T1+"}));
    events.clear();
    pointer.Tap({400, 100});  // the only one on stays on
    EXPECT_EQ(on(), "010");
    EXPECT_TRUE(events.empty());

    group->allowSwitchOff = true;
    pointer.Tap({400, 100});
    EXPECT_EQ(on(), "000");
    EXPECT_EQ(events, (std::vector<std::string>{"T1-"}));

    // Without a group a toggle just flips.
    toggles[2]->SetGroup(nullptr);
    // Three taps switch it on, off and on again. The events were not cleared since the last step,
    // so the expected list still begins with "T1-".
    pointer.Tap({700, 100});
    pointer.Tap({700, 100});
    pointer.Tap({700, 100});
    EXPECT_EQ(on(), "001");
    EXPECT_EQ(events, (std::vector<std::string>{"T1-", "T2+", "T2-", "T2+"}));
}

// Both toggles are off when they join, and after one frame the group has switched on the one that
// joined first.
TEST(ToggleWidget, GroupStartsWithOneToggleOn) {
    Context ctx;
    Transform* layer = CreateCanvas("Canvas", 1)->transform()->GetChild(0);
    auto* group = Box("Group", layer, {0, 0}, {100, 100})->AddComponent<ToggleGroup>();
    Toggle* a = Box("A", group->transform(), {0, 0}, {10, 10})->AddComponent<Toggle>();
    Toggle* b = Box("B", group->transform(), {0, 0}, {10, 10})->AddComponent<Toggle>();
    a->SetIsOnWithoutNotify(false);
    b->SetIsOnWithoutNotify(false);
    a->SetGroup(group);
    b->SetGroup(group);
    ctx.engine().Tick(1.f / 60);
    EXPECT_TRUE(a->isOn());
    EXPECT_FALSE(b->isOn());
    EXPECT_EQ(group->GetFirstActiveToggle(), a);
}

namespace {

struct ScrollScene {
    ScrollRect* scroll;
    RectTransform* content;
};

// A 1000 x 1000 view at the lower-left of the screen showing the top of a 3000-tall list.
ScrollScene BuildScroll(Transform* layer, MovementType type, bool inertia) {
    Image* view = ImageBox("View", layer, {0, 0}, {1000, 1000});
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    auto* content = Rt(GameObject::Create<RectTransform>("Content", view->transform()));
    // The content hangs from the view's top edge by its own top edge, so a y of 0 shows the top of
    // the list and y grows as the list moves up. The range is 3000 - 1000 = 2000, and the
    // normalized position is 1 - y / 2000.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 3000});
    content->SetAnchoredPosition({0, 0});
    scroll->content = content;
    scroll->horizontal = false;
    scroll->movementType = type;
    scroll->inertia = inertia;
    return {scroll, content};
}

}  // namespace

TEST(ScrollRectWidget, ClampedDragStaysWithinTheContent) {
    Context ctx;
    ScrollScene s =
        BuildScroll(CreateCanvas("Canvas", 1)->transform()->GetChild(0), MovementType::Clamped, false);
    Pointer pointer{ctx};
    EXPECT_NEAR(s.scroll->verticalNormalizedPosition(), 1, 1e-5f);
    struct Case {
        Vector2 from, to;
        float y, normalized;
    };
    // The rows build on each other, as the scene is kept between them. The second row would reach
    // 500 - 800 = -300 and stops at 0; the fifth would reach 2400 and stops at 2000; the last
    // moves down by 100 to 1900, which is 1 - 1900 / 2000 = 0.05.
    const Case cases[] = {
        {{500, 200}, {500, 700}, 500, 0.75f},  // up by 500
        {{500, 700}, {500, -100}, 0, 1},       // down past the top: clamped
        {{500, 100}, {500, 900}, 800, 0.6f},   {{500, 100}, {500, 900}, 1600, 0.2f},
        {{500, 100}, {500, 900}, 2000, 0},      // past the bottom: clamped
        {{100, 500}, {900, 400}, 1900, 0.05f},  // sideways motion is ignored
    };
    std::vector<Vector2> changes;
    s.scroll->onValueChanged.AddListener(s.scroll, [&](Vector2 p) { changes.push_back(p); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        pointer.Drag(c.from, c.to, 10);
        ExpectNear2(s.content->anchoredPosition(), {0, c.y});
        EXPECT_NEAR(s.scroll->verticalNormalizedPosition(), c.normalized, 1e-4f);
    }
    ASSERT_FALSE(changes.empty());
    EXPECT_NEAR(changes.back().y, 0.05f, 1e-4f);

    s.scroll->SetVerticalNormalizedPosition(0.5f);
    ExpectNear2(s.content->anchoredPosition(), {0, 1000});
}

// Covers motion that goes on without the pointer, so frames are ticked by hand after each release.
TEST(ScrollRectWidget, ElasticOverdragSpringsBackAndInertiaGlidesToAStop) {
    Context ctx;
    Transform* layer = CreateCanvas("Canvas", 1)->transform()->GetChild(0);
    ScrollScene s = BuildScroll(layer, MovementType::Elastic, true);
    Pointer pointer{ctx};
    // Pulled down 300 beyond the top while held: it shows less than the pull.
    pointer.Down({500, 600});
    for (int i = 1; i <= 6; ++i) pointer.Move({500, 600 - 50.f * i});
    float held = s.content->anchoredPosition().y;
    EXPECT_LT(held, -100);
    EXPECT_GT(held, -200);
    pointer.Up({500, 300});
    for (int i = 0; i < 60; ++i) ctx.engine().Tick(1.f / 60);
    EXPECT_NEAR(s.content->anchoredPosition().y, 0, 0.5f);

    // A quick flick up keeps the list moving after the release, slowing down to a stop.
    pointer.Down({500, 200});
    for (int i = 1; i <= 3; ++i) pointer.Move({500, 200 + 100.f * i});
    pointer.Up({500, 500});
    float released = s.content->anchoredPosition().y;
    // The finger moved 100 pixels per frame, or 6000 per second; the bound is set far lower so
    // that the way velocity is measured may vary.
    EXPECT_GT(s.scroll->velocity().y, 1000);
    ctx.engine().Tick(1.f / 60);
    float next = s.content->anchoredPosition().y;
    EXPECT_GT(next, released);
    for (int i = 0; i < 600; ++i) ctx.engine().Tick(1.f / 60);
    // Ten seconds later the speed must be exactly zero, not just small, and the list must rest no
    // lower than its end at 2000, give or take half a unit.
    EXPECT_EQ(s.scroll->velocity().y, 0);
    float rest = s.content->anchoredPosition().y;
    EXPECT_GT(rest, next);
    EXPECT_LE(rest, 2000.5f);
}

namespace {

struct JoystickScene {
    Joystick* stick;
    RectTransform *ring, *knob;
};

// The touch area is the lower 800 pixels of the screen; the ring (radius 100) rests at (300, 300).
JoystickScene BuildJoystick(Transform* layer, JoystickMode mode) {
    Image* area = ImageBox("Joystick", layer, {0, 0}, {1080, 800});
    // The area is invisible but still takes presses, as the floating test shows by pressing far
    // from the ring.
    area->SetColor(Color::Clear());
    auto* stick = area->gameObject()->AddComponent<Joystick>();
    auto* ring = Rt(Box("Background", area->transform(), {200, 200}, {200, 200}));
    // The knob is a child of the ring, so it moves along when the ring does.
    auto* knob = Rt(GameObject::Create<RectTransform>("Handle", ring));
    knob->SetSizeDelta({80, 80});
    stick->background = ring;
    stick->handle = knob;
    stick->mode = mode;
    return {stick, ring, knob};
}

}  // namespace

TEST(JoystickWidget, DirectionFollowsTheDragUpToTheRadiusAndReleaseCentres) {
    Context ctx;
    JoystickScene j = BuildJoystick(CreateCanvas("Canvas", 1)->transform()->GetChild(0), JoystickMode::Fixed);
    Pointer pointer{ctx};
    pointer.Down({300, 300});
    ExpectNear2(j.stick->Direction(), {0, 0});
    struct Case {
        Vector2 at, direction;
    };
    // The direction is the offset from (300, 300) divided by the radius of 100, cut to length 1.
    // For example, (240, 380) gives (-0.6, 0.8), already of length 1, while (500, 500) gives (2,
    // 2) and is cut to (0.70711, 0.70711).
    const Case cases[] = {
        {{400, 300}, {1, 0}},        {{300, 350}, {0, 0.5f}}, {{303, 300}, {0.03f, 0}},
        {{600, 300}, {1, 0}},        {{300, -500}, {0, -1}},  {{500, 500}, {0.70711f, 0.70711f}},
        {{240, 380}, {-0.6f, 0.8f}},
    };
    for (const Case& c : cases) {
        // Packs both coordinates into one number for the failure message, so (400, 300) reads
        // 4000300.
        SCOPED_TRACE(c.at.x * 10000 + c.at.y);
        pointer.Move(c.at);
        ExpectNear2(j.stick->Direction(), c.direction, 1e-4f);
        EXPECT_LE(glm::length(j.stick->Direction()), 1.0001f);
        // The knob shows the deflection, at most the ring's radius from its centre.
        ExpectNear2(ScreenCenterOf(j.knob), Vector2(300, 300) + c.direction * 100.f, 1e-2f);
    }
    pointer.Up({240, 380});
    ExpectNear2(j.stick->Direction(), {0, 0});
    ExpectNear2(ScreenCenterOf(j.knob), {300, 300});

    // A deflection of 0.1 falls inside the dead zone and reads as zero. Beyond the zone the value
    // is passed on unscaled: 50 pixels still give 0.5, not a value stretched to start at the
    // zone's edge.
    j.stick->deadZone = 0.2f;
    pointer.Down({300, 300});
    pointer.Move({310, 300});
    ExpectNear2(j.stick->Direction(), {0, 0});
    pointer.Move({350, 300});
    ExpectNear2(j.stick->Direction(), {0.5f, 0});
    pointer.Up({350, 300});

    // The driver holds the stick at a direction until told otherwise.
    j.stick->SetExternalDirection({3, 4});
    ExpectNear2(j.stick->Direction(), {0.6f, 0.8f});
    pointer.Tap({300, 300});
    ExpectNear2(j.stick->Direction(), {0.6f, 0.8f});
    j.stick->SetExternalDirection({0, 0});
    ExpectNear2(j.stick->Direction(), {0, 0});
}

TEST(JoystickWidget, FloatingRingComesUnderTheFingerAndReturnsOnRelease) {
    Context ctx;
    JoystickScene j =
        BuildJoystick(CreateCanvas("Canvas", 1)->transform()->GetChild(0), JoystickMode::Floating);
    Pointer pointer{ctx};
    // The press becomes the new centre, so the direction starts at zero however far it is from the
    // resting place, and later moves are measured from there.
    pointer.Down({700, 500});
    ExpectNear2(ScreenCenterOf(j.ring), {700, 500});
    ExpectNear2(j.stick->Direction(), {0, 0});
    pointer.Move({750, 500});
    ExpectNear2(j.stick->Direction(), {0.5f, 0});
    pointer.Up({750, 500});
    ExpectNear2(ScreenCenterOf(j.ring), {300, 300});
    ExpectNear2(j.stick->Direction(), {0, 0});
    // A press above the touch area is not the joystick's.
    pointer.Down({700, 1500});
    pointer.Move({800, 1500});
    ExpectNear2(j.stick->Direction(), {0, 0});
    pointer.Up({800, 1500});
}
