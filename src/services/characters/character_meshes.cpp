/*
 * Generates four unit meshes in code when the set is constructed. The cone, dome and ring are
 * profiles swept around Y by one lathe, which appends to the mesh so that a shape can be put
 * together from several surfaces; the star is laid out by hand as two fans. The order of the
 * profile points decides which way the triangles face, so a profile can't be reversed without
 * turning its surface inside out.
 */
#include "services/characters/character_meshes.h"

#include <cmath>
#include <vector>

namespace cr {

namespace {

using eng::Vector2;
using eng::Vector3;
constexpr float kPi = eng::math::kPi;

// A surface of revolution about Y of a profile of (radius, y) points with their outward normals.
void Lathe(eng::Mesh& m, const std::vector<Vector2>& p, const std::vector<Vector2>& n, int sides) {
    // Indices start after the vertices already in the mesh. The cone's side takes 2 * 29 = 58
    // vertices, so its base disc starts at 58 with normals of its own, which keeps the edge
    // between them sharp.
    auto base = static_cast<uint32_t>(m.vertices.size());
    // Each ring repeats its first point at the end, because the seam needs both u = 0 and u = 1. A
    // profile needs at least two points, or v divides by zero.
    for (size_t r = 0; r < p.size(); ++r)
        for (int s = 0; s <= sides; ++s) {
            float a = 2 * kPi * static_cast<float>(s) / static_cast<float>(sides);
            float c = std::cos(a), sn = std::sin(a);
            m.vertices.push_back({p[r].x * c, p[r].y, p[r].x * sn});
            m.normals.push_back(glm::normalize(Vector3(n[r].x * c, n[r].y, n[r].x * sn)));
            m.uv.push_back({static_cast<float>(s) / static_cast<float>(sides),
                            static_cast<float>(r) / static_cast<float>(p.size() - 1)});
        }
    auto stride = static_cast<uint32_t>(sides + 1);
    for (uint32_t r = 0; r + 1 < p.size(); ++r)
        for (uint32_t s = 0; s < static_cast<uint32_t>(sides); ++s) {
            uint32_t a = base + r * stride + s, b = a + stride;
            m.triangles.insert(m.triangles.end(), {a, b, a + 1, a + 1, b, b + 1});
        }
}

std::shared_ptr<eng::Mesh> Cone() {
    auto m = std::make_shared<eng::Mesh>();
    // The side, then a disc closing the base.
    Vector2 side = glm::normalize(Vector2(1, 0.5f));
    // The normal (1, 0.5) is perpendicular to the slope (-0.5, 1). The tip keeps a radius of
    // 0.001, so its triangles don't collapse to zero area.
    Lathe(*m, {{0.5f, 0}, {0.001f, 1}}, {side, side}, 28);
    Lathe(*m, {{0, 0}, {0.5f, 0}}, {{0, -1}, {0, -1}}, 28);
    return m;
}

std::shared_ptr<eng::Mesh> Dome() {
    auto m = std::make_shared<eng::Mesh>();
    std::vector<Vector2> p, n;
    for (int i = 0; i <= 12; ++i) {
        float a = kPi / 2 * static_cast<float>(i) / 12;
        n.push_back({std::cos(a), std::sin(a)});
        p.push_back(n.back() * 0.5f);
    }
    Lathe(*m, p, n, 28);
    Lathe(*m, {{0, 0}, {0.5f, 0}}, {{0, -1}, {0, -1}}, 28);
    return m;
}

std::shared_ptr<eng::Mesh> Ring() {
    auto m = std::make_shared<eng::Mesh>();
    // A tube 0.2 across has radius 0.1, so its centre runs at 0.4, the outer edge at 0.5 and the
    // hole's edge at 0.3.
    const float tube = CharacterMeshes::ringTube * 0.5f, centre = 0.5f - tube;
    std::vector<Vector2> p, n;
    // Round the tube downwards on its inner side, so the lathe's triangles face out of the tube.
    for (int i = 0; i <= 16; ++i) {
        float a = -2 * kPi * static_cast<float>(i) / 16;
        n.push_back({-std::cos(a), std::sin(a)});
        p.push_back({centre - tube * std::cos(a), tube * std::sin(a)});
    }
    Lathe(*m, p, n, 32);
    return m;
}

std::shared_ptr<eng::Mesh> Star() {
    auto m = std::make_shared<eng::Mesh>();
    const float depth = 0.1f;
    std::vector<Vector3> rim;
    for (int i = 0; i < 10; ++i) {
        float a = kPi / 2 + kPi * static_cast<float>(i) / 5;
        float r = i % 2 == 0 ? 0.5f : 0.22f;
        rim.push_back({r * std::cos(a), r * std::sin(a), 0});
    }
    for (float z : {-depth, depth}) {
        auto centre = static_cast<uint32_t>(m->vertices.size());
        m->vertices.push_back({0, 0, z});
        // The rim lies at 0.04 where the centre stands at 0.1, so the arms slope away from a
        // raised middle.
        for (auto& v : rim) m->vertices.push_back({v.x, v.y, z * 0.4f});
        // Counter-clockwise seen from the side each face looks to (front +z, back -z).
        for (uint32_t i = 0; i < 10; ++i) {
            uint32_t a = centre + 1 + i, b = centre + 1 + (i + 1) % 10;
            if (z > 0)
                m->triangles.insert(m->triangles.end(), {centre, a, b});
            else
                m->triangles.insert(m->triangles.end(), {centre, b, a});
        }
    }
    m->RecalculateNormals();
    return m;
}

}  // namespace

CharacterMeshes::CharacterMeshes() : cone(Cone()), dome(Dome()), ring(Ring()), star(Star()) {}

}  // namespace cr
