/*
 * Tests the small interface helpers: child search and activation on transforms, two kinds of
 * button and a particle burst. The transform tests build bare object trees, while the others use a
 * canvas with one layer, to which Box adds an image and Pointer sends input. An input event is
 * queued and then handled by a tick, so the expected logs follow frame by frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/input.h"
#include "platform/tween/tween.h"
#include "platform/ui/ui.h"
#include "shell/widgets/custom_button.h"
#include "shell/widgets/tog_button.h"
#include "shell/widgets/transform_extensions.h"
#include "shell/widgets/ui_particle_burst.h"

using namespace cr;
using eng::GameObject;
using eng::Vector2;

namespace {

GameObject* Node(const char* name, eng::Transform* parent) {
    return GameObject::Create(name, parent);
}

struct UiFixture : ::testing::Test {
    eng::Context ctx;
    GameObject* canvas = eng::CreateCanvas("Canvas", 1);
    // The first child of the canvas is the layer container that the boxes are placed under.
    eng::Transform* layer = canvas->transform()->GetChild(0);

    GameObject* Box(const char* name, Vector2 centre) {
        auto* g = GameObject::Create<eng::RectTransform>(name, layer);
        // Boxes are 200 by 200 around their centre: one at {300, 300} covers 200 to 400 on both
        // axes, so {320, 300} is inside and {700, 700} outside.
        static_cast<eng::RectTransform*>(g->transform())->SetAnchoredBox({0, 0}, centre, {200, 200});
        g->AddComponent<eng::Image>();
        return g;
    }
    void Pointer(eng::PointerEventType type, Vector2 at) {
        ctx.Service<eng::Input>().PushPointer(type, at);
        // The tick delivers the event queued above, so the caller can check the outcome right
        // after the call, and two events never share a frame.
        ctx.engine().Tick(1.f / 60);
    }
};

}  // namespace

TEST(TransformExtensions, DepthFirstSearchTakesTheFirstMatchReachedEvenWhenAShallowerOneComesLater) {
    eng::Context ctx;
    GameObject* root = Node("Root", nullptr);
    GameObject* a = Node("A", root->transform());
    GameObject* deep = Node("Target", Node("A1", a->transform())->transform());
    Node("Target", root->transform());       // shallower, but after A's subtree
    // Switches off A1, the parent of the deep target, so that the searches below have to pass
    // through an inactive object.
    deep->parentObject()->SetActive(false);  // inactive parts of a template are found too
    EXPECT_EQ(TransformExtensions::FindChildRecursively(root->transform(), "Target"), deep->transform());
    EXPECT_EQ(TransformExtensions::FindChildRecursively(root->transform(), "Root"),
              nullptr);  // itself is not searched
    EXPECT_EQ(TransformExtensions::FindChildRecursively(root->transform(), "Targ"), nullptr);
    // The fuzzy search accepts a part of the name, so "arg" finds "Target", while the exact search
    // above rejects even the beginning "Targ".
    EXPECT_EQ(TransformExtensions::FindChildRecursivelyFuzzy(root->transform(), "arg"), deep->transform());
    // "A" is visited first but does not contain "A1", so the search goes on to its child.
    EXPECT_EQ(TransformExtensions::FindChildRecursivelyFuzzy(root->transform(), "A1"),
              deep->parentObject()->transform());
}

TEST(TransformExtensions, ActivatesOneChildBySiblingIndexAndAnIndexOutOfRangeSwitchesAllOff) {
    eng::Context ctx;
    GameObject* root = Node("Root", nullptr);
    for (int i = 0; i < 9; ++i) Node(std::to_string(i).c_str(), root->transform());
    // Writes one digit per child in sibling order, so index 3 of nine reads as "000100000".
    auto active = [&] {
        std::string out;
        for (auto& c : root->children()) out += c->activeSelf() ? '1' : '0';
        return out;
    };
    TransformExtensions::ActiveateChildrenBySiblingIndex(root->transform(), 3);
    EXPECT_EQ(active(), "000100000");
    // The nine children have the indices 0 to 8, so 9 is the first one past the end.
    TransformExtensions::ActiveateChildrenBySiblingIndex(root->transform(), 9);
    EXPECT_EQ(active(), "000000000");
    TransformExtensions::ActiveateChildrenBySiblingIndex(root->transform(), -1);
    EXPECT_EQ(active(), "000000000");
}

TEST_F(UiFixture, CustomButtonReportsEveryPointerEventAndDragsOnlyWhilePressed) {
    auto* b = Box("Custom", {300, 300})->AddComponent<CustomButton>();
    std::vector<std::string> log;
    auto record = [&](const char* what) {
        // The returned listener copies the pointer to the label, since the parameter is gone when
        // the event arrives, and refers to the log, which lives until the test ends.
        return [&log, what](const eng::PointerEventData&) { log.push_back(what); };
    };
    b->OnEnter.AddListener(b, record("enter"));
    b->OnExit.AddListener(b, record("exit"));
    b->OnMove.AddListener(b, record("move"));
    b->OnUp.AddListener(b, record("up"));
    b->OnClick.AddListener(b, record("click"));
    b->onDown.AddListener(b, record("down"));
    b->onDrag.AddListener(b, record("drag"));
    using T = eng::PointerEventType;
    Pointer(T::Move, {300, 300});
    // The first move onto the button counts as both an enter and a move, in that order.
    EXPECT_EQ(log, (std::vector<std::string>{"enter", "move"}));
    log.clear();
    Pointer(T::Down, {300, 300});
    EXPECT_TRUE(b->pointerDown);
    Pointer(T::Move, {320, 300});
    Pointer(T::Up, {320, 300});
    // Moving 20 units while pressed stays within the box, so the press survives the drag and the
    // release still gives a click, after the "up".
    EXPECT_EQ(log, (std::vector<std::string>{"down", "move", "drag", "up", "click"}));
    EXPECT_FALSE(b->pointerDown);
    log.clear();
    // Leaving while pressed ends the press: no drag from outside, no click on a release elsewhere.
    Pointer(T::Down, {320, 300});
    Pointer(T::Move, {700, 700});
    EXPECT_FALSE(b->pointerDown);
    Pointer(T::Move, {710, 700});
    Pointer(T::Up, {710, 700});
    // The release outside is still reported as "up" to the button that was pressed. The move that
    // leaves the box gives "exit" alone, without "move" or "drag".
    EXPECT_EQ(log, (std::vector<std::string>{"down", "exit", "up"}));
}

TEST_F(UiFixture, TogButtonFlipsOnClickShowsTheMatchingSpriteAndReportsTheNewState) {
    GameObject* g = Box("Tog", {300, 300});
    auto* tog = g->AddComponent<TogButton>();
    tog->onSprite = "Icons/Tick";
    tog->offSprite = "Icons/Close";
    std::vector<bool> reported;
    tog->onClick = [&](bool s) { reported.push_back(s); };
    tog->SetState(true);  // set in code: shown, not reported
    EXPECT_EQ(g->GetComponent<eng::Image>()->sprite, "Icons/Tick");
    EXPECT_TRUE(reported.empty());
    // Two full clicks take the state from true to false and back, so the reports are false, then
    // true, and the sprite ends as it began.
    for (int i = 0; i < 2; ++i) {
        Pointer(eng::PointerEventType::Down, {300, 300});
        Pointer(eng::PointerEventType::Up, {300, 300});
    }
    EXPECT_EQ(reported, (std::vector<bool>{false, true}));
    EXPECT_TRUE(tog->State());
    EXPECT_EQ(g->GetComponent<eng::Image>()->sprite, "Icons/Tick");
    tog->interactable = false;
    Pointer(eng::PointerEventType::Down, {300, 300});
    Pointer(eng::PointerEventType::Up, {300, 300});
    // The count is still 2: a button that is not interactable neither flips nor reports.
    EXPECT_EQ(reported.size(), 2u);
}

TEST_F(UiFixture, ParticleBurstFadesAwayAndATeardownMidBurstLeavesNoTween) {
    GameObject* g = Box("Burst", {500, 500});
    auto* burst = g->AddComponent<UIParticleBurst>();
    burst->Play();
    burst->Play();
    // A second Play adds its particles to those still alive instead of starting over.
    EXPECT_EQ(burst->liveParticles(), 2 * burst->count);
    // 80 frames are about 1.33 s, long enough for both bursts to end and release their tweens.
    for (int i = 0; i < 80; ++i) ctx.engine().Tick(1.f / 60);
    EXPECT_FALSE(burst->isPlaying());
    EXPECT_EQ(eng::Tweens::TotalCount(), 0);
    burst->Play();
    ctx.engine().Tick(1.f / 60);
    // Destroys the object one frame into a new burst. The tick after it lets the teardown finish;
    // a tween left over would go on working on particles that no longer exist.
    eng::Destroy(g);
    ctx.engine().Tick(1.f / 60);
    EXPECT_EQ(eng::Tweens::TotalCount(), 0);
}
