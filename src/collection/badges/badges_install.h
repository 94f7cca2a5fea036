#pragma once
// The badge collection: its templates (the panel and its tiles), its mediator and its part of the driver's
// `state`.
namespace eng {
class Context;
}

namespace cr {

void InstallBadgePanel(eng::Context& ctx);

}  // namespace cr
