#pragma once
// The rounded shapes the character models are made of beyond the engine's primitives: a cone (hats, horns,
// crown points), a dome (helmets, hair caps), a ring (hat brims, belts) and a flat star (badges). Built
// once per context and shared by every model.
#include <memory>

#include "platform/render/mesh.h"

namespace cr {

class CharacterMeshes {
public:
    CharacterMeshes();
    // Unit sizes, centred on the Y axis: cone 1 across at its base (y = 0) and 1 high; dome a half sphere
    // 1 across standing on y = 0; ring 1 across its outer edge with a tube of `ringTube` across, at y = 0;
    // star 1 across, 0.2 thick, facing +Z.
    static constexpr float ringTube = 0.2f;
    std::shared_ptr<const eng::Mesh> cone, dome, ring, star;
};

}  // namespace cr
