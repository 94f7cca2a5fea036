/*
 * Stores the name and data it is given; both registration callbacks do nothing unless overridden.
 */
#include "platform/hub/proxy.h"

namespace eng::hub {

Proxy::Proxy(std::string name, std::any data) : proxyName_(std::move(name)), data_(std::move(data)) {}
Proxy::~Proxy() = default;
void Proxy::OnRegister() {}
void Proxy::OnRemove() {}

}  // namespace eng::hub
