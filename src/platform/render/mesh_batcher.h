#pragma once
// Turns a frame's mesh draws into few draw calls for a back end: meshes outside the view are dropped,
// shared curved primitives are swapped for the level of detail their size on screen needs, opaque draws
// are grouped by what they share and ordered nearest first, and small opaque meshes are merged into one
// stream of world-space triangles (a software rasteriser pays per draw and per instance, not per vertex).
// Bigger meshes stay instanced. Transparent draws keep the list's order.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/render/draw_list.h"

namespace eng {

// A vertex already placed in the world.
struct WorldVertex {
    Vector3 position;
    Vector3 normal;
    Vector2 uv;
    Color color;
};

// What one instance of a mesh needs: where it is, how its normals turn, and its colour.
struct MeshInstance {
    Matrix4 model{1};
    glm::mat3 normalMatrix{1};
    Color color;
};

struct MeshBatch {
    const Mesh* mesh = nullptr;  // null: indices [first, first + count) of the merged world stream
    TextureRef texture;
    bool lit = true;
    bool transparent = false;
    bool mirrored = false;  // view and model together flip handedness: front faces wind clockwise on screen
    size_t first = 0, count = 0;  // instances of `mesh`, or merged indices
};

class MeshBatcher {
public:
    // Opaque meshes of at most this many vertices are merged.
    static constexpr size_t kMergeVertices = 600;

    // `viewportHeight` in pixels sets the level of detail.
    void Build(const DrawList& frame, float viewportHeight);

    const std::vector<MeshBatch>& batches() const { return batches_; }
    const std::vector<MeshInstance>& instances() const { return instances_; }
    const std::vector<WorldVertex>& vertices() const { return vertices_; }
    const std::vector<uint32_t>& indices() const { return indices_; }

private:
    struct Item {
        MeshBatch batch;
        const MeshDraw* draw = nullptr;
        float depth = 0;
    };
    struct Bounds {
        uint64_t version = 0;
        Vector3 min{0}, max{0};
        uint64_t frame = 0;
    };
    const Bounds& BoundsOf(const Mesh& mesh);
    void Gather(const DrawList& f, float viewportHeight);
    void Emit();
    void Merge(const Item& item);

    std::vector<Item> items_;
    std::vector<MeshBatch> batches_;
    std::vector<MeshInstance> instances_;
    std::vector<WorldVertex> vertices_;
    std::vector<uint32_t> indices_;
    std::unordered_map<uint64_t, Bounds> bounds_;  // by mesh id
    uint64_t frame_ = 0;
};

}  // namespace eng
