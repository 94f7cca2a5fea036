// The mesh deformer: a plank bent round a quarter circle keeps its cross-section, covers the whole
// spline in whole tiles and has the normals of the bent shape; it re-deforms when its inputs change.
#include <gtest/gtest.h>

#include <numbers>

#include "platform/render/mesh_renderer.h"
#include "platform/spline/spline.h"
#include "spline_test_util.h"

using namespace eng;

namespace {

// The face normal by the winding Mesh::RecalculateNormals reads (counter-clockwise seen from the front).
Vector3 FaceNormal(const Mesh& m, const uint32_t* t) {
    return glm::cross(m.vertices[t[1]] - m.vertices[t[0]], m.vertices[t[2]] - m.vertices[t[0]]);
}

// Appends a triangle wound to face along `normal`.
void AddTriangle(Mesh& m, uint32_t a, uint32_t b, uint32_t c, Vector3 normal) {
    uint32_t t[3] = {a, b, c};
    if (glm::dot(FaceNormal(m, t), normal) < 0) std::swap(t[1], t[2]);
    m.triangles.insert(m.triangles.end(), {t[0], t[1], t[2]});
}

// Adds a quad strip along z: corners at `a0`/`a1` across, from z0 to z1 in `slices` steps, facing `normal`.
void AddStrip(Mesh& m, Vector3 a0, Vector3 a1, float z0, float z1, int slices, Vector3 normal) {
    auto base = static_cast<uint32_t>(m.vertices.size());
    for (int k = 0; k <= slices; ++k) {
        float z = z0 + (z1 - z0) * k / slices;
        for (Vector3 a : {a0, a1}) {
            m.vertices.push_back(a + Vector3(0, 0, z));
            m.normals.push_back(normal);
            m.uv.push_back({a == a0 ? 0.f : 1.f, static_cast<float>(k) / slices});
        }
    }
    for (uint32_t k = 0; k < static_cast<uint32_t>(slices); ++k) {
        uint32_t i = base + 2 * k;
        AddTriangle(m, i, i + 1, i + 2, normal);
        AddTriangle(m, i + 1, i + 3, i + 2, normal);
    }
}

// A plank `w` wide and `h` thick from z = 0 to `len`, cut into `slices` along its length, with end caps.
std::shared_ptr<Mesh> Plank(float w, float h, float len, int slices) {
    auto m = std::make_shared<Mesh>();
    float x = w / 2, y = h / 2;
    AddStrip(*m, {-x, y, 0}, {x, y, 0}, 0, len, slices, {0, 1, 0});
    AddStrip(*m, {-x, -y, 0}, {x, -y, 0}, 0, len, slices, {0, -1, 0});
    AddStrip(*m, {x, -y, 0}, {x, y, 0}, 0, len, slices, {1, 0, 0});
    AddStrip(*m, {-x, -y, 0}, {-x, y, 0}, 0, len, slices, {-1, 0, 0});
    // End caps: a strip of one step across the thickness, pointing back and forward.
    for (float z : {0.f, len}) {
        auto base = static_cast<uint32_t>(m->vertices.size());
        Vector3 n(0, 0, z == 0 ? -1.f : 1.f);
        for (Vector3 p : {Vector3(-x, -y, z), Vector3(x, -y, z), Vector3(x, y, z), Vector3(-x, y, z)}) {
            m->vertices.push_back(p);
            m->normals.push_back(n);
            m->uv.push_back({0, 0});
        }
        AddTriangle(*m, base, base + 1, base + 2, n);
        AddTriangle(*m, base, base + 2, base + 3, n);
    }
    return m;
}

// The geometric normal of every triangle agrees with its vertices' normals.
void ExpectNormalsMatchFaces(const Mesh& m, float minDot) {
    ASSERT_EQ(m.normals.size(), m.vertices.size());
    int worst = -1;
    float worstDot = 2;
    for (size_t t = 0; t + 2 < m.triangles.size(); t += 3) {
        Vector3 g = glm::normalize(FaceNormal(m, &m.triangles[t]));
        for (int k = 0; k < 3; ++k)
            if (float d = glm::dot(g, m.normals[m.triangles[t + k]]); d < worstDot)
                worstDot = d, worst = int(t);
    }
    EXPECT_GT(worstDot, minDot) << "triangle " << worst / 3;
}

struct Bend {
    Context ctx;
    static constexpr float R = 20;
    const Vector2 centre{20, 0};  // (x, z) of the bend's centre: a right turn from heading +Z to +X
    SplineComputer* spline;
    SplineMeshDeformer* deformer;
    Bend() {
        GameObject* road = GameObject::Create("Road");
        spline = road->AddComponent<SplineComputer>();
        std::vector<Vector3> pts;
        for (int i = 0; i < 13; ++i) {
            double a = std::numbers::pi / 2 * i / 12;
            pts.push_back({static_cast<float>(R - R * std::cos(a)), 0, static_cast<float>(R * std::sin(a))});
        }
        spline->SetPoints(pts);
        deformer = road->AddComponent<SplineMeshDeformer>();
    }
    float Radius(Vector3 p) const { return glm::length(Vector2(p.x, p.z) - centre); }
    // Between 10 and 80 degrees round the bend.
    bool Interior(Vector3 p) const {
        float a = std::atan2(p.z, R - p.x) * 180 / std::numbers::pi_v<float>;
        return a > 10 && a < 80;
    }
};

TEST(SplineMeshDeformerTest, ABentPlankKeepsItsCrossSectionAndCoversTheSplineInWholeTiles) {
    Bend b;
    const float w = 3, h = 0.4f;
    b.deformer->SetSourceMesh(Plank(w, h, 2, 4));
    b.deformer->Rebuild();
    const Mesh& m = *b.deformer->deformedMesh();
    double len = b.spline->length();
    EXPECT_NEAR(len, Bend::R * std::numbers::pi / 2, 0.01);
    EXPECT_EQ(b.deformer->tileCount(), static_cast<int>(std::lround(len / 2)));
    EXPECT_EQ(m.vertices.size(), b.deformer->sourceMesh()->vertices.size() * b.deformer->tileCount());
    EXPECT_EQ(b.deformer->gameObject()->GetComponent<MeshRenderer>()->mesh.get(), &m);
    // Away from the open ends (where the curve leaves along its first chord rather than the circle) every
    // vertex sits on the circle at its source offset across (+x is towards the centre) and above the road.
    const Mesh& src = *b.deformer->sourceMesh();
    int inside = 0;
    for (size_t i = 0; i < m.vertices.size(); ++i) {
        const Vector3 &p = m.vertices[i], &s = src.vertices[i % src.vertices.size()];
        ASSERT_NEAR(p.y, s.y, 1e-4) << i;
        if (!b.Interior(p)) continue;
        ++inside;
        ASSERT_NEAR(b.Radius(p), Bend::R - s.x, 2e-3) << i;
    }
    EXPECT_GT(inside, static_cast<int>(m.vertices.size()) * 3 / 4);
    // The first and last slices sit on the spline's ends.
    for (double end : {0.0, 1.0}) {
        SplineSample e = b.spline->Evaluate(end);
        int onEnd = 0;
        for (size_t i = 0; i < m.vertices.size(); ++i) {
            const Vector3& s = src.vertices[i % src.vertices.size()];
            onEnd += glm::distance(m.vertices[i], e.position + s.x * e.right + s.y * e.up) < 1e-4f;
        }
        EXPECT_GE(onEnd, 12) << end;  // the four long faces' corners and the end cap
    }
    auto [mn, mx] = m.Bounds();
    EXPECT_NEAR(mn.y, -h / 2, 1e-4);
    EXPECT_NEAR(mx.y, h / 2, 1e-4);
    // From the start at the origin heading +Z to the end at (R, 0, R) heading +X, the outer edge on the left.
    EXPECT_NEAR(mn.x, -w / 2, 0.15);
    EXPECT_NEAR(mx.x, Bend::R, 0.15);
    EXPECT_NEAR(mn.z, 0, 0.15);
    EXPECT_NEAR(mx.z, Bend::R + w / 2, 0.15);
}

TEST(SplineMeshDeformerTest, NormalsAreThoseOfTheBentShape) {
    Bend b;
    b.deformer->SetSourceMesh(Plank(3, 0.4f, 2, 4));
    b.deformer->Rebuild();
    const Mesh& m = *b.deformer->deformedMesh();
    const Mesh& src = *b.deformer->sourceMesh();
    ExpectNormalsMatchFaces(src, 0.9999f);
    ExpectNormalsMatchFaces(m, 0.995f);
    for (size_t i = 0; i < m.vertices.size(); ++i) {
        const Vector3 &p = m.vertices[i], &n = m.normals[i], &s = src.normals[i % src.normals.size()];
        ASSERT_NEAR(glm::length(n), 1, 1e-5);
        if (!b.Interior(p)) continue;
        Vector3 toCentre = glm::normalize(Vector3(b.centre.x - p.x, 0, b.centre.y - p.z));
        Vector3 along(-toCentre.z, 0, toCentre.x);  // the road's heading at p
        Vector3 expected = s.x * toCentre + Vector3(0, s.y, 0) + s.z * along;
        ASSERT_GT(glm::dot(n, expected), 0.9999f)
            << i << " source normal " << s.x << "," << s.y << "," << s.z;
    }
}

TEST(SplineMeshDeformerTest, StretchingTiltsSlopedNormals) {
    // A ramp rising one unit over one unit, stretched over a straight spline two units long: the slope
    // halves, so its normal leans back less than a rigidly turned normal would.
    Context ctx;
    GameObject* road = GameObject::Create("Road");
    road->AddComponent<SplineComputer>()->SetPoints({{0, 0, 0}, {0, 0, 2}});
    auto ramp = std::make_shared<Mesh>();
    ramp->vertices = {{-1, 0, 0}, {1, 0, 0}, {1, 1, 1}, {-1, 1, 1}};
    ramp->triangles = {0, 2, 1, 0, 3, 2};
    ramp->RecalculateNormals();
    ASSERT_GT(glm::dot(ramp->normals[0], glm::normalize(Vector3(0, 1, -1))), 0.9999f);
    auto* d = road->AddComponent<SplineMeshDeformer>();
    d->repeat = false;
    d->SetSourceMesh(ramp);
    d->Rebuild();
    const Mesh& m = *d->deformedMesh();
    EXPECT_EQ(d->tileCount(), 1);
    EXPECT_NEAR(m.vertices[2].z, 2, 1e-4);
    for (const Vector3& n : m.normals) EXPECT_GT(glm::dot(n, glm::normalize(Vector3(0, 2, -1))), 0.9999f);
    ExpectNormalsMatchFaces(m, 0.9999f);
}

TEST(SplineMeshDeformerTest, RedeformsWhenTheSourceTheSplineOrTheirPlacementChange) {
    Context ctx;
    GameObject* road = GameObject::Create("Road");
    auto* spline = GameObject::Create("Spline")->AddComponent<SplineComputer>();
    spline->SetPoints({{0, 0, 0}, {0, 0, 10}});
    auto* d = road->AddComponent<SplineMeshDeformer>();
    d->spline = spline;
    auto plank = Plank(2, 0.2f, 1, 1);
    d->SetSourceMesh(plank);
    ctx.engine().Tick(eng::test::kDt);
    ctx.engine().Tick(eng::test::kDt);
    ASSERT_TRUE(d->deformedMesh());
    auto version = [&] { return d->deformedMesh()->version(); };
    uint64_t v = version();
    EXPECT_EQ(d->tileCount(), 10);
    ctx.engine().Tick(eng::test::kDt);
    EXPECT_EQ(version(), v) << "nothing changed, nothing rebuilt";

    spline->SetPoints({{0, 0, 0}, {0, 0, 20}});
    ctx.engine().Tick(eng::test::kDt);
    EXPECT_GT(version(), v);
    EXPECT_EQ(d->tileCount(), 20);
    EXPECT_NEAR(d->deformedMesh()->Bounds().second.z, 20, 1e-4);

    v = version();
    spline->transform()->SetPosition({5, 0, 0});  // the spline moved, the road object did not
    ctx.engine().Tick(eng::test::kDt);
    EXPECT_GT(version(), v);
    EXPECT_NEAR(d->deformedMesh()->Bounds().first.x, 4, 1e-4);

    v = version();
    road->transform()->SetPosition(
        {5, 0, 0});  // back in line with the spline: the bend in the road's space is as at first
    ctx.engine().Tick(eng::test::kDt);
    EXPECT_GT(version(), v);
    EXPECT_NEAR(d->deformedMesh()->Bounds().first.x, -1, 1e-4);

    v = version();
    plank->vertices[0].y = 5;
    plank->MarkChanged();
    ctx.engine().Tick(eng::test::kDt);
    EXPECT_GT(version(), v);
    EXPECT_NEAR(d->deformedMesh()->Bounds().second.y, 5, 1e-4);

    d->SetSourceMesh(Plank(2, 0.2f, 4, 2));
    ctx.engine().Tick(eng::test::kDt);
    EXPECT_EQ(d->tileCount(), 5);

    d->SetSourceMesh(nullptr);
    ctx.engine().Tick(eng::test::kDt);
    EXPECT_TRUE(d->deformedMesh()->vertices.empty());
    EXPECT_EQ(d->tileCount(), 0);
}

}  // namespace
