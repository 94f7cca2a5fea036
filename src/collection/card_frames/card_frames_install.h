#pragma once
// The card frames: their templates, mediator and driver words.
namespace eng {
class Context;
}

namespace cr {

void InstallCardFramesPanel(eng::Context& ctx);

}  // namespace cr
