#pragma once
// Shared helpers for the UI tests: a canvas on a 1080 x 1920 screen and boxes placed in canvas units.
#include <gtest/gtest.h>

#include "platform/core/core.h"
#include "platform/input/input.h"
#include "platform/ui/ui.h"

namespace eng::test {

inline RectTransform* Rt(GameObject* g) {
    return static_cast<RectTransform*>(g->transform());
}

// A box whose lower-left corner sits at `min` of its parent's lower-left corner, of size `size`.
inline GameObject* Box(const char* name, Transform* parent, Vector2 min, Vector2 size) {
    GameObject* g = GameObject::Create<RectTransform>(name, parent);
    Rt(g)->SetAnchors({0, 0}, {0, 0});
    Rt(g)->SetPivot({0, 0});
    Rt(g)->SetSizeDelta(size);
    Rt(g)->SetAnchoredPosition(min);
    return g;
}

inline Image* ImageBox(const char* name, Transform* parent, Vector2 min, Vector2 size) {
    return Box(name, parent, min, size)->AddComponent<Image>();
}

inline void ExpectNear2(Vector2 a, Vector2 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
}

// Pointer gestures through the real input queue, one frame per event.
struct Pointer {
    Context& ctx;
    void Event(PointerEventType type, Vector2 screen) {
        ctx.Service<Input>().PushPointer(type, screen);
        ctx.engine().Tick(1.f / 60);
    }
    void Down(Vector2 p) { Event(PointerEventType::Down, p); }
    void Move(Vector2 p) { Event(PointerEventType::Move, p); }
    void Up(Vector2 p) { Event(PointerEventType::Up, p); }
    void Tap(Vector2 p) { Down(p), Up(p); }
    void Drag(Vector2 from, Vector2 to, int steps) {
        Down(from);
        for (int i = 1; i <= steps; ++i) Move(from + (to - from) * (static_cast<float>(i) / steps));
        Up(to);
    }
};

}  // namespace eng::test
