#pragma once
// Cuts a mesh across its z axis by evenly spaced planes no more than `maxStep` apart, so that a mesh
// bent along a curve has vertices close enough together to follow it (a box of one step would cut the
// corner of every bend). Vertices and triangles that no plane crosses keep their indices; each cut point
// is shared by the triangles on both sides of its edge, so the surface stays closed.
#include <memory>

#include "platform/render/mesh.h"

namespace eng {

// The source itself when no plane crosses a triangle (or `maxStep` is not positive).
std::shared_ptr<const Mesh> SliceAlongZ(const std::shared_ptr<const Mesh>& source, float maxStep);

}  // namespace eng
