/*
 * Builds the primitive shapes as indexed triangles, and works out normals, bounds and the level of
 * detail to draw. Flat faces come from AddQuadFace; curved shapes are a profile swept round by
 * AddLathe, with AddDisc closing the cylinder. Mesh::Primitive builds a shape on first use, keeps
 * it in a static cache and marks curved ones with type and level. DetailExtent and ForScreenSize
 * depend on those marks, so a mesh from CreatePrimitive, which has none, is drawn as it is.
 */
#include "platform/render/mesh.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>

namespace eng {

namespace {

// Atomic, so meshes made on different threads still get distinct ids; MeshBatcher keys its cached
// bounds by them.
std::atomic<uint64_t> nextMeshId{1};

// `right` and `up` are half extents and must not be parallel, or there is no normal to normalise.
// Right +X with up +Y gives a face towards -Z. Each face has four vertices of its own, which keeps
// the edges of a box hard.
void AddQuadFace(Mesh& m, Vector3 centre, Vector3 right, Vector3 up) {
    auto base = static_cast<uint32_t>(m.vertices.size());
    Vector3 n = glm::normalize(glm::cross(up, right));
    const Vector3 corners[4] = {centre - right - up, centre + right - up, centre + right + up,
                                centre - right + up};
    const Vector2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < 4; ++i) {
        m.vertices.push_back(corners[i]);
        m.normals.push_back(n);
        m.uv.push_back(uvs[i]);
    }
    // Counter-clockwise about n: the corners run lower-left, upper-left, upper-right seen from the front.
    m.triangles.insert(m.triangles.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
}

// A surface of revolution about Y from a profile of (radius, y) points, with smooth normals along it.
void AddLathe(Mesh& m, const std::vector<Vector2>& profile, const std::vector<Vector2>& profileNormals,
              int sides) {
    // The profile must run from bottom to top for the triangles to face outwards, and needs at
    // least two points because v is divided by rows - 1.
    auto base = static_cast<uint32_t>(m.vertices.size());
    int rows = static_cast<int>(profile.size());
    // A row has sides + 1 vertices: the first and last fall on the same place but have u 0 and 1,
    // so a texture closes at the seam instead of running backwards across the last side.
    for (int r = 0; r < rows; ++r)
        for (int s = 0; s <= sides; ++s) {
            float a = 2 * math::kPi * static_cast<float>(s) / static_cast<float>(sides);
            float c = std::cos(a), sn = std::sin(a);
            m.vertices.push_back({profile[r].x * c, profile[r].y, profile[r].x * sn});
            m.normals.push_back(glm::normalize(
                Vector3(profileNormals[r].x * c, profileNormals[r].y, profileNormals[r].x * sn)));
            m.uv.push_back({static_cast<float>(s) / static_cast<float>(sides),
                            static_cast<float>(r) / static_cast<float>(rows - 1)});
        }
    auto stride = static_cast<uint32_t>(sides + 1);
    for (int r = 0; r + 1 < rows; ++r)
        for (int s = 0; s < sides; ++s) {
            // b is the vertex above a in the next row: with 24 sides the stride is 25, so vertex 3
            // pairs with 28.
            uint32_t a = base + static_cast<uint32_t>(r) * stride + static_cast<uint32_t>(s);
            uint32_t b = a + stride;
            // At a pole (radius 0) one triangle of the pair has no area: leave it out.
            if (profile[r].x > 1e-6f) m.triangles.insert(m.triangles.end(), {a, b, a + 1});
            if (profile[r + 1].x > 1e-6f) m.triangles.insert(m.triangles.end(), {a + 1, b, b + 1});
        }
}

// The rim vertices are separate from the wall's so that the normals stay flat and the edge sharp.
// Growing angles turn from +X to +Z, which is clockwise seen from above, hence the swapped order
// for a disc facing up.
void AddDisc(Mesh& m, float y, float radius, bool up, int sides) {
    auto centre = static_cast<uint32_t>(m.vertices.size());
    Vector3 n(0, up ? 1.f : -1.f, 0);
    m.vertices.push_back({0, y, 0});
    m.normals.push_back(n);
    m.uv.push_back({0.5f, 0.5f});
    for (int s = 0; s <= sides; ++s) {
        float a = 2 * math::kPi * static_cast<float>(s) / static_cast<float>(sides);
        m.vertices.push_back({radius * std::cos(a), y, radius * std::sin(a)});
        m.normals.push_back(n);
        m.uv.push_back({0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
    }
    for (int s = 0; s < sides; ++s) {
        uint32_t a = centre + 1 + static_cast<uint32_t>(s);
        if (up)
            m.triangles.insert(m.triangles.end(), {centre, a + 1, a});
        else
            m.triangles.insert(m.triangles.end(), {centre, a, a + 1});
    }
}

// Profile of a sphere (or a capsule's caps) from the bottom pole to the top one.
void SphereProfile(float radius, float yBottom, float yTop, int rings, std::vector<Vector2>& p,
                   std::vector<Vector2>& n) {
    for (int i = 0; i <= rings; ++i) {
        // With 16 rings the angle goes from -90 to 90 degrees in steps of 11.25, and i = 8 is the
        // equator. In float the cosine at a pole is only nearly zero, which is why AddLathe
        // compares the radius with 1e-6.
        float a = -math::kPi / 2 + math::kPi * static_cast<float>(i) / static_cast<float>(rings);
        Vector2 dir(std::cos(a), std::sin(a));
        float centreY = i <= rings / 2 ? yBottom : yTop;
        p.push_back({radius * dir.x, centreY + radius * dir.y});
        n.push_back(dir);
        // A capsule gets the equator twice, at y -0.5 and 0.5 with the same normal, and the lathe
        // joins the two rows into the straight wall. A sphere has one centre and skips this.
        if (i == rings / 2 && yTop != yBottom) {
            p.push_back({radius * dir.x, yTop + radius * dir.y});
            n.push_back(dir);
        }
    }
}

}  // namespace

const char* ToString(PrimitiveType p) {
    switch (p) {
        case PrimitiveType::Box:
            return "Box";
        case PrimitiveType::Quad:
            return "Quad";
        case PrimitiveType::Plane:
            return "Plane";
        case PrimitiveType::Cylinder:
            return "Cylinder";
        case PrimitiveType::Sphere:
            return "Sphere";
        case PrimitiveType::Capsule:
            return "Capsule";
    }
    return "?";
}

Mesh::Mesh() : id_(nextMeshId++) {}

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), Vector3(0));
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        uint32_t a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        // A triangle with an index out of range is left out rather than read past the array.
        if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size()) continue;
        // Not normalised on purpose of weighting: the length is twice the triangle's area, so
        // larger triangles count for more in the average.
        Vector3 n = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        normals[a] += n, normals[b] += n, normals[c] += n;
    }
    // A vertex that no triangle uses, or whose normals cancel out, gets +Y, since normalising a
    // zero vector would give NaN.
    for (auto& n : normals) n = glm::length(n) > 0 ? glm::normalize(n) : Vector3(0, 1, 0);
    MarkChanged();
}

std::pair<Vector3, Vector3> Mesh::Bounds() const {
    if (vertices.empty()) return {Vector3(0), Vector3(0)};
    Vector3 mn = vertices[0], mx = vertices[0];
    for (auto& v : vertices) mn = glm::min(mn, v), mx = glm::max(mx, v);
    return {mn, mx};
}

namespace {

// Sides and rings of the curved primitives at each level of detail (rings even: a capsule splits there).
constexpr int kSides[Mesh::kLevelsOfDetail] = {24, 16, 12, 8};
constexpr int kRings[Mesh::kLevelsOfDetail] = {16, 12, 8, 6};

// `level` indexes the tables unchecked, so it must be 0 to 3; Primitive clamps it first.
std::shared_ptr<Mesh> Build(PrimitiveType type, int level) {
    auto m = std::make_shared<Mesh>();
    const int sides = kSides[level], rings = kRings[level];
    switch (type) {
        case PrimitiveType::Box: {
            const float h = 0.5f;
            AddQuadFace(*m, {0, 0, -h}, {h, 0, 0}, {0, h, 0});   // front (-Z)
            AddQuadFace(*m, {0, 0, h}, {-h, 0, 0}, {0, h, 0});   // back
            AddQuadFace(*m, {h, 0, 0}, {0, 0, h}, {0, h, 0});    // right
            AddQuadFace(*m, {-h, 0, 0}, {0, 0, -h}, {0, h, 0});  // left
            AddQuadFace(*m, {0, h, 0}, {h, 0, 0}, {0, 0, h});    // top
            AddQuadFace(*m, {0, -h, 0}, {h, 0, 0}, {0, 0, -h});  // bottom
            break;
        }
        case PrimitiveType::Quad:
            AddQuadFace(*m, {0, 0, 0}, {0.5f, 0, 0}, {0, 0.5f, 0});
            break;
        case PrimitiveType::Plane:
            AddQuadFace(*m, {0, 0, 0}, {5, 0, 0}, {0, 0, 5});
            break;
        case PrimitiveType::Cylinder:
            AddLathe(*m, {{0.5f, -1}, {0.5f, 1}}, {{1, 0}, {1, 0}}, sides);
            AddDisc(*m, 1, 0.5f, true, sides);
            AddDisc(*m, -1, 0.5f, false, sides);
            break;
        case PrimitiveType::Sphere:
        case PrimitiveType::Capsule: {
            std::vector<Vector2> p, n;
            // Each cap's centre lies this far from the origin: 0.5 plus the radius of 0.5 puts the
            // capsule's poles at y -1 and 1.
            float cap = type == PrimitiveType::Capsule ? 0.5f : 0.f;
            SphereProfile(0.5f, -cap, cap, rings, p, n);
            AddLathe(*m, p, n, sides);
            break;
        }
    }
    return m;
}

}  // namespace

std::shared_ptr<Mesh> Mesh::CreatePrimitive(PrimitiveType type) {
    return Build(type, 0);
}

std::shared_ptr<const Mesh> Mesh::Primitive(PrimitiveType type) {
    return Primitive(type, 0);
}

std::shared_ptr<const Mesh> Mesh::Primitive(PrimitiveType type, int level) {
    bool curved =
        type == PrimitiveType::Cylinder || type == PrimitiveType::Sphere || type == PrimitiveType::Capsule;
    // Flat shapes fall back to level 0, so one cached mesh serves whatever level is asked for.
    level = curved ? std::clamp(level, 0, kLevelsOfDetail - 1) : 0;
    // Immutable shapes shared by every context, built on first use.
    static std::array<std::array<std::shared_ptr<const Mesh>, kLevelsOfDetail>, 6> cache;
    // The type is the row number, so the array's 6 has to grow with PrimitiveType.
    auto& slot = cache[static_cast<size_t>(type)][static_cast<size_t>(level)];
    if (!slot) {
        auto m = Build(type, level);
        if (curved) m->primitive_ = static_cast<int>(type), m->level_ = level;
        slot = std::move(m);
    }
    return slot;
}

float Mesh::DetailExtent(Vector3 boundsSize, Vector3 axisScales) const {
    const Vector3 size = boundsSize * glm::abs(axisScales);
    if (primitive_ < 0) return std::max({size.x, size.y, size.z});
    // Round about Y: sides follow the circle in XZ; the rings of a sphere or a capsule's caps bend over
    // the same diameter, stretched by the Y scale.
    const float across = std::max(size.x, size.z);
    if (static_cast<PrimitiveType>(primitive_) == PrimitiveType::Cylinder) return across;
    // The x size stands for the cap diameter, as the straight wall gains nothing from more rings.
    // A capsule with bounds 1 x 2 x 1 and scales (1, 3, 1) is 6 high but yields max(1, 1 * 3) = 3.
    return std::max(across, boundsSize.x * std::abs(axisScales.y));
}

// A threshold belongs to the finer level: 48 pixels give level 1, 47 give level 2.
int Mesh::LevelForScreenSize(float pixels) {
    // Below these heights the facets of the finer level are a pixel or less apart on the outline.
    return pixels >= 110 ? 0 : pixels >= 48 ? 1 : pixels >= 20 ? 2 : 3;
}

const Mesh* Mesh::ForScreenSize(const Mesh* mesh, float pixels) {
    if (!mesh || mesh->primitive_ < 0) return mesh;
    int level = LevelForScreenSize(pixels);
    if (level == mesh->level_) return mesh;
    // The raw pointer outlives the temporary shared_ptr because the static cache holds its own
    // reference.
    return Primitive(static_cast<PrimitiveType>(mesh->primitive_), level).get();
}

}  // namespace eng
