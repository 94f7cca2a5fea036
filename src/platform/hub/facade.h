#pragma once
// The hub's single entry point: commands by notification name, mediators with their interests, and
// proxies by name. Everything runs synchronously on the caller's thread.
#include <any>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/hub/mediator.h"
#include "platform/hub/notification.h"
#include "platform/hub/proxy.h"

namespace eng::hub {

class Facade {
public:
    using CommandFactory = std::function<std::unique_ptr<Command>()>;

    Facade() = default;
    virtual ~Facade();
    Facade(const Facade&) = delete;
    Facade& operator=(const Facade&) = delete;

    // Runs InitializeModel, InitializeController and InitializeView, once.
    void Initialize();

    // A later registration under the same name replaces the factory.
    void RegisterCommand(const std::string& name, CommandFactory factory);
    void RemoveCommand(const std::string& name);
    bool HasCommand(const std::string& name) const;

    // Runs a new command from the factory registered under `name`, then tells every mediator interested
    // in `name`, in registration order. Mediators registered meanwhile wait for the next send; a removed
    // one is never called again. A send from inside a handler is delivered at once, nested, before the
    // outer delivery goes on (a show sent from a handler has run when the send returns).
    void SendNotification(const std::string& name, std::any body = {}, const std::string& type = "");

    // A name already registered keeps its first proxy; the new one is dropped.
    void RegisterProxy(std::unique_ptr<Proxy> proxy);
    Proxy* RetrieveProxy(const std::string& name) const;
    bool HasProxy(const std::string& name) const;
    // Hands the proxy back (after its OnRemove); null if none has that name.
    std::unique_ptr<Proxy> RemoveProxy(const std::string& name);

    // A name already registered keeps its first mediator; the new one is dropped.
    void RegisterMediator(std::unique_ptr<Mediator> mediator);
    Mediator* RetrieveMediator(const std::string& name) const;
    bool HasMediator(const std::string& name) const;
    // Takes the mediator out of the hub: from now on it is told nothing and its name is free; it gets
    // its OnRemove at once. The hub frees it when no send is in progress any more, so a mediator (or
    // a command, or a handler it calls) may remove itself or another one while a delivery runs, and
    // the code still on the stack never meets freed memory. False if none has that name.
    bool RemoveMediator(const std::string& name);

protected:
    virtual void InitializeModel() {}
    virtual void InitializeController() {}
    virtual void InitializeView() {}

private:
    // Shared by the interest lists and every delivery in progress; cleared when the mediator leaves.
    struct Observer {
        Mediator* mediator;
    };
    struct MediatorEntry {
        std::unique_ptr<Mediator> mediator;
        std::vector<std::string> interests;
        std::shared_ptr<Observer> observer;
    };

    static constexpr size_t kNone = static_cast<size_t>(-1);
    // Entries keep registration order; the registries are small.
    size_t MediatorIndex(const std::string& name) const;
    size_t ProxyIndex(const std::string& name) const;

    std::unordered_map<std::string, CommandFactory> commands_;
    std::vector<std::unique_ptr<Proxy>> proxies_;
    std::vector<MediatorEntry> mediators_;
    std::unordered_map<std::string, std::vector<std::shared_ptr<Observer>>> observers_;
    // Removed while a send was in progress; freed when the outermost send returns.
    std::vector<std::unique_ptr<Mediator>> retired_;
    int sending_ = 0;
    bool initialized_ = false;
};

}  // namespace eng::hub
