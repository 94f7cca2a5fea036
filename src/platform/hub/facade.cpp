/*
 * Routes each notification synchronously: first to a fresh command built by the factory under its
 * name, then to the mediators whose interests include that name. Interest lists and running
 * deliveries share one Observer per mediator, so clearing its pointer silences that mediator
 * everywhere at once. The constructor sets nothing up; Initialize must be called on the finished
 * object so that a derived facade's overrides run.
 */
#include "platform/hub/facade.h"

#include <algorithm>

namespace eng::hub {

Facade::~Facade() {
    // Newest first, mediators before the proxies they may read; no callbacks run from here.
    while (!mediators_.empty()) {
        // The interest lists still share this Observer, so its pointer is cleared before pop_back
        // frees the mediator.
        mediators_.back().observer->mediator = nullptr;
        mediators_.pop_back();
    }
    while (!proxies_.empty()) proxies_.pop_back();
}

void Facade::Initialize() {
    if (initialized_) return;
    // Set before the steps run, so a nested Initialize call returns at once. The model comes first
    // so that later steps can look up its proxies.
    initialized_ = true;
    InitializeModel();
    InitializeController();
    InitializeView();
}

void Facade::RegisterCommand(const std::string& name, CommandFactory factory) {
    // An empty factory means removal. The map therefore never holds an empty function, and
    // SendNotification can call what it finds without a check.
    if (factory)
        commands_[name] = std::move(factory);
    else
        commands_.erase(name);
}

void Facade::RemoveCommand(const std::string& name) {
    commands_.erase(name);
}

bool Facade::HasCommand(const std::string& name) const {
    return commands_.count(name) != 0;
}

void Facade::SendNotification(const std::string& name, std::any body, const std::string& type) {
    // Counted for the whole send, the command included: what it removes may be mid-delivery further out.
    struct Sending {
        Facade& f;
        ~Sending() {
            // With one send nested in another the count goes 1, 2, 1, 0: the inner return frees
            // nothing, the outer one does. Being a destructor, this also covers the early return
            // and exceptions.
            if (--f.sending_ > 0) return;
            // Moved to a local first, because a mediator's destructor may send again, and that
            // send would then work on retired_ itself.
            auto retired = std::move(f.retired_);
            f.retired_.clear();
            retired.clear();
        }
    } sending{*this};
    ++sending_;
    const Notification n{name, std::move(body), type};
    if (auto it = commands_.find(name); it != commands_.end()) {
        // A copy: the command may replace or remove its own registration while it runs.
        CommandFactory factory = it->second;
        if (std::unique_ptr<Command> command = factory()) command->Execute(n);
    }
    // Looked up after the command has run, so mediators it registered or removed already count for
    // this notification.
    auto it = observers_.find(name);
    if (it == observers_.end()) return;
    // Handlers may change or erase this list while it is walked. If the first mediator removes the
    // second, the copy still holds the second's Observer, now with a null pointer, and skips it.
    const std::vector<std::shared_ptr<Observer>> snapshot = it->second;
    for (const auto& observer : snapshot)
        if (Mediator* m = observer->mediator) m->HandleNotification(n);
}

size_t Facade::ProxyIndex(const std::string& name) const {
    for (size_t i = 0; i < proxies_.size(); ++i)
        if (proxies_[i]->proxyName() == name) return i;
    return kNone;
}

void Facade::RegisterProxy(std::unique_ptr<Proxy> proxy) {
    if (!proxy || HasProxy(proxy->proxyName())) return;
    Proxy* raw = proxy.get();
    proxies_.push_back(std::move(proxy));
    // Runs last, so the proxy can already be found by name from its own OnRegister.
    raw->OnRegister();
}

Proxy* Facade::RetrieveProxy(const std::string& name) const {
    size_t i = ProxyIndex(name);
    return i == kNone ? nullptr : proxies_[i].get();
}

bool Facade::HasProxy(const std::string& name) const {
    return ProxyIndex(name) != kNone;
}

std::unique_ptr<Proxy> Facade::RemoveProxy(const std::string& name) {
    size_t i = ProxyIndex(name);
    if (i == kNone) return nullptr;
    std::unique_ptr<Proxy> proxy = std::move(proxies_[i]);
    proxies_.erase(proxies_.begin() + static_cast<std::ptrdiff_t>(i));
    // The name is already free here, so OnRemove may register a successor. Ownership goes to the
    // caller: ignoring the result destroys the proxy at once, even during a send.
    proxy->OnRemove();
    return proxy;
}

size_t Facade::MediatorIndex(const std::string& name) const {
    for (size_t i = 0; i < mediators_.size(); ++i)
        if (mediators_[i].mediator->mediatorName() == name) return i;
    return kNone;
}

void Facade::RegisterMediator(std::unique_ptr<Mediator> mediator) {
    if (!mediator || HasMediator(mediator->mediatorName())) return;
    Mediator* raw = mediator.get();
    MediatorEntry entry{std::move(mediator), {}, std::make_shared<Observer>(Observer{raw})};
    // A name listed twice still means one call per notification.
    for (std::string& interest : raw->ListNotificationInterests())
        if (std::find(entry.interests.begin(), entry.interests.end(), interest) == entry.interests.end())
            entry.interests.push_back(std::move(interest));
    for (const std::string& interest : entry.interests) observers_[interest].push_back(entry.observer);
    mediators_.push_back(std::move(entry));
    raw->OnRegister();
}

Mediator* Facade::RetrieveMediator(const std::string& name) const {
    size_t i = MediatorIndex(name);
    return i == kNone ? nullptr : mediators_[i].mediator.get();
}

bool Facade::HasMediator(const std::string& name) const {
    return MediatorIndex(name) != kNone;
}

bool Facade::RemoveMediator(const std::string& name) {
    size_t i = MediatorIndex(name);
    if (i == kNone) return false;
    MediatorEntry entry = std::move(mediators_[i]);
    mediators_.erase(mediators_.begin() + static_cast<std::ptrdiff_t>(i));
    // Silences deliveries already under way, whose snapshots the list clean-up below cannot reach.
    entry.observer->mediator = nullptr;
    for (const std::string& interest : entry.interests) {
        auto list = observers_.find(interest);
        if (list == observers_.end()) continue;
        std::erase(list->second, entry.observer);
        if (list->second.empty()) observers_.erase(list);
    }
    entry.mediator->OnRemove();
    // Outside a send the mediator is freed when `entry` goes out of scope.
    if (sending_ > 0) retired_.push_back(std::move(entry.mediator));
    return true;
}

}  // namespace eng::hub
