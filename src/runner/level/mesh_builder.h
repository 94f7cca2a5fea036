#pragma once
// Builds meshes in code from quads and boxes, each with its own patch of a texture atlas.
#include <memory>

#include "platform/render/mesh.h"

namespace cr {

struct UvRect {
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    // A point inside the patch, for faces that take one flat colour from it.
    eng::Vector2 Centre() const { return {(u0 + u1) / 2, (v0 + v1) / 2}; }
    eng::Vector2 At(float s, float t) const { return {u0 + (u1 - u0) * s, v0 + (v1 - v0) * t}; }
};

class MeshBuilder {
public:
    // Corners counter-clockwise seen from the front; `uv` gives each corner's texture point.
    void Quad(const eng::Vector3 (&p)[4], const eng::Vector2 (&uv)[4]);
    // A quad of one flat patch colour.
    void FlatQuad(const eng::Vector3 (&p)[4], eng::Vector2 uv);
    // An axis-aligned box of one patch colour, cut into `zCuts` slices along z so it bends smoothly.
    void Box(eng::Vector3 min, eng::Vector3 max, eng::Vector2 uv, int zCuts = 1, bool bottom = false);
    std::shared_ptr<eng::Mesh> Finish();

private:
    std::shared_ptr<eng::Mesh> mesh_ = std::make_shared<eng::Mesh>();
};

}  // namespace cr
