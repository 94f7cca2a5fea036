#pragma once
// The character models: a template "Character/" + name for every record of the character table (and every
// roster look), each a rigged chibi model with an Animator on its root whose controller has the runner's
// states; and the arcade avatar's controller "AnimatorController/Player" in the controller registry.
#include "platform/core/core.h"

namespace cr {

void RegisterCharacterTemplates();
void RegisterCharacterTemplates(eng::Context& ctx);

}  // namespace cr
