/*
 * Describes buttons and list tiles for the automation driver, turning screen positions into canvas
 * points. A missing button or list yields an empty or null answer instead of a failure.
 */
#include "shell/panels/panel_state.h"

namespace cr {

namespace {

const eng::RectTransform* RectOf(const eng::Transform* t) {
    return dynamic_cast<const eng::RectTransform*>(t);
}

eng::Vector2 ToCanvas(const eng::GameObject* g, eng::Vector2 screen) {
    const eng::Canvas* canvas = g->GetComponentInParent<eng::Canvas>();
    // The root canvas does the conversion, so parts under nested canvases share one coordinate
    // space; without a canvas the screen point is returned unchanged.
    return canvas ? canvas->rootCanvas()->ScreenToCanvas(screen) : screen;
}

}  // namespace

bool Showing(const eng::GameObject* g) {
    return g && g->activeInHierarchy();
}

eng::view::UiButton ButtonView(const eng::Button* b) {
    if (!b) return {};
    const bool shown = Showing(b->gameObject());
    return {b->gameObject()->Path(), shown, shown && b->IsInteractable()};
}

nlohmann::ordered_json ButtonJson(const eng::Button* b) {
    if (!b) return nullptr;
    const eng::view::UiButton v = ButtonView(b);
    return {{"path", v.path}, {"shown", v.shown}, {"interactable", v.interactable}};
}

nlohmann::ordered_json ListWindow(const eng::ScrollRect* list) {
    const eng::RectTransform* view = list ? RectOf(list->transform()) : nullptr;
    if (!view || !view->gameObject()->activeInHierarchy()) return nullptr;
    const auto corners = view->GetWorldCorners();
    // Corners 0 and 2 are opposite, bottom-left and top-right, so two points describe the window.
    const eng::Vector2 low = ToCanvas(view->gameObject(), {corners[0].x, corners[0].y});
    const eng::Vector2 high = ToCanvas(view->gameObject(), {corners[2].x, corners[2].y});
    return nlohmann::ordered_json::array({low.x, low.y, high.x, high.y});
}

void AddListPlace(nlohmann::ordered_json& tile, const eng::ScrollRect* list, const eng::Transform* item) {
    const eng::RectTransform* view = list ? RectOf(list->transform()) : nullptr;
    const eng::RectTransform* rt = RectOf(item);
    // Without a rect the tile's entry gets neither field.
    if (!rt) return;
    const eng::Vector2 centre = eng::ScreenCenterOf(rt);
    const eng::Vector2 point = ToCanvas(rt->gameObject(), centre);
    tile["point"] = nlohmann::ordered_json::array({point.x, point.y});
    // Tested with the screen centre, not the converted point. Only the centre counts, so a partly
    // clipped tile can still be visible; without a list the answer is false.
    tile["visible"] = view && eng::RectangleContainsScreenPoint(view, centre);
}

}  // namespace cr
