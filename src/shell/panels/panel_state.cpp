#include "shell/panels/panel_state.h"

namespace cr::panel_state {

bool Showing(const eng::GameObject* g) {
    return g && g->activeInHierarchy();
}

nlohmann::ordered_json Button(const eng::Button* b) {
    if (!b) return nullptr;
    const bool shown = Showing(b->gameObject());
    return {
        {"path", b->gameObject()->Path()}, {"shown", shown}, {"interactable", shown && b->IsInteractable()}};
}

}  // namespace cr::panel_state
