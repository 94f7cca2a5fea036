#pragma once
// The automation driver's view of the rewarded video: `video grant|cancel` answers the pending video
// as the player would (watched to the end, or closed), and `state` reports whether one is pending.
namespace eng {
class Context;
}

namespace cr {

void InstallVideoDriver(eng::Context& ctx);

}  // namespace cr
