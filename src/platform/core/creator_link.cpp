/*
 * Ties deferred work to the component whose code is running, and refuses new work once that
 * component is dead.
 */
#include "platform/core/creator_link.h"

#include <string>

#include "platform/core/creator_scope.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"

namespace eng {

bool CreatorLink::MayCreate(std::string_view kind, std::string_view what) {
    Component* c = CreatorScope::Current();
    // With no component running, as under OwnerOnly, creation is allowed.
    if (!c || c->IsAlive()) return true;
    std::string who = c->gameObject() ? "'" + c->gameObject()->name() + "' (" + c->TypeName() + ")" : "?";
    LogWarning(std::string(kind) + std::string(what) + " not created: the component " + who +
               " that runs it is destroyed (eng::OwnerOnly lets work outlive its creator)");
    return false;
}

void CreatorLink::Tie(Component* creator) {
    // An owner that is also the creator already ends the work, so a second link would be
    // redundant.
    if (!creator || creator == work_.owner()) return;
    LinkTo(creator);  // a dead creator cancels the work here
}

void CreatorLink::Tie() {
    Tie(CreatorScope::Current());
}

Component* CreatorLink::code() const {
    // Tie links to components alone, which makes this cast valid.
    if (Object* c = owner()) return static_cast<Component*>(c);
    return AsComponent(work_.owner());
}

}  // namespace eng
