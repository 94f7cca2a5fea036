#pragma once
// The album in the driver's `state`: `album` with `shown`, `animating`, `turnOffBtn`, `collected`, the
// loads still `loading`, and per tile the monster's `name` and `CNname`, its `path`, `onLock`, the
// `mark` shown ("Lock", "Tick" or "" while it loads) and the `picture` shown (its sprite path, "" while it
// loads).
namespace eng {
class Context;
}

namespace cr {

void InstallAlbumDriver(eng::Context& ctx);

}  // namespace cr
