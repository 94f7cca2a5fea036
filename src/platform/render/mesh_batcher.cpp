#include "platform/render/mesh_batcher.h"

#include <algorithm>
#include <tuple>

#include "platform/render/mesh.h"

namespace eng {

namespace {

// Whether a sphere (world centre and radius) lies wholly outside one of the frustum's planes.
bool OutsideFrustum(const Matrix4& viewProj, Vector3 centre, float radius) {
    const glm::mat4 m = glm::transpose(viewProj);
    const Vector4 planes[6] = {m[3] + m[0], m[3] - m[0], m[3] + m[1], m[3] - m[1], m[3] + m[2], m[3] - m[2]};
    for (const Vector4& p : planes) {
        float len = glm::length(Vector3(p));
        if (len > 0 && (glm::dot(Vector3(p), centre) + p.w) / len < -radius) return true;
    }
    return false;
}

// What draws share to go in one call; the mesh last, so merged meshes of one look sit together.
auto Key(const MeshBatch& b) {
    return std::make_tuple(b.transparent, static_cast<int>(b.texture.kind), b.texture.sprite, b.lit,
                           b.mirrored, b.mesh);
}

bool SameLook(const MeshBatch& a, const MeshBatch& b) {
    return a.transparent == b.transparent && a.texture == b.texture && a.lit == b.lit &&
           a.mirrored == b.mirrored;
}

}  // namespace

const MeshBatcher::Bounds& MeshBatcher::BoundsOf(const Mesh& mesh) {
    Bounds& b = bounds_[mesh.id()];
    if (b.frame == 0 || b.version != mesh.version()) {
        std::tie(b.min, b.max) = mesh.Bounds();
        b.version = mesh.version();
    }
    b.frame = frame_;
    return b;
}

void MeshBatcher::Build(const DrawList& f, float viewportHeight) {
    ++frame_;
    items_.clear(), batches_.clear(), instances_.clear(), vertices_.clear(), indices_.clear();
    if (f.hasCamera) Gather(f, viewportHeight);
    Emit();
    // Meshes made in code come and go: forget the bounds of those not drawn for a while.
    if (frame_ % 600 == 0)
        for (auto it = bounds_.begin(); it != bounds_.end();)
            it = frame_ - it->second.frame > 600 ? bounds_.erase(it) : std::next(it);
}

void MeshBatcher::Gather(const DrawList& f, float viewportHeight) {
    const Matrix4 viewProj = f.projection * f.view;
    const float pixelsPerUnit = f.projection[1][1] * viewportHeight * 0.5f;
    const bool viewMirrored = glm::determinant(glm::mat3(f.view)) < 0;
    for (const MeshDraw& d : f.meshes) {
        if (!d.mesh || d.mesh->triangles.empty()) continue;
        const Bounds& bounds = BoundsOf(*d.mesh);
        const Vector3 size = bounds.max - bounds.min;
        const Vector3 centre = Vector3(d.model * Vector4((bounds.min + bounds.max) * 0.5f, 1));
        const float scale = std::max({glm::length(Vector3(d.model[0])), glm::length(Vector3(d.model[1])),
                                      glm::length(Vector3(d.model[2]))});
        if (OutsideFrustum(viewProj, centre, glm::length(size) * 0.5f * scale)) continue;
        Item item;
        item.draw = &d;
        item.depth = std::max(-(f.view * Vector4(centre, 1)).z, 1e-3f);
        MeshBatch& b = item.batch;
        // The shape's largest extent on screen decides how finely it is worth drawing.
        const float extent = std::max({size.x, size.y, size.z}) * scale;
        b.mesh = Mesh::ForScreenSize(d.mesh, extent * pixelsPerUnit / item.depth);
        b.texture = d.texture, b.lit = d.lit, b.transparent = d.transparent;
        b.mirrored = (glm::determinant(glm::mat3(d.model)) < 0) != viewMirrored;
        items_.push_back(item);
    }
    // Opaque first, grouped, nearest first within a group (what the depth test hides is never shaded).
    std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        if (a.batch.transparent != b.batch.transparent) return !a.batch.transparent;
        if (a.batch.transparent) return false;
        auto ka = Key(a.batch), kb = Key(b.batch);
        return ka != kb ? ka < kb : a.depth < b.depth;
    });
}

void MeshBatcher::Emit() {
    for (const Item& item : items_) {
        const MeshBatch& b = item.batch;
        const bool merge = !b.transparent && b.mesh->vertices.size() <= kMergeVertices;
        if (merge) {
            if (batches_.empty() || batches_.back().mesh || !SameLook(batches_.back(), b)) {
                batches_.push_back(b);
                batches_.back().mesh = nullptr;
                batches_.back().first = indices_.size();
            }
            Merge(item);
            continue;
        }
        if (batches_.empty() || batches_.back().mesh != b.mesh || !SameLook(batches_.back(), b)) {
            batches_.push_back(b);
            batches_.back().first = instances_.size();
        }
        ++batches_.back().count;
        instances_.push_back(
            {item.draw->model, glm::transpose(glm::inverse(glm::mat3(item.draw->model))), item.draw->color});
    }
}

void MeshBatcher::Merge(const Item& item) {
    const Mesh& m = *item.batch.mesh;
    const Matrix4& model = item.draw->model;
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
    const auto base = static_cast<uint32_t>(vertices_.size());
    for (size_t i = 0; i < m.vertices.size(); ++i) {
        Vector3 n = i < m.normals.size() ? normalMatrix * m.normals[i] : Vector3(0, 1, 0);
        float len = glm::length(n);
        vertices_.push_back({Vector3(model * Vector4(m.vertices[i], 1)), len > 0 ? n / len : n,
                             i < m.uv.size() ? m.uv[i] : Vector2(0), item.draw->color});
    }
    const size_t n = m.vertices.size();
    for (size_t t = 0; t + 2 < m.triangles.size(); t += 3) {
        const uint32_t a = m.triangles[t], b = m.triangles[t + 1], c = m.triangles[t + 2];
        if (a < n && b < n && c < n) indices_.insert(indices_.end(), {base + a, base + b, base + c});
    }
    batches_.back().count = indices_.size() - batches_.back().first;
}

}  // namespace eng
