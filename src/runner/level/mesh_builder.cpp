/*
 * Collects quads into one mesh, with boxes broken down into flat quads. Each quad has its own four
 * vertices, so edges stay hard and colours do not bleed between faces.
 */
#include "runner/level/mesh_builder.h"

namespace cr {

using eng::Vector2;
using eng::Vector3;

void MeshBuilder::Quad(const Vector3 (&p)[4], const Vector2 (&uv)[4]) {
    auto& m = *mesh_;
    const auto base = static_cast<uint32_t>(m.vertices.size());
    // Three corners set the normal, so the quad must be flat and those corners must not lie on one
    // line, or normalizing divides by zero.
    const Vector3 n = glm::normalize(glm::cross(p[1] - p[0], p[2] - p[0]));
    for (int i = 0; i < 4; ++i) {
        m.vertices.push_back(p[i]);
        m.normals.push_back(n);
        m.uv.push_back(uv[i]);
    }
    // Two triangles share the diagonal 0-2; a second quad yields 4, 5, 6 and 4, 6, 7.
    for (uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) m.triangles.push_back(base + k);
}

void MeshBuilder::FlatQuad(const Vector3 (&p)[4], Vector2 uv) {
    Quad(p, {uv, uv, uv, uv});
}

void MeshBuilder::Box(Vector3 mn, Vector3 mx, Vector2 uv, int zCuts, bool bottom) {
    // With two cuts, z from 0 to 10 gives slices 0-5 and 5-10.
    for (int k = 0; k < zCuts; ++k) {
        const float z0 = mn.z + (mx.z - mn.z) * static_cast<float>(k) / static_cast<float>(zCuts);
        const float z1 = mn.z + (mx.z - mn.z) * static_cast<float>(k + 1) / static_cast<float>(zCuts);
        FlatQuad({{mn.x, mx.y, z0}, {mn.x, mx.y, z1}, {mx.x, mx.y, z1}, {mx.x, mx.y, z0}}, uv);  // top
        FlatQuad({{mn.x, mn.y, z0}, {mn.x, mn.y, z1}, {mn.x, mx.y, z1}, {mn.x, mx.y, z0}}, uv);  // -x
        FlatQuad({{mx.x, mn.y, z1}, {mx.x, mn.y, z0}, {mx.x, mx.y, z0}, {mx.x, mx.y, z1}}, uv);  // +x
        if (bottom) FlatQuad({{mn.x, mn.y, z1}, {mn.x, mn.y, z0}, {mx.x, mn.y, z0}, {mx.x, mn.y, z1}}, uv);
    }
    FlatQuad({{mx.x, mn.y, mn.z}, {mn.x, mn.y, mn.z}, {mn.x, mx.y, mn.z}, {mx.x, mx.y, mn.z}}, uv);  // -z
    FlatQuad({{mn.x, mn.y, mx.z}, {mx.x, mn.y, mx.z}, {mx.x, mx.y, mx.z}, {mn.x, mx.y, mx.z}}, uv);  // +z
}

std::shared_ptr<eng::Mesh> MeshBuilder::Finish() {
    mesh_->MarkChanged();
    auto out = std::move(mesh_);
    // A fresh mesh keeps later quads out of the one handed over.
    mesh_ = std::make_shared<eng::Mesh>();
    return out;
}

}  // namespace cr
