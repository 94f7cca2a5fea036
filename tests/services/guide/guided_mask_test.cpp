/*
 * Runs GuidedMask on a real canvas, where it takes touches everywhere except over a target
 * rectangle and draws a frame that leaves the same rectangle open. MaskScene puts a button on one
 * canvas layer and the full-screen mask on a higher one, so a touch reaches the button only
 * through the hole. Tests set the target, tick so that the mask follows it, then look at raycasts,
 * clicks and the generated mesh.
 */
#include <gtest/gtest.h>

#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "services/guide/guided_mask.h"

using namespace eng;
using cr::GuidedMask;

namespace {

constexpr float kDt = 1.f / 60;

// Only for objects created with a RectTransform: the cast is not checked.
RectTransform* Rt(GameObject* g) {
    return static_cast<RectTransform*>(g->transform());
}

// The Context must exist first, as the canvas is created while the members are initialised.
struct MaskScene {
    Context& ctx;
    GameObject* canvas = CreateCanvas("Canvas", 10);
    Button* button = nullptr;
    GuidedMask* mask = nullptr;
    int clicks = 0;

    explicit MaskScene(Context& c) : ctx(c) {
        // A 200 x 100 button with its lower-left corner at (400, 800) of a 1080 x 1920 screen.
        GameObject* b = GameObject::Create<RectTransform>("Buy", canvas->transform()->Find("2"));
        Rt(b)->SetAnchors({0, 0}, {0, 0});
        Rt(b)->SetPivot({0, 0});
        Rt(b)->SetSizeDelta({200, 100});
        Rt(b)->SetAnchoredPosition({400, 800});
        b->AddComponent<Image>();
        button = b->AddComponent<Button>();
        // The listener holds this, so the scene must stay where it was built and not be copied or
        // moved.
        button->onClick.AddListener(button, [this] { ++clicks; });
        GameObject* m = GameObject::Create<RectTransform>("Mask", canvas->transform()->Find("9"));
        Rt(m)->StretchToParent();
        mask = m->AddComponent<GuidedMask>();
        ctx.engine().Tick(kDt);
    }
    // Press and release get a tick each, so they are handled in separate frames as in a real tap.
    void Tap(Vector2 p) {
        ctx.Service<Input>().PushPointer(PointerEventType::Down, p);
        ctx.engine().Tick(kDt);
        ctx.Service<Input>().PushPointer(PointerEventType::Up, p);
        ctx.engine().Tick(kDt);
    }
    GameObject* Hit(Vector2 p) { return ctx.Service<UIEventSystem>().Raycast(p); }
};

}  // namespace

TEST(GuidedMask, PassesTouchesInsideTheTargetAndTakesAllOthers) {
    Context ctx;
    MaskScene s(ctx);
    const Vector2 centre{500, 850};
    EXPECT_EQ(s.Hit(centre), s.mask->gameObject()) << "with no target the mask takes every touch";
    s.Tap(centre);
    EXPECT_EQ(s.clicks, 0);

    s.mask->SetTarget(Rt(s.button->gameObject()));
    s.Tap(centre);
    EXPECT_EQ(s.clicks, 1);
    struct Probe {
        Vector2 at;
        bool passes;
    };
    // The hole includes its lower and left edges and excludes the upper and right ones: x from 400
    // up to but not including 600, y from 800 up to but not including 900.
    const Probe probes[] = {
        {{400, 800}, true},                                // lower-left corner belongs to the target
        {{599.5f, 899.5f}, true}, {{399.5f, 850}, false},  // just left of it
        {{600, 850}, false},                               // the right edge is outside
        {{500, 900}, false},                               // the top edge is outside
        {{500, 799.5f}, false},   {{10, 10}, false},
    };
    for (const Probe& p : probes) {
        // A valid location is one where the mask itself takes the touch, hence the negation. The
        // next line asks the same through the event system.
        EXPECT_EQ(s.mask->IsRaycastLocationValid(p.at), !p.passes) << p.at.x << "," << p.at.y;
        EXPECT_EQ(s.Hit(p.at) == s.mask->gameObject(), !p.passes) << p.at.x << "," << p.at.y;
    }
    s.Tap({399, 850});
    EXPECT_EQ(s.clicks, 1);

    Destroy(s.button->gameObject());
    // The mask finds out during this tick that its target is gone and sets both corners back to
    // zero.
    ctx.engine().Tick(kDt);
    EXPECT_EQ(s.Hit(centre), s.mask->gameObject()) << "a destroyed target leaves no hole";
    EXPECT_EQ(s.mask->_targetMin, Vector2(0));
    EXPECT_EQ(s.mask->_targetMax, Vector2(0));
}

TEST(GuidedMask, DrawsAnEightVertexFrameAroundTheHoleAndRebuildsOnlyOnChange) {
    Context ctx;
    MaskScene s(ctx);
    UIMesh mesh;
    s.mask->PopulateMesh(mesh);
    EXPECT_EQ(mesh.vertices.size(), 4u) << "no hole: one quad over the whole mask";
    EXPECT_NEAR(mesh.Area(), 1080.f * 1920.f, 1.f);

    auto* target = Rt(s.button->gameObject());
    s.mask->SetTarget(target);
    ctx.engine().Tick(kDt);
    // The mask is full screen with a centred pivot: its own coordinates are the screen's minus (540, 960).
    EXPECT_EQ(s.mask->_targetMin, Vector2(400 - 540, 800 - 960));
    EXPECT_EQ(s.mask->_targetMax, Vector2(600 - 540, 900 - 960));

    s.mask->PopulateMesh(mesh);
    ASSERT_EQ(mesh.vertices.size(), 8u);
    // Outer corners first, clockwise from the top left, then the hole's corners in the same order.
    // Vertex 4 is the hole's top left: 400 - 540 = -140 and 900 - 960 = -60.
    const Vector2 expected[8] = {{-540, 960}, {540, 960}, {540, -960}, {-540, -960},
                                 {-140, -60}, {60, -60},  {60, -160},  {-140, -160}};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(mesh.vertices[i].position, expected[i]) << "vertex " << i;
    // Two triangles for each side of the frame, in the order top, right, bottom, left; each side
    // joins two outer corners to the two hole corners beside them.
    const std::vector<uint32_t> triangles = {4, 0, 1, 4, 1, 5, 5, 1, 2, 5, 2, 6,
                                             6, 2, 3, 6, 3, 7, 7, 3, 0, 7, 0, 4};
    EXPECT_EQ(mesh.indices, triangles);
    // 2073600 - 20000 = 2053600; triangles that overlapped or covered the hole would make the sum
    // larger.
    EXPECT_NEAR(mesh.Area(), 1080.f * 1920.f - 200.f * 100.f, 1.f) << "the hole stays transparent";

    int builds = s.mask->meshBuildCount();
    ctx.engine().Tick(kDt);
    s.mask->PopulateMesh(mesh);
    EXPECT_EQ(s.mask->meshBuildCount(), builds) << "an unchanged hole is not rebuilt";

    target->SetAnchoredPosition({100, 100});
    ctx.engine().Tick(kDt);
    s.mask->PopulateMesh(mesh);
    EXPECT_EQ(s.mask->meshBuildCount(), builds + 1);
    // Vertex 7 is the hole's lower-left corner, which is also the button's pivot, so it lands at
    // (-440, -860).
    EXPECT_EQ(mesh.vertices[7].position, Vector2(100 - 540, 100 - 960)) << "the hole follows a moving target";
}
