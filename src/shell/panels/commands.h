#pragma once
// The three commands of the panel hub.
#include "platform/hub/hub.h"

namespace cr {

// Registers the player-data proxy.
class StartUpCommand : public eng::hub::Command {
public:
    void Execute(const eng::hub::Notification& n) override;
};

// Shows a panel by name, creating its mediator and view on the first show.
class ShowPanelCommand : public eng::hub::Command {
public:
    void Execute(const eng::hub::Notification& n) override;
};

// Hides a registered panel; an unknown or never shown one is left alone.
class HidePanelCommand : public eng::hub::Command {
public:
    void Execute(const eng::hub::Notification& n) override;
};

}  // namespace cr
