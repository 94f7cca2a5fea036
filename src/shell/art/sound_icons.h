#pragma once
// The settings switch's two pictures, painted in code: "SoundIcon/On" (a speaker sending out waves) and
// "SoundIcon/Off" (the speaker crossed out in red).
namespace eng {
class Context;
}

namespace cr {

void RegisterSoundIcons(eng::Context& ctx);

}  // namespace cr
