#include "shell/panels/panel_state.h"

namespace cr {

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

}  // namespace cr
