#pragma once
// The settings window: its template, its mediator and its part of the driver's `state`.
namespace eng {
class Context;
}

namespace cr {

void InstallSettingsPanel(eng::Context& ctx);

}  // namespace cr
