#pragma once
// The badge collection in the driver's `state`: `badges` with `shown`, `animating` while it opens or
// closes, `scrolling` (whether the list takes drags), `turnoffBtn` (`path`, `shown`, `interactable`) and
// `tiles` in layout order, each its `name`, `path`, `locked` (the locked background shows), `picture`
// (the badge's picture shows) and `scale`.
namespace eng {
class Context;
}

namespace cr {

void InstallBadgesDriver(eng::Context& ctx);

}  // namespace cr
