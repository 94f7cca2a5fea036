/*
 * Drives the Input service one frame at a time and checks what it reports. Events are pushed into
 * a queue first, a Tick takes them off, and the button, position and axis queries are read
 * afterwards. A press holds back whatever was queued behind it until the next Tick, while moves
 * queued together are summed within one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/core.h"
#include "platform/input/input.h"

using namespace eng;

namespace {
// Button state expected after one Tick: the press edge, the level, and the release edge. On the
// release frame held is already false.
struct Frame {
    bool down, held, up;
};
}  // namespace

TEST(Input, PressAndReleaseQueuedTogetherAreBothSeenOnConsecutiveFrames) {
    Context ctx;
    auto& in = ctx.Service<Input>();
    EXPECT_EQ(in.screenWidth(), 1080);
    EXPECT_EQ(in.screenHeight(), 1920);
    in.PushPointer(PointerEventType::Down, {100, 200});
    in.PushPointer(PointerEventType::Up, {100, 200});
    // A second click in the same burst must not be lost either.
    in.PushPointer(PointerEventType::Down, {300, 400});
    in.PushPointer(PointerEventType::Up, {300, 400});
    // Four queued events need four ticks, one edge each; the fifth tick finds the queue empty, so
    // both edges must clear.
    std::vector<Frame> expected = {{true, true, false},
                                   {false, false, true},
                                   {true, true, false},
                                   {false, false, true},
                                   {false, false, false}};
    for (size_t i = 0; i < expected.size(); ++i) {
        ctx.engine().Tick(1.f / 60);
        SCOPED_TRACE(i);
        EXPECT_EQ(in.GetMouseButtonDown(0), expected[i].down);
        EXPECT_EQ(in.GetMouseButton(0), expected[i].held);
        EXPECT_EQ(in.GetMouseButtonUp(0), expected[i].up);
        EXPECT_FALSE(in.GetMouseButton(1));
    }
    // The position outlives the release and the idle frame: it stays where the last event put it.
    EXPECT_EQ(in.mousePosition(), Vector2(300, 400));
    EXPECT_EQ(in.pendingEvents(), 0u);
}

TEST(Input, MouseAxesArePixelsMovedThisFrameTimesSensitivity) {
    struct Step {
        std::vector<PointerEvent> events;
        float sensitivity;
        float mouseX, mouseY;
    };
    // The steps share one Input, so each starts from the pointer position the previous one left;
    // reordering them changes the expected values. The summed step runs from 550 to 590 in x, and
    // 40 pixels times 0.1 gives 4.
    const std::vector<Step> steps = {
        {{{PointerEventType::Move, {100, 100}}}, 0.1f, 10, 10},  // from the origin
        {{}, 0.1f, 0, 0},                                        // no motion this frame
        {{{PointerEventType::Down, {500, 900}}}, 0.1f, 0, 0},    // a press lands: the jump is not motion
        {{{PointerEventType::Move, {550, 880}}}, 0.1f, 5, -2},   // drag
        {{{PointerEventType::Move, {560, 880}}, {PointerEventType::Move, {590, 870}}},
         0.1f,
         4,
         -1},                                                  // summed
        {{{PointerEventType::Move, {600, 870}}}, 0.5f, 5, 0},  // sensitivity is settable
        {{{PointerEventType::Up, {580, 870}}}, 0.1f, -2, 0},   // the lift's own move counts
        {{}, 0.1f, 0, 0},
    };
    Context ctx;
    auto& in = ctx.Service<Input>();
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        in.SetMouseSensitivity(steps[i].sensitivity);
        for (auto& e : steps[i].events) in.PushPointer(e.type, e.screenPixels);
        ctx.engine().Tick(1.f / 60);
        EXPECT_NEAR(in.GetAxis("Mouse X"), steps[i].mouseX, 1e-4f);
        EXPECT_NEAR(in.GetAxis("Mouse Y"), steps[i].mouseY, 1e-4f);
    }
}

TEST(Input, MovesQueuedAfterAPressWaitSoThePressIsSeenWhereItLanded) {
    Context ctx;
    auto& in = ctx.Service<Input>();
    in.PushPointer(PointerEventType::Down, {10, 10});
    in.PushPointer(PointerEventType::Move, {60, 10});
    ctx.engine().Tick(1.f / 60);
    EXPECT_TRUE(in.GetMouseButtonDown(0));
    EXPECT_EQ(in.mousePosition(), Vector2(10, 10));
    ctx.engine().Tick(1.f / 60);
    EXPECT_EQ(in.mousePosition(), Vector2(60, 10));
    // The held-back move counts in full on its own frame: 50 pixels at the default sensitivity
    // give 5.
    EXPECT_NEAR(in.GetAxis("Mouse X"), 5, 1e-4f);
}

TEST(Input, UnknownAxisLogsOnceAndReadsZero) {
    Context ctx;
    ctx.log().SetEcho(false);
    auto& in = ctx.Service<Input>();
    // Real motion is queued so that a zero from an unknown axis cannot be mistaken for an idle
    // pointer.
    in.PushPointer(PointerEventType::Move, {100, 0});
    ctx.engine().Tick(1.f / 60);
    EXPECT_EQ(in.GetAxis("Horizontal"), 0);
    EXPECT_EQ(in.GetAxis("Horizontal"), 0);
    EXPECT_EQ(in.GetAxis("Jump"), 0);
    int horizontal = 0, jump = 0;
    for (auto& l : ctx.log().lines()) {
        // Each matching log line adds one, so the two reads of the same axis must leave a single
        // line.
        horizontal += l.text.find("\"Horizontal\"") != std::string::npos;
        jump += l.text.find("\"Jump\"") != std::string::npos;
    }
    EXPECT_EQ(horizontal, 1);
    EXPECT_EQ(jump, 1);
}
