/*
 * Supplies the defaults a derived mediator may override; left alone, they do nothing.
 */
#include "platform/hub/mediator.h"

namespace eng::hub {

Mediator::Mediator(std::string name, std::any viewComponent)
    : mediatorName_(std::move(name)), viewComponent_(std::move(viewComponent)) {}
Mediator::~Mediator() = default;
// With no interests the facade never passes this mediator a notification.
std::vector<std::string> Mediator::ListNotificationInterests() const {
    return {};
}
void Mediator::HandleNotification(const Notification&) {}
void Mediator::OnRegister() {}
void Mediator::OnRemove() {}

}  // namespace eng::hub
