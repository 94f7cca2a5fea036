/*
 * Groups a frame's mesh draws into batches. Build has Gather cull them, choose levels of detail
 * and sort; SameMergedItems then decides whether the previous merged stream still fits, and Emit
 * writes the batches. Small opaque meshes are transformed on the CPU into one shared vertex and
 * index stream, while the others become instances, split into index ranges when the mesh is big.
 * Items point into the DrawList, so it must stay unchanged until Build returns.
 */
#include "platform/render/mesh_batcher.h"

#include <algorithm>
#include <tuple>

#include "platform/render/mesh.h"

namespace eng {

namespace {

// What draws share to go in one call, the mesh last. Merged draws of a look sort as one group whatever
// their meshes (ordering them by the mesh's address would let an instanced mesh split them).
auto Key(const MeshBatch& b, bool merge) {
    // Within one look `!merge` puts merged draws ahead of instanced ones, and the mesh pointer
    // then brings instances of the same mesh together.
    return std::make_tuple(b.transparent, static_cast<int>(b.texture.kind), b.texture.sprite, b.lit,
                           b.mirrored, !merge, merge ? nullptr : b.mesh);
}

// Emit compares an item with the last batch only, so a field added here must also be in Key, or
// equal looks would not end up side by side.
bool SameLook(const MeshBatch& a, const MeshBatch& b) {
    return a.transparent == b.transparent && a.texture == b.texture && a.lit == b.lit &&
           a.mirrored == b.mirrored;
}

}  // namespace

// The view's six clip planes, normalised so a point's signed distance is a dot product.
struct MeshBatcher::Frustum {
    Vector4 planes[6];
    explicit Frustum(const Matrix4& viewProj) {
        // glm stores columns, so after the transpose m[i] is a row of viewProj. A point is in view
        // when its x, y and z lie between -w and w; the last row plus or minus another therefore
        // gives a plane whose positive side faces inwards.
        const glm::mat4 m = glm::transpose(viewProj);
        const Vector4 raw[6] = {m[3] + m[0], m[3] - m[0], m[3] + m[1], m[3] - m[1], m[3] + m[2], m[3] - m[2]};
        for (int i = 0; i < 6; ++i) {
            float len = glm::length(Vector3(raw[i]));
            // A plane without a normal becomes one that is at distance 1 from every point and so
            // rejects nothing.
            planes[i] = len > 0 ? raw[i] / len : Vector4(0, 0, 0, 1);
        }
    }
    // Whether a sphere (world centre and radius) lies wholly outside one of the planes.
    bool Outside(Vector3 centre, float radius) const {
        // A sphere past a corner of the view can pass all six tests; it is then drawn for nothing,
        // but no visible one is lost.
        for (const Vector4& p : planes)
            if (glm::dot(Vector3(p), centre) + p.w < -radius) return true;
        return false;
    }
};

const MeshBatcher::Bounds& MeshBatcher::BoundsOf(const Mesh& mesh) {
    Bounds& b = bounds_[mesh.id()];
    // Frame 0 means the entry has not been filled yet. After that only a new version refreshes it,
    // so edits to a mesh without MarkChanged leave old bounds in use.
    if (b.frame == 0 || b.version != mesh.version()) {
        std::tie(b.min, b.max) = mesh.Bounds();
        b.version = mesh.version();
        b.chunks.clear();
        // Six indices per kChunkTriangles is two chunks' worth of triangles; a mesh no larger than
        // that stays whole.
        if (mesh.vertices.size() > kMergeVertices && mesh.triangles.size() > 6 * kChunkTriangles)
            for (size_t first = 0; first + 2 < mesh.triangles.size(); first += 3 * kChunkTriangles) {
                // Rounding down to a multiple of 3 drops an incomplete last triangle: 3002 indices
                // end at 3000.
                const size_t end = std::min(mesh.triangles.size() / 3 * 3, first + 3 * kChunkTriangles);
                Vector3 mn(1e30f), mx(-1e30f);
                for (size_t i = first; i < end; ++i)
                    if (mesh.triangles[i] < mesh.vertices.size()) {
                        mn = glm::min(mn, mesh.vertices[mesh.triangles[i]]);
                        mx = glm::max(mx, mesh.vertices[mesh.triangles[i]]);
                    }
                // Still inverted when the run had no valid index; a box at the origin replaces the
                // huge one.
                if (mn.x > mx.x) mn = mx = Vector3(0);
                b.chunks.push_back({static_cast<uint32_t>(first), static_cast<uint32_t>(end - first),
                                    (mn + mx) * 0.5f, glm::length(mx - mn) * 0.5f});
            }
    }
    // Stamped even if the mesh then proves out of view. Build's clean-up reads it: at frame 1200
    // an entry last stamped 599 is erased and one stamped 600 stays.
    b.frame = frame_;
    return b;
}

// The look is not compared, because it goes into the batch and not into the merged vertices.
bool MeshBatcher::Placed::Shows(const Item& item) const {
    return meshId == item.batch.mesh->id() && version == item.batch.mesh->version() &&
           model == item.draw->model && color == item.draw->color;
}

void MeshBatcher::Build(const DrawList& f, float viewportHeight) {
    ++frame_;
    items_.clear(), ranges_.clear(), batches_.clear(), instances_.clear();
    // Without a camera no items are gathered, so no batches come out.
    if (f.hasCamera) Gather(f, viewportHeight);
    reuseMerged_ = SameMergedItems();
    if (!reuseMerged_) {
        // Keep the last stream to copy unchanged meshes from.
        std::swap(vertices_, lastVertices_), std::swap(indices_, lastIndices_),
            std::swap(placed_, lastPlaced_);
        vertices_.clear(), indices_.clear(), placed_.clear();
        // Raised only when the stream is rewritten, so an unchanged value means unchanged
        // contents.
        ++mergedVersion_;
    }
    Emit();
    // Meshes made in code come and go: forget the bounds of those not drawn for a while.
    if (frame_ % 600 == 0)
        for (auto it = bounds_.begin(); it != bounds_.end();)
            it = frame_ - it->second.frame > 600 ? bounds_.erase(it) : std::next(it);
}

bool MeshBatcher::SameMergedItems() const {
    // Counts merged items only. They must match in order too, as the stream is laid out in sorted
    // order, and the final test catches a frame with fewer of them than before.
    size_t k = 0;
    for (const Item& item : items_)
        if (item.merge && (k >= placed_.size() || !placed_[k++].Shows(item))) return false;
    return k == placed_.size();
}

void MeshBatcher::Gather(const DrawList& f, float viewportHeight) {
    const Matrix4 viewProj = f.projection * f.view;
    const Frustum frustum(viewProj);
    // Pixels per unit at depth 1 under a perspective projection. A factor of 1.5 and a height of
    // 800 give 600, so a shape 1 unit across at depth 10 is 60 pixels and gets level 1.
    const float pixelsPerUnit = f.projection[1][1] * viewportHeight * 0.5f;
    const bool viewMirrored = glm::determinant(glm::mat3(f.view)) < 0;
    for (const MeshDraw& d : f.meshes) {
        if (!d.mesh || d.mesh->triangles.empty()) continue;
        const Bounds& bounds = BoundsOf(*d.mesh);
        const Vector3 size = bounds.max - bounds.min;
        const Vector3 centre = Vector3(d.model * Vector4((bounds.min + bounds.max) * 0.5f, 1));
        const Vector3 scales(glm::length(Vector3(d.model[0])), glm::length(Vector3(d.model[1])),
                             glm::length(Vector3(d.model[2])));
        // The largest axis scale keeps the sphere around an unevenly stretched mesh.
        const float scale = std::max({scales.x, scales.y, scales.z});
        if (frustum.Outside(centre, glm::length(size) * 0.5f * scale)) continue;
        Item item;
        item.draw = &d;
        // The view looks along -Z. The lower limit avoids dividing by zero or a negative depth
        // when the centre is level with or behind the camera.
        item.depth = std::max(-(f.view * Vector4(centre, 1)).z, 1e-3f);
        MeshBatch& b = item.batch;
        // The shape's size on screen decides how finely it is worth drawing.
        const float extent = d.mesh->DetailExtent(size, scales);
        b.mesh = Mesh::ForScreenSize(d.mesh, extent * pixelsPerUnit / item.depth);
        b.texture = d.texture, b.lit = d.lit, b.transparent = d.transparent;
        // Each mirroring flips the winding and two cancel out, so only a mismatch counts.
        b.mirrored = (glm::determinant(glm::mat3(d.model)) < 0) != viewMirrored;
        // Tested on the level chosen above, so a coarser version may merge where the full shape is
        // too big.
        item.merge = !b.transparent && b.mesh->vertices.size() <= kMergeVertices;
        // Chunks are index ranges of d.mesh and mean nothing for a level swapped in for it.
        if (b.mesh == d.mesh && !bounds.chunks.empty()) {
            CullChunks(frustum, bounds, d.model, scale, item);
            if (item.ranges == 0) continue;
        }
        items_.push_back(item);
    }
    // Opaque first, grouped, nearest first within a group (what the depth test hides is never shaded).
    std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        if (a.batch.transparent != b.batch.transparent) return !a.batch.transparent;
        // Transparent draws compare equal, so the stable sort keeps them in the DrawList's order,
        // on which blending depends.
        if (a.batch.transparent) return false;
        auto ka = Key(a.batch, a.merge), kb = Key(b.batch, b.merge);
        return ka != kb ? ka < kb : a.depth < b.depth;
    });
}

// The runs of a big mesh in view, neighbouring runs joined into one range.
void MeshBatcher::CullChunks(const Frustum& frustum, const Bounds& bounds, const Matrix4& model, float scale,
                             Item& item) {
    item.chunked = true;
    item.firstRange = static_cast<uint32_t>(ranges_.size());
    for (const Chunk& c : bounds.chunks) {
        if (frustum.Outside(Vector3(model * Vector4(c.centre, 1)), c.radius * scale)) continue;
        // Ranges before firstRange belong to other items and must not be extended. With runs 0, 1,
        // 2 and 4 in view the result is two ranges.
        if (ranges_.size() > item.firstRange &&
            ranges_.back().firstIndex + ranges_.back().indexCount == c.firstIndex)
            ranges_.back().indexCount += c.indexCount;
        else
            ranges_.push_back({c.firstIndex, c.indexCount});
    }
    item.ranges = static_cast<uint32_t>(ranges_.size()) - item.firstRange;
}

void MeshBatcher::Emit() {
    size_t merged = 0, mergedIndices = 0;
    for (const Item& item : items_) {
        const MeshBatch& b = item.batch;
        if (item.merge) {
            // A null mesh marks a merged batch, so an instanced batch or a change of look in
            // between starts a new one.
            if (batches_.empty() || batches_.back().mesh || !SameLook(batches_.back(), b)) {
                batches_.push_back(b);
                batches_.back().mesh = nullptr;
                // `first` and `count` are in indices for merged batches and in instances for the
                // others.
                batches_.back().first = mergedIndices;
            }
            // Merge appends the entry that the next line reads; when the stream is reused, placed_
            // still has it from before.
            if (!reuseMerged_) Merge(item, merged);
            mergedIndices += placed_[merged++].indexCount;
            batches_.back().count = mergedIndices - batches_.back().first;
            continue;
        }
        if (item.chunked) {
            // One draw per range in view, of this instance alone.
            for (uint32_t r = 0; r < item.ranges; ++r) {
                batches_.push_back(b);
                // The ranges share the single instance pushed after the loop, so `first` is the
                // same for each.
                batches_.back().first = instances_.size();
                batches_.back().count = 1;
                batches_.back().firstIndex = ranges_[item.firstRange + r].firstIndex;
                // Being non-zero, it also stops a later instance from being counted into this
                // batch.
                batches_.back().indexCount = ranges_[item.firstRange + r].indexCount;
            }
        } else if (batches_.empty() || batches_.back().mesh != b.mesh || batches_.back().indexCount ||
                   !SameLook(batches_.back(), b)) {
            batches_.push_back(b);
            batches_.back().first = instances_.size();
            batches_.back().count = 1;
        } else {
            ++batches_.back().count;
        }
        // The inverse transpose keeps normals perpendicular to the surface under uneven scales.
        instances_.push_back(
            {item.draw->model, glm::transpose(glm::inverse(glm::mat3(item.draw->model))), item.draw->color});
    }
}

// Places the k-th merged mesh of the frame at the end of the stream, copying it from the last stream when
// it was the k-th there too.
void MeshBatcher::Merge(const Item& item, size_t k) {
    const Mesh& m = *item.batch.mesh;
    const Matrix4& model = item.draw->model;
    Placed p{m.id(),
             m.version(),
             model,
             item.draw->color,
             static_cast<uint32_t>(vertices_.size()),
             0,
             static_cast<uint32_t>(indices_.size()),
             0};
    if (k < lastPlaced_.size() && lastPlaced_[k].Shows(item)) {
        const Placed& last = lastPlaced_[k];
        vertices_.insert(vertices_.end(), lastVertices_.begin() + last.firstVertex,
                         lastVertices_.begin() + last.firstVertex + last.vertexCount);
        // Indices count from the start of the stream, so they move with the mesh. Unsigned
        // wrap-around makes a move down work too: from vertex 40 to 10, index 45 becomes 15.
        const uint32_t shift = p.firstVertex - last.firstVertex;
        for (uint32_t i = 0; i < last.indexCount; ++i)
            indices_.push_back(lastIndices_[last.firstIndex + i] + shift);
    } else {
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
        for (size_t i = 0; i < m.vertices.size(); ++i) {
            Vector3 n = i < m.normals.size() ? normalMatrix * m.normals[i] : Vector3(0, 1, 0);
            float len = glm::length(n);
            vertices_.push_back({Vector3(model * Vector4(m.vertices[i], 1)), len > 0 ? n / len : n,
                                 i < m.uv.size() ? m.uv[i] : Vector2(0), item.draw->color});
        }
        const size_t n = m.vertices.size();
        for (size_t t = 0; t + 2 < m.triangles.size(); t += 3) {
            const uint32_t a = m.triangles[t], b = m.triangles[t + 1], c = m.triangles[t + 2];
            // Triangles with a bad index are dropped, so the count below is taken from what was
            // added, not from the mesh.
            if (a < n && b < n && c < n)
                indices_.insert(indices_.end(), {p.firstVertex + a, p.firstVertex + b, p.firstVertex + c});
        }
    }
    p.vertexCount = static_cast<uint32_t>(vertices_.size()) - p.firstVertex;
    p.indexCount = static_cast<uint32_t>(indices_.size()) - p.firstIndex;
    placed_.push_back(p);
}

}  // namespace eng
