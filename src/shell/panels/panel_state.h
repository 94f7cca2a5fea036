#pragma once
// What the automation driver's `state` says of a panel's parts: a button's path (for `click`), whether it
// shows and whether a press would take, and the panel's mediator by its type.
#include <nlohmann/json.hpp>

#include "platform/ui/ui.h"
#include "shell/panels/game_facade.h"

namespace cr::panel_state {

// `path`, `shown` (active in the hierarchy) and `interactable` (shown and taking presses); null for none.
nlohmann::ordered_json Button(const eng::Button* b);
bool Showing(const eng::GameObject* g);

// The mediator named M::NAME when the facade exists and it is registered; null otherwise.
template <class M>
M* Mediator() {
    if (!GameFacade::Exists()) return nullptr;
    return dynamic_cast<M*>(GameFacade::Instance().RetrieveMediator(M::NAME));
}

}  // namespace cr::panel_state
