#include "shell/panels/panel_state.h"

namespace cr {

nlohmann::ordered_json ButtonJson(const eng::Button* b) {
    if (!b) return nullptr;
    const bool shown = b->gameObject()->activeInHierarchy();
    return {
        {"path", b->gameObject()->Path()}, {"shown", shown}, {"interactable", shown && b->IsInteractable()}};
}

}  // namespace cr
