/*
 * Creates panel mediators from creators that are registered at run time. ViewName::All guards both
 * registration and creation: a name passes only if it is one of those panels with "Mediator"
 * appended. The creators are kept in a service of the current context, so registration and
 * creation must happen in the same context.
 */
#include "shell/panels/mediator_factory.h"

#include <map>

#include "platform/core/core.h"
#include "shell/panels/view_mediator.h"
#include "shell/panels/view_name.h"

namespace cr {

namespace {

// The creators registered in this run, by mediator name.
struct MediatorCreators {
    std::map<std::string, MediatorFactory::Creator> byName;
};

bool InTable(const std::string& mediatorName) {
    for (const char* panel : ViewName::All)
        if (mediatorName == std::string(panel) + "Mediator") return true;
    return false;
}

}  // namespace

std::unique_ptr<ViewMediator> MediatorFactory::CreateMediator(const std::string& mediatorName) {
    if (!InTable(mediatorName)) return nullptr;
    auto& creators = eng::Context::Current().Service<MediatorCreators>().byName;
    auto it = creators.find(mediatorName);
    // A listed panel without a creator gives null, the same answer as an unknown name.
    return it == creators.end() ? nullptr : it->second();
}

bool MediatorFactory::Register(const std::string& mediatorName, Creator creator) {
    if (!InTable(mediatorName)) {
        eng::LogError("MediatorFactory: " + mediatorName + " is not a panel of the game");
        return false;
    }
    // Registering a name again replaces its earlier creator.
    eng::Context::Current().Service<MediatorCreators>().byName[mediatorName] = std::move(creator);
    return true;
}

std::vector<std::string> MediatorFactory::KnownNames() {
    std::vector<std::string> out;
    for (const char* panel : ViewName::All) out.push_back(std::string(panel) + "Mediator");
    return out;
}

}  // namespace cr
