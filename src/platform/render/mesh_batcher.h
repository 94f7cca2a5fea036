#pragma once
// Turns a frame's mesh draws into few draw calls for a back end: meshes outside the view are dropped,
// shared curved primitives are swapped for the level of detail their size on screen needs, opaque draws
// are grouped by what they share and ordered nearest first, and small opaque meshes are merged into one
// stream of world-space triangles (a software rasteriser pays per draw and per instance, not per vertex).
// Bigger meshes stay instanced. Transparent draws keep the list's order. A merged mesh drawn as it was
// the frame before is copied, not placed again, and a merged stream equal to the last one is kept as it
// is (its version unchanged), so a back end uploads it only when it changed.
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
    // Of an instanced mesh, the triangles drawn as indices [firstIndex, firstIndex + indexCount) of it;
    // a count of 0 draws them all.
    uint32_t firstIndex = 0, indexCount = 0;
};

class MeshBatcher {
public:
    // Opaque meshes of at most this many vertices are merged.
    static constexpr size_t kMergeVertices = 600;
    // Big meshes (a road, a terrain) are cut into runs of this many triangles, in their own order, and
    // only the runs in view are drawn.
    static constexpr uint32_t kChunkTriangles = 256;

    // `viewportHeight` in pixels sets the level of detail.
    void Build(const DrawList& frame, float viewportHeight);

    const std::vector<MeshBatch>& batches() const { return batches_; }
    const std::vector<MeshInstance>& instances() const { return instances_; }
    const std::vector<WorldVertex>& vertices() const { return vertices_; }
    const std::vector<uint32_t>& indices() const { return indices_; }
    // Changes whenever vertices() or indices() differ from the frame before.
    uint64_t mergedVersion() const { return mergedVersion_; }

private:
    struct Item {
        MeshBatch batch;
        const MeshDraw* draw = nullptr;
        float depth = 0;
        bool merge = false;
        // Of a chunked mesh, the runs of index ranges in view: ranges_[firstRange, firstRange + ranges).
        uint32_t firstRange = 0, ranges = 0;
        bool chunked = false;
    };
    // A merged mesh as placed in the stream: what it was made from and where it went.
    struct Placed {
        uint64_t meshId = 0, version = 0;
        Matrix4 model{1};
        Color color;
        uint32_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
        bool Shows(const Item& item) const;
    };
    // Object-space bounds of a triangle run of a big mesh.
    struct Chunk {
        uint32_t firstIndex = 0, indexCount = 0;
        Vector3 centre{0};
        float radius = 0;
    };
    struct Bounds {
        uint64_t version = 0;
        Vector3 min{0}, max{0};
        uint64_t frame = 0;
        std::vector<Chunk> chunks;  // empty for meshes drawn whole
    };
    struct Range {
        uint32_t firstIndex, indexCount;
    };
    const Bounds& BoundsOf(const Mesh& mesh);
    void Gather(const DrawList& f, float viewportHeight);
    void Emit();
    bool SameMergedItems() const;
    struct Frustum;
    void CullChunks(const Frustum& frustum, const Bounds& bounds, const Matrix4& model, float scale,
                    Item& item);
    void Merge(const Item& item, size_t k);

    std::vector<Item> items_;
    std::vector<Range> ranges_;
    std::vector<MeshBatch> batches_;
    std::vector<MeshInstance> instances_;
    std::vector<WorldVertex> vertices_;
    std::vector<uint32_t> indices_;
    // This frame's merged meshes and the last changed frame's, whose vertices are copied when they match.
    std::vector<Placed> placed_, lastPlaced_;
    std::vector<WorldVertex> lastVertices_;
    std::vector<uint32_t> lastIndices_;
    bool reuseMerged_ = false;
    uint64_t mergedVersion_ = 0;
    std::unordered_map<uint64_t, Bounds> bounds_;  // by mesh id
    uint64_t frame_ = 0;
};

}  // namespace eng
