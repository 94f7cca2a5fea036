#pragma once
// What the automation driver's `state` says of a panel's parts: a button as {path (for `click`), shown,
// interactable}, a scrolled list's window and where a press on one of its tiles lands, and the panel's
// mediator by its type.
#include <nlohmann/json.hpp>

#include "platform/app/driver_view.h"
#include "platform/ui/ui.h"
#include "shell/panels/game_facade.h"

namespace cr {

// A part is shown while it is active in the hierarchy; no part is not shown.
bool Showing(const eng::GameObject* g);
// `shown` is active in the hierarchy, `interactable` shown and taking presses; null for no button.
nlohmann::ordered_json ButtonJson(const eng::Button* b);
// The same button as the driver's typed view holds it; all empty for no button.
eng::view::UiButton ButtonView(const eng::Button* b);

// A scrolled list's window as [left, bottom, right, top] canvas points (1080 x 1920, origin bottom-left),
// where a finger drags the list; null while it is not shown.
nlohmann::ordered_json ListWindow(const eng::ScrollRect* list);

// Adds to a tile's entry its centre as a canvas `point` and whether it is `visible`: inside the list's
// window, where a press reaches it (outside, the list's mask takes the press).
void AddListPlace(nlohmann::ordered_json& tile, const eng::ScrollRect* list, const eng::Transform* item);

// The registered mediator of type M, when the hub exists.
template <class M>
M* FindMediator() {
    if (!GameFacade::Exists()) return nullptr;
    return dynamic_cast<M*>(GameFacade::Instance().RetrieveMediator(M::NAME));
}

}  // namespace cr
