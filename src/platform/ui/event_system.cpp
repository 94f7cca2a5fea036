/*
 * Turns the state of mouse button 0 and the pointer position into hover, press, drag and click
 * calls on UI components. Canvases register here; Process refits the root ones, updates hover,
 * then runs Press, Move or Release. These three share pointer_, which Press fills, handlers may
 * change and Release resets, while hover keeps its own list. Targets come from Raycast, which
 * walks the sorted root canvases from the top down and tests graphics with IsRaycastHit. Objects
 * are held between frames as Ref and checked for null before use, since a handler may destroy
 * them.
 */
#include "platform/ui/event_system.h"

#include <algorithm>

#include "platform/core/context.h"
#include "platform/input/input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/mask.h"

namespace eng {

UIEventSystem::UIEventSystem() : ctx_(&Context::Current()) {
    // Input's hook must run first so this one sees the frame's events.
    ctx_->Service<Input>();
    // The callback captures this, so the object must stay at one address and the destructor must
    // remove the system.
    systemId_ = ctx_->engine().AddSystem(
        Phase::Input, [this] { Process(); }, SystemPriority::UIRouting);
}

UIEventSystem::~UIEventSystem() {
    ctx_->engine().RemoveSystem(systemId_);
}

void UIEventSystem::RegisterCanvas(Canvas* canvas) {
    // Removing first keeps one entry per canvas and puts a re-registered canvas last, above others
    // of equal sortingOrder.
    UnregisterCanvas(canvas);
    canvases_.emplace_back(canvas);
}

void UIEventSystem::UnregisterCanvas(Canvas* canvas) {
    // Entries whose canvas is gone are dropped here too.
    std::erase_if(canvases_, [canvas](const Ref<Canvas>& c) { return !c || c.get() == canvas; });
}

const std::vector<Canvas*>& UIEventSystem::RootCanvases() const {
    // Refilled in place: once it has grown, a frame allocates nothing here.
    std::vector<Canvas*>& out = rootCanvases_;
    out.clear();
    for (auto& ref : canvases_)
        if (Canvas* c = ref.get(); c && c->isActiveAndEnabled() && c->isRootCanvas()) out.push_back(c);
    // A stable insertion sort: few canvases, and no temporary buffer.
    for (size_t i = 1; i < out.size(); ++i)
        for (size_t j = i; j > 0 && out[j - 1]->sortingOrder > out[j]->sortingOrder; --j)
            std::swap(out[j - 1], out[j]);
    return out;
}

// The tests run in turn and the first failure rejects the graphic: flags, rectangle, masks, canvas
// groups, then the graphic's own shape.
bool UIEventSystem::IsRaycastHit(const Graphic* g, Vector2 screenPoint) {
    if (!g || !g->raycastTarget || !g->isActiveAndEnabled()) return false;
    if (!RectangleContainsScreenPoint(g->rectTransform(), screenPoint)) return false;
    bool masked = false;
    // Starts at the graphic's own object, so a mask there counts as well. The point must lie
    // inside every active mask up to the root.
    for (const GameObject* o = g->gameObject(); o && !masked; o = o->parentObject())
        o->ForEachComponent([&](Component* c) {
            if (!c->isActiveAndEnabled()) return;
            if (auto* m = dynamic_cast<Mask*>(c)) masked = masked || !m->ContainsScreenPoint(screenPoint);
            if (auto* m = dynamic_cast<RectMask2D*>(c))
                masked = masked || !m->ContainsScreenPoint(screenPoint);
        });
    if (masked) return false;
    if (!CanvasGroup::AllowsRaycasts(g->gameObject())) return false;
    Canvas* canvas = g->canvas();
    // The shape test expects canvas units; with a scale factor of 2, pixel (300, 200) is passed as
    // (150, 100).
    return g->IsRaycastLocationValid(canvas ? canvas->ScreenToCanvas(screenPoint) : screenPoint);
}

std::vector<Graphic*> UIEventSystem::RaycastAll(Vector2 screenPoint) const {
    std::vector<Graphic*> hits;
    const auto& roots = RootCanvases();
    for (auto c = roots.rbegin(); c != roots.rend(); ++c) {
        auto graphics = (*c)->GraphicsInDrawOrder();
        for (auto g = graphics.rbegin(); g != graphics.rend(); ++g)
            if (IsRaycastHit(*g, screenPoint)) hits.push_back(*g);
    }
    return hits;
}

GameObject* UIEventSystem::Raycast(Vector2 screenPoint) const {
    const auto& roots = RootCanvases();
    const auto hits = [screenPoint](Graphic* g) { return IsRaycastHit(g, screenPoint); };
    for (auto c = roots.rbegin(); c != roots.rend(); ++c)
        if (Graphic* g = (*c)->TopmostOf(hits)) return g->gameObject();
    return nullptr;
}

bool UIEventSystem::IsPointerOverUI() const {
    return Raycast(ctx_->Service<Input>().mousePosition()) != nullptr;
}

void UIEventSystem::Process() {
    // Refitting comes before the ray casts below, which rely on the canvases matching the current
    // screen.
    for (Canvas* c : RootCanvases()) c->Refresh();
    Input& input = ctx_->Service<Input>();
    Vector2 position = input.mousePosition();
    Hover(position);
    if (input.GetMouseButtonDown(0)) {
        Press(position);
        return;
    }
    if (!pressed_) return;
    // Moving before releasing lets a drag receive the final position before its end event.
    if (position != pointer_.position) Move(position);
    if (input.GetMouseButtonUp(0)) Release(position);
}

void UIEventSystem::Hover(Vector2 position) {
    bool moved = position != hoverPosition_;
    hoverPosition_ = position;
    std::vector<Ref<GameObject>> now;
    // The ray cast is skipped while the pointer rests over nothing. Over something it is repeated
    // even at rest, so an object that moves away or disappears still ends its hover.
    for (GameObject* g = moved || !hovered_.empty() ? Raycast(position) : nullptr; g; g = g->parentObject())
        now.emplace_back(g);
    auto contains = [](const std::vector<Ref<GameObject>>& list, GameObject* g) {
        return std::any_of(list.begin(), list.end(), [g](const Ref<GameObject>& r) { return r.get() == g; });
    };
    // Hover handlers get a copy, so their changes to the event don't reach the press in progress.
    PointerEventData e = pointer_;
    e.position = position;
    e.pointerCurrentRaycast = now.empty() ? nullptr : now.front().get();
    auto before = std::move(hovered_);
    hovered_ = now;
    // Exits run deepest first and enters outermost first. Going from button A to button B in panel
    // P, A exits and B enters, while P, present in both lists, gets neither.
    for (auto& ref : before)
        if (GameObject* g = ref.get(); g && !contains(now, g))
            events::Execute<IPointerExitHandler>(g, [&](IPointerExitHandler& h) { h.OnPointerExit(e); });
    for (auto it = now.rbegin(); it != now.rend(); ++it)
        if (GameObject* g = it->get(); g && !contains(before, g))
            events::Execute<IPointerEnterHandler>(g, [&](IPointerEnterHandler& h) { h.OnPointerEnter(e); });
    if (!moved) return;
    for (auto& ref : now)
        if (GameObject* g = ref.get())
            events::Execute<IPointerMoveHandler>(g, [&](IPointerMoveHandler& h) { h.OnPointerMove(e); });
}

void UIEventSystem::Press(Vector2 position) {
    pointer_ = PointerEventData{};
    pointer_.position = pointer_.pressPosition = position;
    pointer_.eligibleForClick = true;
    pressed_ = true;
    GameObject* hit = Raycast(position);
    pointer_.pointerCurrentRaycast = pointer_.pointerPressRaycast = hit;
    GameObject* press = events::ExecuteHierarchy<IPointerDownHandler>(
        hit, [&](IPointerDownHandler& h) { h.OnPointerDown(pointer_); });
    // Something that only clicks still owns the press, so the click can match it on release.
    if (!press) press = events::GetEventHandler<IPointerClickHandler>(hit);
    pointer_.pointerPress = press;
    GameObject* drag = events::GetEventHandler<IDragHandler>(hit);
    pointer_.pointerDrag = drag;
    // Runs before any movement is routed, so a handler can clear useDragThreshold in time for the
    // first Move.
    if (drag)
        events::Execute<IInitializePotentialDragHandler>(
            drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(pointer_); });
}

void UIEventSystem::Move(Vector2 position) {
    pointer_.delta = position - pointer_.position;
    pointer_.position = position;
    pointer_.pointerCurrentRaycast = Raycast(position);
    GameObject* drag = pointer_.pointerDrag.get();
    if (!drag) return;
    // With a threshold of 10, a press at (100, 100) starts dragging at (106, 108), exactly 10
    // pixels away, but not at (106, 107).
    if (!pointer_.dragging &&
        (!pointer_.useDragThreshold || glm::length(position - pointer_.pressPosition) >= dragThreshold)) {
        events::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(pointer_); });
        // Set after the begin event, so OnBeginDrag still sees dragging as false.
        pointer_.dragging = true;
    }
    if (!pointer_.dragging) return;
    // A drag owned by something else (a scroll view under a button) cancels the button's press.
    if (GameObject* press = pointer_.pointerPress.get(); press != drag) {
        if (press)
            events::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(pointer_); });
        pointer_.eligibleForClick = false;
        pointer_.pointerPress = nullptr;
    }
    // Read again because the handlers above may have destroyed the object or changed pointerDrag.
    if ((drag = pointer_.pointerDrag.get()))
        events::Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(pointer_); });
}

void UIEventSystem::Release(Vector2 position) {
    pointer_.position = position;
    GameObject* over = Raycast(position);
    pointer_.pointerCurrentRaycast = over;
    if (GameObject* press = pointer_.pointerPress.get()) {
        events::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(pointer_); });
        // A click needs the press to survive the up handler and the release to resolve to the same
        // click handler. Dragging the pressed object itself leaves it eligible.
        if (pointer_.eligibleForClick && pointer_.pointerPress.get() == press &&
            events::GetEventHandler<IPointerClickHandler>(over) == press)
            events::Execute<IPointerClickHandler>(
                press, [&](IPointerClickHandler& h) { h.OnPointerClick(pointer_); });
    }
    if (GameObject* drag = pointer_.pointerDrag.get(); drag && pointer_.dragging)
        events::Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(pointer_); });
    pressed_ = false;
    // The last position outlives the reset, so pointer() still reports it between presses.
    Vector2 keep = pointer_.position;
    pointer_ = PointerEventData{};
    pointer_.position = keep;
}

}  // namespace eng
