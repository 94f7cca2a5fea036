/*
 * Cuts a mesh's triangles at evenly spaced planes across its z range, so that no piece spans much
 * more than the requested step. Source vertices are copied first and keep their indices. Each
 * triangle then becomes a polygon: the part below a plane is emitted and the part above goes on to
 * the next plane. Cut vertices are appended once per source edge and plane, so triangles that
 * share an edge by index also share its cuts.
 */
#include "platform/spline/mesh_slicer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace eng {

namespace {

// A polygon corner: a vertex index and the source edge it lies on (a == b for a source vertex). Every
// polygon edge a later plane can cross lies on a source edge, so cut points are keyed by it.
struct Corner {
    uint32_t index, a, b;
};

class Slicer {
public:
    Slicer(const Mesh& src, Mesh& out) : src_(src), out_(out) {}

    // Splits a triangle at the planes inside its z range and emits the pieces.
    void Triangle(const uint32_t* t, const std::vector<float>& planes) {
        std::vector<Corner> poly = {{t[0], t[0], t[0]}, {t[1], t[1], t[1]}, {t[2], t[2], t[2]}};
        float lo = std::min({Z(t[0]), Z(t[1]), Z(t[2])}), hi = std::max({Z(t[0]), Z(t[1]), Z(t[2])});
        const float eps = 1e-6f * std::max(1.f, hi - lo);
        // The planes must be in rising order, because only the part above each one is kept for the
        // next.
        for (size_t k = 0; k < planes.size(); ++k) {
            // A plane that just touches the lowest or highest corner is skipped, as it would split
            // off a sliver.
            if (planes[k] <= lo + eps || planes[k] >= hi - eps) continue;
            std::vector<Corner> below, above;
            for (size_t i = 0; i < poly.size(); ++i) {
                const Corner &c = poly[i], &n = poly[(i + 1) % poly.size()];
                float zc = Z(c.index), zn = Z(n.index);
                // A corner exactly on the plane goes to both parts, and the strict test below then
                // adds no cut beside it.
                if (zc <= planes[k]) below.push_back(c);
                if (zc >= planes[k]) above.push_back(c);
                if ((zc < planes[k] && zn > planes[k]) || (zc > planes[k] && zn < planes[k])) {
                    Corner x = Cut(c, n, k, planes[k]);
                    below.push_back(x);
                    above.push_back(x);
                }
            }
            Emit(below);
            poly = std::move(above);
        }
        Emit(poly);
    }

private:
    // Read from the output because cut vertices exist only there; source indices mean the same
    // vertex in both meshes.
    float Z(uint32_t i) const { return out_.vertices[i].z; }

    Corner Cut(const Corner& c, const Corner& n, size_t plane, float z) {
        // Between source vertex 4, held as (4, 4), and a cut on edge 4-9, held as (4, 9), this
        // gives the edge 4-9 again.
        uint32_t a = std::min({c.a, c.b, n.a, n.b}), b = std::max({c.a, c.b, n.a, n.b});
        auto key = std::make_tuple(a, b, plane);
        if (auto it = cuts_.find(key); it != cuts_.end()) return {it->second, a, b};
        // Interpolated between the source edge's ends, the same way from either side of the edge.
        float t = (z - src_.vertices[a].z) / (src_.vertices[b].z - src_.vertices[a].z);
        auto index = static_cast<uint32_t>(out_.vertices.size());
        out_.vertices.push_back(glm::mix(src_.vertices[a], src_.vertices[b], t));
        // Set exactly, so rounding in the mix cannot leave the cuts of one plane at slightly
        // different heights.
        out_.vertices.back().z = z;
        if (!out_.normals.empty()) {
            Vector3 n = glm::mix(src_.normals[a], src_.normals[b], t);
            // Opposite normals can cancel to nearly zero, which cannot be normalized, so one end's
            // normal is used.
            out_.normals.push_back(glm::length(n) > 1e-12f ? glm::normalize(n) : src_.normals[a]);
        }
        if (!out_.uv.empty()) out_.uv.push_back(glm::mix(src_.uv[a], src_.uv[b], t));
        cuts_.emplace(key, index);
        return {index, a, b};
    }

    void Emit(const std::vector<Corner>& poly) {
        // A fan from the first corner: four corners give (0, 1, 2) and (0, 2, 3). It fits because
        // a triangle cut by planes stays convex. Fewer than three corners emit nothing.
        for (size_t i = 1; i + 1 < poly.size(); ++i)
            out_.triangles.insert(out_.triangles.end(), {poly[0].index, poly[i].index, poly[i + 1].index});
    }

    const Mesh& src_;
    Mesh& out_;
    std::map<std::tuple<uint32_t, uint32_t, size_t>, uint32_t> cuts_;
};

}  // namespace

std::shared_ptr<const Mesh> SliceAlongZ(const std::shared_ptr<const Mesh>& source, float maxStep) {
    if (!source || maxStep <= 0 || source->vertices.empty()) return source;
    const Mesh& src = *source;
    auto [mn, mx] = src.Bounds();
    float length = mx.z - mn.z;
    // A length of 10 with a step of 2.5 gives 4 steps and planes 2.5, 5 and 7.5 above the minimum.
    // The small subtraction keeps a ratio of 4.00001 from becoming 5 steps.
    int steps = static_cast<int>(std::ceil(length / maxStep - 1e-4f));
    if (steps < 2) return source;
    std::vector<float> planes;
    for (int k = 1; k < steps; ++k) planes.push_back(mn.z + length * static_cast<float>(k) / steps);
    auto out = std::make_shared<Mesh>();
    out->vertices = src.vertices;
    // Normals and uv are carried only when there is one per vertex; otherwise they stay empty and
    // Cut skips them.
    if (src.normals.size() == src.vertices.size()) out->normals = src.normals;
    if (src.uv.size() == src.vertices.size()) out->uv = src.uv;
    Slicer slicer(src, *out);
    for (size_t t = 0; t + 2 < src.triangles.size(); t += 3) slicer.Triangle(&src.triangles[t], planes);
    // Each new cut appends a vertex, so an equal count means nothing was split and the source can
    // be shared.
    if (out->vertices.size() == src.vertices.size()) return source;
    return out;
}

}  // namespace eng
