#pragma once
// The monster album: its pictures, templates, mediator and driver words.
namespace eng {
class Context;
}

namespace cr {

void InstallAlbumPanel(eng::Context& ctx);

}  // namespace cr
