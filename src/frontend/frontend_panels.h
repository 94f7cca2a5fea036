#pragma once
// Registers the front-end panels built so far (main menu, currency bar): templates and mediators.
namespace eng {
class Context;
}

namespace cr {

void InstallFrontendPanels(eng::Context& ctx);

}  // namespace cr
