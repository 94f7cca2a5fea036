#pragma once
// The missions window: its templates (the window and its rows), its mediator and its part of the driver's
// `state`.
namespace eng {
class Context;
}

namespace cr {

void InstallMissionsPanel(eng::Context& ctx);

}  // namespace cr
