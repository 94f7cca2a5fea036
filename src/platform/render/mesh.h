#pragma once
// Triangle meshes in object space: the primitives the game is built from and meshes made in code.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/math.h"

namespace eng {

enum class PrimitiveType { Box, Quad, Plane, Cylinder, Sphere, Capsule };
const char* ToString(PrimitiveType p);

class Mesh {
public:
    Mesh();
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;  // one per vertex; RecalculateNormals fills them
    std::vector<Vector2> uv;       // one per vertex, or empty
    std::vector<uint32_t> triangles;

    // Triangles wind counter-clockwise seen from the side they face: the face normal is
    // cross(b - a, c - a), as here and in every primitive, so back ends can cull the far side.
    // Smooth normals from the triangles (vertices shared by triangles are averaged).
    void RecalculateNormals();
    // Call after editing the arrays so back ends upload the new data.
    void MarkChanged() { ++version_; }
    uint64_t id() const { return id_; }
    uint64_t version() const { return version_; }
    // Object-space bounds (min, max); zero for an empty mesh.
    std::pair<Vector3, Vector3> Bounds() const;

    // Unit primitives as a managed engine shapes them: box 1 x 1 x 1, quad 1 x 1 in XY facing -Z, plane
    // 10 x 10 in XZ facing +Y, cylinder and capsule 1 wide and 2 high, sphere 1 across; all centred.
    static std::shared_ptr<Mesh> CreatePrimitive(PrimitiveType type);
    // Shared instance of a primitive (never edit it; copy it first).
    static std::shared_ptr<const Mesh> Primitive(PrimitiveType type);
    // Coarser shared versions of the curved primitives for objects that are small on screen: level 0 is
    // the full primitive, each level up has fewer sides and rings (flat primitives are the same at all).
    static constexpr int kLevelsOfDetail = 4;
    static std::shared_ptr<const Mesh> Primitive(PrimitiveType type, int level);
    // The level of detail that suits a shape about `pixels` tall on screen.
    static int LevelForScreenSize(float pixels);
    // What to draw for `mesh` shown `pixels` tall: the matching coarser shared primitive when `mesh` is a
    // shared curved primitive, otherwise `mesh` itself.
    static const Mesh* ForScreenSize(const Mesh* mesh, float pixels);
    // The length (in world units, for the mesh's object-space bounds size and a transform with these axis
    // scales) whose size on screen decides how finely the mesh is worth drawing: for the shared curved
    // primitives the diameter of their round parts (a tall capsule is no rounder than a short one), else
    // the largest extent.
    float DetailExtent(Vector3 boundsSize, Vector3 axisScales) const;

private:
    uint64_t id_;
    uint64_t version_ = 1;
    // Set on shared curved primitives: their type and level of detail.
    int primitive_ = -1, level_ = 0;
};

}  // namespace eng
