// The steering hint of the first run goes once the player steers, and not for a plain tap.
#include <gtest/gtest.h>

#include "platform/core/core.h"
#include "platform/input/input.h"
#include "runner/hud/steer_hint.h"

namespace cr {
namespace {

TEST(SteerHint, GoesOnceThePlayerDragsSidewaysAndStaysForATap) {
    struct Case {
        const char* what;
        float dx;
        bool shown;
    };
    // The distance is the whole drag in pixels, spread over 20 moves: 200 makes 10 per frame, 3
    // only 0.15. The hint's limit must lie between these totals.
    for (Case c : {Case{"a tap", 0, true}, Case{"a small wobble", 3, true}, Case{"a steer", 200, false}}) {
        SCOPED_TRACE(c.what);
        // A context of its own for each case keeps a hint hidden by one drag from affecting the
        // next.
        eng::Context ctx;
        ctx.log().SetEcho(false);
        auto& input = ctx.Service<eng::Input>();
        auto* hint = eng::GameObject::Create("Guided_1");
        hint->AddComponent<SteerHint>();
        input.PushPointer(eng::PointerEventType::Down, {270, 300});
        ctx.engine().Tick(1.f / 60);
        for (int i = 1; i <= 20; ++i) {
            input.PushPointer(eng::PointerEventType::Move, {270 + c.dx * i / 20, 300});
            ctx.engine().Tick(1.f / 60);
        }
        input.PushPointer(eng::PointerEventType::Up, {270 + c.dx, 300});
        // The release needs a frame too, since a tap must not hide the hint on letting go either.
        ctx.engine().Tick(1.f / 60);
        EXPECT_EQ(hint->activeSelf(), c.shown);
    }
}

}  // namespace
}  // namespace cr
