#pragma once
// The card frames in the driver's `state`: `cardFrames` with `shown`, `animating`, `turnOffBtn`, the frame
// `inUse` (the player's `cardSkin`), and per tile the frame's `name`, `title`, `path`, `interactable`,
// `onLock`, `lockType`, `cost`, `inUse` and which mark shows: `equipment`, `reward`, `price`.
namespace eng {
class Context;
}

namespace cr {

void InstallCardFramesDriver(eng::Context& ctx);

}  // namespace cr
