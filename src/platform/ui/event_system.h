#pragma once
// Pointer routing for the UI: each frame, after Input has applied its events, finds the topmost
// raycast target under the pointer and sends press, release, click and drag events to the
// components that handle them (see event_handlers.h).
#include <vector>

#include "platform/core/math.h"
#include "platform/ui/event_handlers.h"

namespace eng {

class Canvas;
class Context;
class Graphic;

class UIEventSystem {
public:
    UIEventSystem();
    ~UIEventSystem();
    UIEventSystem(const UIEventSystem&) = delete;
    UIEventSystem& operator=(const UIEventSystem&) = delete;

    // Every raycast target under the screen point, topmost first. Draw order decides: root canvases by
    // sortingOrder, then depth first within a canvas (children above parents, later siblings above
    // earlier ones). Masks, canvas groups that do not block raycasts and the graphics' own
    // IsRaycastLocationValid are respected.
    std::vector<Graphic*> RaycastAll(Vector2 screenPoint) const;
    // The object of the topmost raycast target, or null.
    GameObject* Raycast(Vector2 screenPoint) const;
    // Whether the pointer is over a raycast target now (the game ignores world taps under panels).
    bool IsPointerOverUI() const;
    static bool IsRaycastHit(const Graphic* graphic, Vector2 screenPoint);

    // Screen pixels the pointer must travel from the press before a drag begins.
    float dragThreshold = 10;

    bool isPressed() const { return pressed_; }
    const PointerEventData& pointer() const { return pointer_; }
    // Root canvases, lowest first.
    std::vector<Canvas*> RootCanvases() const;

    // The Phase::Input hook: refits the canvases to the screen, then routes this frame's pointer events.
    void Process();

    void RegisterCanvas(Canvas* canvas);
    void UnregisterCanvas(Canvas* canvas);

private:
    void Press(Vector2 position);
    void Move(Vector2 position);
    void Release(Vector2 position);
    // Sends exit, enter and move for the objects under the pointer at `position`.
    void Hover(Vector2 position);

    Context* ctx_;
    int systemId_ = 0;
    std::vector<Ref<Canvas>> canvases_;
    PointerEventData pointer_;
    bool pressed_ = false;
    // The object under the pointer and its ancestors, deepest first, as of the last hover update.
    std::vector<Ref<GameObject>> hovered_;
    Vector2 hoverPosition_{-1e9f, -1e9f};
};

}  // namespace eng
