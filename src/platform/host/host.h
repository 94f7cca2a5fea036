#pragma once
// The host-application bridge: the interface, the desktop host, the test host, and the context's
// current host.
#include <memory>

#include "platform/host/desktop_host.h"
#include "platform/host/host_bridge.h"
#include "platform/host/test_host.h"

namespace eng {

// The current context's host; a DesktopHost with default settings if none was installed.
HostBridge& Host();
// Replaces the context's host (null: a default DesktopHost). The game's receiver moves
// over to the new host unless that one already has its own. Not from inside a call of the old host.
void InstallHost(std::unique_ptr<HostBridge> host);

}  // namespace eng
