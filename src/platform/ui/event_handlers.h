#pragma once
// Pointer event data and the handler interfaces components implement to receive pointer events.
// An event goes to the nearest object, from the one under the pointer up through its ancestors,
// with an active and enabled component implementing the handler; every such component on that
// object receives it.
#include <vector>

#include "platform/core/creator_scope.h"
#include "platform/core/game_object.h"

namespace eng {

struct PointerEventData {
    Vector2 position{0, 0};                 // screen pixels, origin bottom-left
    Vector2 delta{0, 0};                    // screen pixels moved since the last event
    Vector2 pressPosition{0, 0};            // where the press landed
    Ref<GameObject> pointerCurrentRaycast;  // topmost raycast target under the pointer now
    Ref<GameObject> pointerPressRaycast;    // topmost raycast target under the press
    Ref<GameObject> pointerPress;           // object that handled the press (down, or else click)
    Ref<GameObject> pointerDrag;            // object that receives drag events
    bool eligibleForClick = false;
    bool dragging = false;
    // Cleared by handlers that want drags from the first pixel (sliders, joysticks).
    bool useDragThreshold = true;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
// Hover: enter and exit go to every object from the one under the pointer up through its ancestors
// as the pointer comes onto or leaves it (pressed or not); move goes to them while the pointer moves.
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& e) = 0;
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& e) = 0;
};
class IPointerMoveHandler {
public:
    virtual ~IPointerMoveHandler() = default;
    virtual void OnPointerMove(PointerEventData& e) = 0;
};
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};

namespace events {

// Active and enabled components of `g` implementing Handler.
template <class Handler>
std::vector<Ref<Component>> HandlersOn(GameObject* g) {
    std::vector<Ref<Component>> out;
    if (!g || !g->IsAlive() || !g->activeInHierarchy()) return out;
    for (Component* c : g->componentsView())
        if (c->isActiveAndEnabled() && dynamic_cast<Handler*>(c)) out.emplace_back(c);
    return out;
}

// The nearest object from `g` up that has a Handler, or null.
template <class Handler>
GameObject* GetEventHandler(GameObject* g) {
    for (; g; g = g->parentObject())
        if (!HandlersOn<Handler>(g).empty()) return g;
    return nullptr;
}

// Sends to every Handler on `g`, each as its component's code; a handler that destroys or disables
// another one skips it.
template <class Handler, class Fn>
bool Execute(GameObject* g, Fn&& fn) {
    auto handlers = HandlersOn<Handler>(g);
    for (auto& ref : handlers)
        if (Component* c = ref.get(); c && c->isActiveAndEnabled()) {
            CreatorScope running(c);
            fn(*dynamic_cast<Handler*>(c));
        }
    return !handlers.empty();
}

// Sends to the nearest object from `g` up that has a Handler; returns that object.
template <class Handler, class Fn>
GameObject* ExecuteHierarchy(GameObject* g, Fn&& fn) {
    GameObject* target = GetEventHandler<Handler>(g);
    if (target) Execute<Handler>(target, fn);
    return target;
}

}  // namespace events

}  // namespace eng
