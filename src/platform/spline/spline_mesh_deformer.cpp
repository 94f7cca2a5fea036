/*
 * Bends a straight mesh along a spline, once or in repeated tiles that together cover its full
 * length. RebuildIfStale compares the current source, spline and settings with those of the last
 * build; Rebuild empties the output and Deform refills it. Source z becomes distance along the
 * spline, and x and y become offsets along the sampled right and up axes. With no source, spline
 * or length the output stays empty but is still given to the renderer.
 */
#include "platform/spline/spline_mesh_deformer.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/core/game_object.h"
#include "platform/render/mesh_renderer.h"

namespace eng {

namespace {

// The spline's frame at one source z slice and its rate of change along the road, in the deformer's space.
struct Slice {
    Vector3 p, r, u, dp, dr, du;
};

Slice SliceAt(const SplineComputer& s, const Matrix4& m, double d, double len, bool closed) {
    const double h = std::min(0.01, len * 1e-3);
    // At the open end a forward sample would be clamped and give a zero or shortened difference,
    // so the step goes backward; the negative divisor keeps the derivative pointing forward. A
    // length of 100 uses a step of 0.01, a length of 5 uses 0.005.
    double step = closed || d + h <= len ? h : -h;
    SplineSample a = s.EvaluateAtDistanceIn(d, m), b = s.EvaluateAtDistanceIn(d + step, m);
    auto inv = static_cast<float>(1 / step);
    return {a.position,         a.right, a.up, (b.position - a.position) * inv, (b.right - a.right) * inv,
            (b.up - a.up) * inv};
}

}  // namespace

void SplineMeshDeformer::SetSourceMesh(std::shared_ptr<const Mesh> mesh) {
    source_ = std::move(mesh);
    dirty_ = true;
}

// An assigned spline wins over one on the same object; the result can be null.
SplineComputer* SplineMeshDeformer::Spline() const {
    if (SplineComputer* s = spline.get()) return s;
    return gameObject()->GetComponent<SplineComputer>();
}

SplineMeshDeformer::Key SplineMeshDeformer::CurrentKey() const {
    Key k;
    k.repeat = repeat;
    k.maxSliceLength = maxSliceLength;
    if (source_) k.sourceId = source_->id(), k.sourceVersion = source_->version();
    if (SplineComputer* s = Spline()) {
        k.spline = s;
        k.splineVersion = s->version();
        // A spline on the same object gets the exact identity, so moving that object leaves this
        // part of the key unchanged.
        k.splineToLocal = s->gameObject() == gameObject()
                              ? Matrix4(1)
                              : transform()->worldToLocalMatrix() * s->transform()->localToWorldMatrix();
    }
    return k;
}

void SplineMeshDeformer::RebuildIfStale() {
    if (dirty_ || !(CurrentKey() == built_)) Rebuild();
}

void SplineMeshDeformer::Rebuild() {
    // Deform uses the matrix stored in this key, so the key describes the state the output was
    // made from.
    built_ = CurrentKey();
    dirty_ = false;
    if (!output_) output_ = std::make_shared<Mesh>();
    // Cleared in place: the mesh keeps its identity and its version grows, as back ends expect.
    output_->vertices.clear();
    output_->normals.clear();
    output_->uv.clear();
    output_->triangles.clear();
    tiles_ = 0;
    if (SplineComputer* s = Spline()) Deform(*s, built_.splineToLocal);
    output_->MarkChanged();
    gameObject()->GetOrAddComponent<MeshRenderer>()->mesh = output_;
}

void SplineMeshDeformer::Deform(const SplineComputer& s, const Matrix4& m) {
    // The cut mesh depends only on the source and the slice length, so spline changes reuse it.
    if (source_ && (source_->id() != slicedId_ || source_->version() != slicedVersion_ ||
                    maxSliceLength != slicedStep_)) {
        sliced_ = SliceAlongZ(source_, maxSliceLength);
        slicedId_ = source_->id(), slicedVersion_ = source_->version(), slicedStep_ = maxSliceLength;
    }
    const Mesh* src = source_ ? sliced_.get() : nullptr;
    double len = s.length();
    if (!src || src->vertices.empty() || len <= 0) return;
    auto [mn, mx] = src->Bounds();
    double tile = mx.z - mn.z;
    // Rounds to the nearest whole number of tiles, then stretches them to fit: length 17 with tile
    // 4 gives 4 tiles and a stretch of 1.0625, and the last tile ends at 16 * 1.0625 = 17. A mesh
    // flat in z gets one tile and a stretch of 0, all at the start.
    tiles_ = repeat && tile > 1e-6 ? std::max(1, static_cast<int>(std::lround(len / tile))) : 1;
    double stretch = tile > 1e-6 ? len / (tiles_ * tile) : 0;
    bool closed = s.closed && s.points().size() >= 3;

    // Vertices of a straight mesh share few z values: sample the spline once per slice, not per vertex.
    std::vector<float> zs;
    for (const Vector3& v : src->vertices) zs.push_back(v.z);
    std::sort(zs.begin(), zs.end());
    // Exact comparison is enough, as the list holds copies of the same floats; the search below
    // therefore finds each vertex's own value.
    zs.erase(std::unique(zs.begin(), zs.end()), zs.end());
    std::vector<uint32_t> sliceOf(src->vertices.size());
    for (size_t i = 0; i < src->vertices.size(); ++i)
        sliceOf[i] =
            static_cast<uint32_t>(std::lower_bound(zs.begin(), zs.end(), src->vertices[i].z) - zs.begin());

    Mesh& out = *output_;
    const size_t nv = src->vertices.size();
    // Normals and UVs are used only when there is one per vertex.
    const bool hasNormals = src->normals.size() == nv, hasUv = src->uv.size() == nv;
    out.vertices.reserve(nv * tiles_);
    if (hasNormals) out.normals.reserve(nv * tiles_);
    if (hasUv) out.uv.reserve(nv * tiles_);
    out.triangles.reserve(src->triangles.size() * tiles_);
    std::vector<Slice> slices(zs.size());
    for (int k = 0; k < tiles_; ++k) {
        for (size_t j = 0; j < zs.size(); ++j)
            slices[j] = SliceAt(s, m, (k * tile + (zs[j] - mn.z)) * stretch, len, closed);
        for (size_t i = 0; i < nv; ++i) {
            const Vector3& v = src->vertices[i];
            const Slice& sl = slices[sliceOf[i]];
            out.vertices.push_back(sl.p + v.x * sl.r + v.y * sl.u);
            if (hasNormals) {
                // Columns of the Jacobian: across, up, and along (stretched, and wider on the outside).
                Vector3 c = static_cast<float>(stretch) * (sl.dp + v.x * sl.dr + v.y * sl.du);
                // Normals go through the Jacobian's cofactors, the cross products of its columns,
                // so they stay perpendicular to the bent surface under uneven stretch. On a
                // straight, unstretched spline the products are the frame axes and the normal
                // keeps its components.
                const Vector3& n = src->normals[i];
                Vector3 bent =
                    n.x * glm::cross(sl.u, c) + n.y * glm::cross(c, sl.r) + n.z * glm::cross(sl.r, sl.u);
                // The along column is zero for a flat source, which cancels x and y normals;
                // turning the normal by the frame alone avoids normalizing zero.
                if (glm::length(bent) < 1e-12f) bent = n.x * sl.r + n.y * sl.u + n.z * glm::cross(sl.r, sl.u);
                out.normals.push_back(glm::normalize(bent));
            }
            if (hasUv) out.uv.push_back(src->uv[i]);
        }
        // Each tile has its own vertices, so indices shift by whole copies: with 100 vertices,
        // tile 2 starts at 200.
        auto base = static_cast<uint32_t>(k * nv);
        for (uint32_t t : src->triangles) out.triangles.push_back(base + t);
    }
    // Runs after the last tile because it needs the finished vertices and triangles.
    if (!hasNormals) out.RecalculateNormals();
}

std::string SplineMeshDeformer::DescribeJson() const {
    return nlohmann::json{{"tiles", tiles_}, {"vertices", output_ ? output_->vertices.size() : 0}}.dump();
}

}  // namespace eng
