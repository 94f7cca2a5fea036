#include "platform/host/host.h"

#include "platform/core/context.h"

namespace eng {

namespace {
struct HostSlot {
    std::unique_ptr<HostBridge> host;
};
}  // namespace

HostBridge& Host() {
    auto& slot = Context::Current().Service<HostSlot>();
    if (!slot.host) slot.host = std::make_unique<DesktopHost>();
    return *slot.host;
}

void InstallHost(std::unique_ptr<HostBridge> host) {
    auto& slot = Context::Current().Service<HostSlot>();
    if (!host) host = std::make_unique<DesktopHost>();
    // The receiver belongs to the game, which may have set it before a test or the shell swapped hosts.
    if (slot.host && !host->receiver_) host->receiver_ = std::move(slot.host->receiver_);
    slot.host = std::move(host);
}

}  // namespace eng
