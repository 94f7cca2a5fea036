/*
 * Plays pointer gestures against small scenes and checks which object gets each event, in what
 * order, and what a button makes of them. Presses enter through the input queue or the Pointer
 * helper, the topmost target under the point is found, and the event climbs from it to a handler.
 * Click counters, tints and shared logs record the outcome. Some tests destroy objects, edit
 * listener lists or start a drag between events, so the order of calls is part of what they check.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ui_test_util.h"

using namespace eng;
using namespace eng::test;

namespace {

// One step of a gesture, with its point in screen pixels.
struct Gesture {
    PointerEventType type;
    Vector2 at;
};

// The button listeners hold references to these counters, so a scene must stay where it was built:
// a copy's counters would never move.
struct ClickScene {
    GameObject* canvas;
    Button *a, *b, *c;
    int clicksA = 0, clicksB = 0, clicksC = 0;
    CanvasGroup* groupC;
};

// Fills the scene in place. On the reference screen A covers (100, 100) to (300, 200), and B is
// the same size 300 pixels further right.
void BuildClickScene(ClickScene& s) {
    s.canvas = CreateCanvas("Canvas", 10);
    Transform* layer = s.canvas->transform()->Find("4");
    auto button = [&](const char* name, Transform* parent, Vector2 min, int& counter) {
        Image* img = ImageBox(name, parent, min, {200, 100});
        auto* btn = img->gameObject()->AddComponent<Button>();
        // The first argument is the listener's owner; a listener is skipped once its owner is
        // destroyed.
        btn->onClick.AddListener(btn, [&counter] { ++counter; });
        return btn;
    };
    s.a = button("A", layer, {100, 100}, s.clicksA);
    // The label takes raycasts too: its press must bubble up to the button.
    GameObject* label = Box("Label", s.a->transform(), {50, 25}, {100, 50});
    label->AddComponent<Text>()->SetText("OK");
    s.b = button("B", layer, {400, 100}, s.clicksB);
    // The panel starts at y = 400, so C covers (100, 500) to (300, 600) on screen. Its group
    // governs C and leaves A and B alone.
    GameObject* panel = Box("Panel", layer, {0, 400}, {1080, 400});
    s.groupC = panel->AddComponent<CanvasGroup>();
    s.c = button("C", panel->transform(), {100, 100}, s.clicksC);
}

}  // namespace

// Each row gives a gesture and the clicks expected on A, B and C. A click counts only if press and
// release lead to the same button; where the pointer went in between does not matter.
TEST(UIRouting, ClickNeedsPressAndReleaseOnTheSameInteractableButton) {
    const Vector2 onA{150, 130}, onLabel{200, 150}, onB{500, 150}, onC{200, 550}, nowhere{900, 1500};
    using T = PointerEventType;
    struct Case {
        const char* what;
        std::function<void(ClickScene&)> setup;
        std::vector<Gesture> gesture;
        int a, b, c;
    };
    // A null setup leaves the scene as built. The rows that change a flag do so before the press,
    // so the button is already off when the gesture starts.
    const std::vector<Case> cases = {
        {"tap A", nullptr, {{T::Down, onA}, {T::Up, onA}}, 1, 0, 0},
        {"press the label, release on A", nullptr, {{T::Down, onLabel}, {T::Up, onA}}, 1, 0, 0},
        {"press A, release on B", nullptr, {{T::Down, onA}, {T::Up, onB}}, 0, 0, 0},
        {"press B, release on A", nullptr, {{T::Down, onB}, {T::Move, onA}, {T::Up, onA}}, 0, 0, 0},
        {"press A, wander off and back",
         nullptr,
         {{T::Down, onA}, {T::Move, nowhere}, {T::Move, onA}, {T::Up, onA}},
         1,
         0,
         0},
        {"press nothing, release on A", nullptr, {{T::Down, nowhere}, {T::Up, onA}}, 0, 0, 0},
        {"A not interactable",
         [](ClickScene& s) { s.a->interactable = false; },
         {{T::Down, onA}, {T::Up, onA}},
         0,
         0,
         0},
        {"A disabled",
         [](ClickScene& s) { s.a->SetEnabled(false); },
         {{T::Down, onA}, {T::Up, onA}},
         0,
         0,
         0},
        {"tap C", nullptr, {{T::Down, onC}, {T::Up, onC}}, 0, 0, 1},
        {"C's group not interactable",
         [](ClickScene& s) { s.groupC->interactable = false; },
         {{T::Down, onC}, {T::Up, onC}},
         0,
         0,
         0},
        {"two taps", nullptr, {{T::Down, onB}, {T::Up, onB}, {T::Down, onB}, {T::Up, onB}}, 0, 2, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // A new context and scene for each row, so counters start at zero and a changed flag does
        // not leak into the next row.
        Context ctx;
        ClickScene s;
        BuildClickScene(s);
        if (k.setup) k.setup(s);
        auto& input = ctx.Service<Input>();
        // All events queued at once: the input queue spreads them over frames.
        for (const Gesture& g : k.gesture) input.PushPointer(g.type, g.at);
        // The longest gesture has four events, so ten frames leave the queue room to drain.
        for (int i = 0; i < 10; ++i) ctx.engine().Tick(1.f / 60);
        EXPECT_EQ(s.clicksA, k.a);
        EXPECT_EQ(s.clicksB, k.b);
        EXPECT_EQ(s.clicksC, k.c);
    }
}

// Follows the tint through pressed, normal and disabled. The first two come from pointer events,
// the last from a flag on a parent group.
TEST(UIRouting, ButtonStateTintsItsGraphic) {
    Context ctx;
    ClickScene s;
    BuildClickScene(s);
    Pointer pointer{ctx};
    auto* image = s.a->gameObject()->GetComponent<Image>();
    pointer.Down({150, 130});
    EXPECT_TRUE(s.a->IsPressed());
    EXPECT_EQ(image->tint(), s.a->colors.pressedColor);
    pointer.Up({150, 130});
    EXPECT_FALSE(s.a->IsPressed());
    // The pointer is still over the button after the release, yet the tint goes back to the normal
    // colour.
    EXPECT_EQ(image->tint(), s.a->colors.normalColor);
    s.groupC->interactable = false;
    // No pointer event goes with the flag change, so a frame is run before the tint is checked.
    ctx.engine().Tick(1.f / 60);
    EXPECT_FALSE(s.c->IsInteractable());
    EXPECT_EQ(s.c->gameObject()->GetComponent<Image>()->tint(), s.c->colors.disabledColor);
    // The disabled colour's alpha must arrive unchanged: the group blocks interaction but adds no
    // fade of its own.
    EXPECT_NEAR(s.c->gameObject()->GetComponent<Image>()->EffectiveAlpha(), s.c->colors.disabledColor.a,
                1e-6f);
}

TEST(UIRouting, HoleInAnOverlayLetsThePressThroughToTheButtonBelow) {
    Context ctx;
    GameObject* canvas = CreateCanvas("Canvas", 10);
    Image* img = ImageBox("Buy", canvas->transform()->Find("2"), {400, 800}, {200, 100});
    auto* button = img->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener(button, [&] { ++clicks; });
    // Layer 9 is drawn above layer 2, so the stretched guide covers the button.
    GameObject* guide = GameObject::Create<RectTransform>("Guide", canvas->transform()->Find("9"));
    Rt(guide)->StretchToParent();
    auto* overlay = guide->AddComponent<HoleOverlay>();

    Pointer pointer{ctx};
    auto& es = ctx.Service<UIEventSystem>();
    const Vector2 centre = ScreenCenterOf(img->rectTransform());
    // Without a target there is no hole, and the overlay takes the press itself.
    pointer.Tap(centre);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(es.Raycast(centre), guide);

    overlay->target = img->rectTransform();
    // The button covers (400, 800) to (600, 900), so the padded hole is (390, 790) to (610, 910).
    // That is why x = 395 falls in the hole but off the button, while x = 385 is on the overlay.
    overlay->padding = 10;
    pointer.Tap(centre);
    EXPECT_EQ(clicks, 1);
    // Inside the padded hole but off the button: the press reaches nothing.
    EXPECT_EQ(es.Raycast({395, 850}), nullptr);
    // Outside the hole the overlay still takes it.
    EXPECT_EQ(es.Raycast({385, 850}), guide);
    pointer.Tap({385, 850});
    EXPECT_EQ(clicks, 1);

    // The overlay draws everything but the hole.
    UIMesh mesh;
    overlay->PopulateMesh(mesh);
    // The whole screen less the hole: 200 + 2 * 10 wide and 100 + 2 * 10 high, so 2073600 - 26400
    // = 2047200.
    EXPECT_NEAR(mesh.Area(), 1080.f * 1920.f - 220.f * 120.f, 1.f);
    Rect hole = overlay->HoleRectLocal();
    EXPECT_NEAR(hole.width, 220, 1e-3f);
    EXPECT_NEAR(hole.height, 120, 1e-3f);
}

namespace {
// Writes the events it gets, to see where they go.
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
public:
    // The log belongs to the test. Several recorders can share one, which shows the order of
    // events across objects.
    explicit Recorder(std::string* log) : log_(log) {}
    void OnPointerDown(PointerEventData&) override { Add("down"); }
    void OnPointerUp(PointerEventData&) override { Add("up"); }
    void OnPointerClick(PointerEventData&) override { Add("click"); }
    void OnBeginDrag(PointerEventData&) override { Add("begin"); }
    void OnDrag(PointerEventData&) override { Add("drag"); }
    void OnEndDrag(PointerEventData&) override { Add("end"); }

private:
    // Entries look like "G:down" and are joined by single spaces, with none before the first, so a
    // test can compare the whole log with one string.
    void Add(const char* e) { *log_ += (log_->empty() ? "" : " ") + name() + std::string(e); }
    std::string name() const { return gameObject()->name() + ":"; }
    std::string* log_;
};
}  // namespace

// Only C has an image to hit, and it has no handler, so its events climb past P to the recorder on
// G.
TEST(UIRouting, EventsBubbleToTheNearestHandlerAndDragsWaitForTheThreshold) {
    Context ctx;
    GameObject* canvas = CreateCanvas("Canvas", 1);
    GameObject* grand = Box("G", canvas->transform()->GetChild(0), {0, 0}, {600, 600});
    GameObject* parent = Box("P", grand->transform(), {0, 0}, {600, 600});
    ImageBox("C", parent->transform(), {100, 100}, {200, 200});
    std::string log;
    grand->AddComponent<Recorder>(&log);
    Pointer pointer{ctx};

    pointer.Down({150, 150});
    pointer.Move({155, 150});  // under the drag threshold
    // 30 pixels from the press, so the drag starts here and this same move also gives the first
    // drag event. The 5 pixel move before it leaves no trace.
    pointer.Move({180, 150});
    pointer.Move({200, 150});
    pointer.Up({200, 150});
    // The object that took the press is also the one dragged, so the click survives the drag. It
    // comes after the up and before the end of the drag.
    EXPECT_EQ(log, "G:down G:begin G:drag G:drag G:up G:click G:end");

    log.clear();
    // P is now nearer to C than G is, so it takes the events and G must log nothing.
    parent->AddComponent<Recorder>(&log);
    pointer.Tap({150, 150});
    EXPECT_EQ(log, "P:down P:up P:click");

    // A press outside every target goes nowhere.
    log.clear();
    pointer.Tap({900, 900});
    EXPECT_EQ(log, "");
}

// The button takes the press and the scroll view above it in the hierarchy takes the drag; once
// the drag starts, the button must lose its click.
TEST(UIRouting, DraggingAScrollViewCancelsTheClickOfTheButtonPressed) {
    Context ctx;
    GameObject* canvas = CreateCanvas("Canvas", 1);
    Image* view = ImageBox("View", canvas->transform()->GetChild(0), {0, 0}, {1080, 1000});
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    GameObject* content = GameObject::Create<RectTransform>("Content", view->transform());
    Rt(content)->SetAnchors({0, 1}, {1, 1});
    Rt(content)->SetPivot({0.5f, 1});
    // The content is 3000 high in a view of 1000, so it can scroll by up to 2000. The 200 dragged
    // below stays well inside the clamp.
    Rt(content)->SetSizeDelta({0, 3000});
    Rt(content)->SetAnchoredPosition({0, 0});
    scroll->content = Rt(content);
    scroll->horizontal = false;
    scroll->movementType = MovementType::Clamped;
    scroll->inertia = false;
    Image* item = ImageBox("Item", content->transform(), {100, 2500}, {300, 200});
    int clicks = 0;
    item->gameObject()->AddComponent<Button>()->onClick.AddListener(item, [&] { ++clicks; });

    Pointer pointer{ctx};
    Vector2 centre = ScreenCenterOf(item->rectTransform());
    // The content follows the pointer, so the item is still under it at the release. The missing
    // click therefore comes from the drag and not from letting go elsewhere.
    pointer.Drag(centre, centre + Vector2(0, 200), 8);
    EXPECT_EQ(clicks, 0);
    // The full 200 counts, including the part moved before the drag threshold was passed.
    ExpectNear2(Rt(content)->anchoredPosition(), {0, 200});
    // The item has moved, so its centre is asked for again. This tap shows that the cancelled
    // click leaves the button usable.
    pointer.Tap(ScreenCenterOf(item->rectTransform()));
    EXPECT_EQ(clicks, 1);
}

// Changes the listener list while it is being run, then destroys a button between press and
// release.
TEST(UIRouting, ListenersAndPressesSurviveDestroyedObjects) {
    Context ctx;
    GameObject* canvas = CreateCanvas("Canvas", 1);
    GameObject* panel = Box("Panel", canvas->transform()->GetChild(0), {0, 0}, {1080, 1920});
    Image* img = ImageBox("Close", panel->transform(), {0, 0}, {200, 200});
    auto* button = img->gameObject()->AddComponent<Button>();
    std::vector<std::string> calls;
    GameObject* owner = GameObject::Create("Owner");
    // The first listener runs again on the second tap, when the owner is already gone, so it goes
    // through a Ref and not the raw pointer.
    Ref<GameObject> ownerRef(owner);
    button->onClick.AddListener(button, [&] {
        calls.push_back("close");
        Destroy(ownerRef);
    });
    button->onClick.AddListener(owner, [&] { calls.push_back("owned"); });
    int removable = 0;
    // Declared before the listener that uses it and captured by reference, because the id is known
    // only once the last listener has been added.
    int late = 0;
    button->onClick.AddListener(button, [&] {
        calls.push_back("remover");
        button->onClick.RemoveListener(late);
        button->onClick.AddListener(button, [&] { calls.push_back("added"); });
    });
    late = button->onClick.AddListener(button, [&] { ++removable; });

    Pointer pointer{ctx};
    pointer.Tap({100, 100});
    // The owner died in the first listener and the last one was removed by the third: neither runs.
    EXPECT_EQ(calls, (std::vector<std::string>{"close", "remover"}));
    // Nor does the listener added during the tap run in that same tap: it has to wait for the next
    // one.
    EXPECT_EQ(removable, 0);
    pointer.Tap({100, 100});
    // The second tap runs the one listener added by the first. It also adds another, which again
    // does not run yet, so "added" appears once.
    EXPECT_EQ(calls, (std::vector<std::string>{"close", "remover", "close", "remover", "added"}));

    // The pressed button goes away before the release: nothing is sent to it.
    int clicks = 0;
    // Clears the earlier listeners so that only the new counter can react.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(button, [&] { ++clicks; });
    pointer.Down({100, 100});
    // Destroying the panel takes the button with it while the press is still held. The tap after
    // the release then checks that the spot is empty.
    Destroy(panel);
    pointer.Up({100, 100});
    pointer.Tap({100, 100});
    EXPECT_EQ(clicks, 0);
}

namespace {

// Counts enter, exit and move per object name, in order.
struct HoverProbe : Component, IPointerEnterHandler, IPointerExitHandler, IPointerMoveHandler {
    // Must be set before the first pointer event, since the handlers write through it unchecked.
    std::vector<std::string>* log = nullptr;
    void OnPointerEnter(PointerEventData&) override { log->push_back("enter " + gameObject()->name()); }
    void OnPointerExit(PointerEventData&) override { log->push_back("exit " + gameObject()->name()); }
    void OnPointerMove(PointerEventData&) override { log->push_back("move " + gameObject()->name()); }
};

}  // namespace

// Outer covers (100, 100) to (500, 500) and Inner (150, 150) to (250, 250), so a pointer over
// Inner is inside both.
TEST(UIRouting, HoverEntersOuterBeforeInnerAndExitsOnlyWhatThePointerLeft) {
    Context ctx;
    GameObject* canvas = CreateCanvas("Canvas", 1);
    Transform* layer = canvas->transform()->GetChild(0);
    std::vector<std::string> log;
    Image* outer = ImageBox("Outer", layer, {100, 100}, {400, 400});
    Image* inner = ImageBox("Inner", outer->transform(), {50, 50}, {100, 100});
    for (Image* img : {outer, inner}) img->gameObject()->AddComponent<HoverProbe>()->log = &log;
    Pointer p{ctx};
    p.Move({800, 800});  // over nothing
    EXPECT_TRUE(log.empty());
    p.Move({200, 200});  // onto the inner box, inside the outer one
    // Enter runs from the outside in, while a move starts at the innermost object and climbs. Both
    // objects get the move: it does not stop at the first handler.
    EXPECT_EQ(log, (std::vector<std::string>{"enter Outer", "enter Inner", "move Inner", "move Outer"}));
    log.clear();
    p.Move({400, 400});  // still in the outer box only
    // Outer gets no second enter, because the pointer never left it.
    EXPECT_EQ(log, (std::vector<std::string>{"exit Inner", "move Outer"}));
    log.clear();
    ctx.engine().Tick(1.f / 60);  // no motion: nothing
    EXPECT_TRUE(log.empty());
    // Destroyed under the pointer: no exit to a dead object, and the next motion goes on cleanly.
    Destroy(outer->gameObject());
    // Neither this frame nor the next motion, at a point Outer used to cover, may add to the log.
    ctx.engine().Tick(1.f / 60);
    p.Move({410, 410});
    EXPECT_TRUE(log.empty());
}
