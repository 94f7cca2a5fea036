#pragma once
// The driver's words for a tile list panel: a button as {path, shown, interactable}, and the panel's
// common fields.
#include <nlohmann/json.hpp>

#include "platform/ui/ui.h"
#include "shell/panels/game_facade.h"

namespace cr {

nlohmann::ordered_json ButtonJson(const eng::Button* b);

// The registered mediator of type M, when the hub exists.
template <class M>
M* FindMediator() {
    if (!GameFacade::Exists()) return nullptr;
    return dynamic_cast<M*>(GameFacade::Instance().RetrieveMediator(M::NAME));
}

}  // namespace cr
