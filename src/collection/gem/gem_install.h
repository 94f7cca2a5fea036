#pragma once
// Registers the collection panels: their templates and mediators.
namespace eng {
class Context;
}

namespace cr {

void InstallGemPanels(eng::Context& ctx);

}  // namespace cr
