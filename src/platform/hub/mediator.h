#pragma once
// A named go-between for a view: told about the notifications it lists as its interests.
#include <any>
#include <string>
#include <vector>

#include "platform/hub/notification.h"

namespace eng::hub {

class Mediator {
public:
    explicit Mediator(std::string name, std::any viewComponent = {});
    virtual ~Mediator();
    Mediator(const Mediator&) = delete;
    Mediator& operator=(const Mediator&) = delete;

    const std::string& mediatorName() const { return mediatorName_; }
    std::any& viewComponent() { return viewComponent_; }
    const std::any& viewComponent() const { return viewComponent_; }

    // Read once, when the mediator is registered; later changes have no effect.
    virtual std::vector<std::string> ListNotificationInterests() const;
    virtual void HandleNotification(const Notification& n);
    // Called by the facade after registering and after removing this mediator.
    virtual void OnRegister();
    virtual void OnRemove();

private:
    std::string mediatorName_;
    std::any viewComponent_;
};

}  // namespace eng::hub
