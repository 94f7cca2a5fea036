// Slicing a straight mesh across its length: the pieces cover the same surface, stay joined along every
// edge, keep the source's vertices where they were, and let a long block follow a bend.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>

#include "platform/core/core.h"
#include "platform/spline/spline.h"

using namespace eng;

namespace {

double Area(const Mesh& m) {
    double sum = 0;
    for (size_t t = 0; t + 2 < m.triangles.size(); t += 3) {
        const Vector3 &a = m.vertices[m.triangles[t]], &b = m.vertices[m.triangles[t + 1]],
                      &c = m.vertices[m.triangles[t + 2]];
        sum += glm::length(glm::cross(b - a, c - a)) / 2;
    }
    return sum;
}

// How many triangles use each undirected edge, by position (so faces with their own vertices still meet).
std::map<std::pair<std::array<long, 3>, std::array<long, 3>>, int> EdgeUse(const Mesh& m) {
    auto key = [](Vector3 p) {
        return std::array<long, 3>{std::lround(p.x * 1e4), std::lround(p.y * 1e4), std::lround(p.z * 1e4)};
    };
    std::map<std::pair<std::array<long, 3>, std::array<long, 3>>, int> use;
    for (size_t t = 0; t + 2 < m.triangles.size(); t += 3)
        for (int e = 0; e < 3; ++e) {
            auto a = key(m.vertices[m.triangles[t + e]]), b = key(m.vertices[m.triangles[t + (e + 1) % 3]]);
            ++use[std::minmax(a, b)];
        }
    return use;
}

TEST(MeshSlicerTest, ABoxCutInStepsKeepsItsSurfaceClosedAndItsVertices) {
    std::shared_ptr<const Mesh> box = Mesh::Primitive(PrimitiveType::Box);
    auto cut = SliceAlongZ(box, 0.25f);
    ASSERT_NE(cut, box);
    EXPECT_NEAR(Area(*cut), Area(*box), 1e-5);
    for (size_t t = 0; t + 2 < cut->triangles.size(); t += 3) {
        float lo = 1e9f, hi = -1e9f;
        for (int k = 0; k < 3; ++k) {
            float z = cut->vertices[cut->triangles[t + k]].z;
            lo = std::min(lo, z), hi = std::max(hi, z);
        }
        ASSERT_LE(hi - lo, 0.25f + 1e-5f) << "triangle " << t / 3;
    }
    for (auto& [edge, n] : EdgeUse(*cut)) ASSERT_EQ(n, 2) << "an open edge or a T-junction";
    // The source's vertices keep their places; the new ones lie on the cut planes with the face's normal.
    for (size_t i = 0; i < box->vertices.size(); ++i) {
        EXPECT_EQ(cut->vertices[i], box->vertices[i]);
        EXPECT_EQ(cut->normals[i], box->normals[i]);
    }
    ASSERT_EQ(cut->normals.size(), cut->vertices.size());
    ASSERT_EQ(cut->uv.size(), cut->vertices.size());
    for (size_t i = box->vertices.size(); i < cut->vertices.size(); ++i) {
        float z = cut->vertices[i].z;
        EXPECT_TRUE(std::abs(z + 0.25f) < 1e-6f || std::abs(z) < 1e-6f || std::abs(z - 0.25f) < 1e-6f) << z;
        EXPECT_NEAR(cut->normals[i].z, 0, 1e-6) << "only the side faces are cut";
    }
    // Nothing to cut: the source itself.
    EXPECT_EQ(SliceAlongZ(box, 2), box);
    EXPECT_EQ(SliceAlongZ(box, 0), box);
}

TEST(MeshSlicerTest, ALongBlockFollowsABendOnceSliced) {
    Context ctx;
    const float R = 20;
    GameObject* road = GameObject::Create("Road");
    auto* spline = road->AddComponent<SplineComputer>();
    std::vector<Vector3> pts;
    for (int i = 0; i < 13; ++i) {
        double a = std::numbers::pi / 2 * i / 12;
        pts.push_back({static_cast<float>(R - R * std::cos(a)), 0, static_cast<float>(R * std::sin(a))});
    }
    spline->SetPoints(pts);
    // A flat block 5 long with vertices only at its two ends.
    auto block = std::make_shared<Mesh>();
    block->vertices = {{-1, 0, 0}, {1, 0, 0}, {-1, 0, 5}, {1, 0, 5}};
    block->triangles = {0, 2, 1, 1, 2, 3};
    block->RecalculateNormals();
    auto* d = road->AddComponent<SplineMeshDeformer>();
    d->SetSourceMesh(block);
    // The worst distance of an edge midpoint from the circle its ends lie on: how far edges cut corners.
    auto worstSag = [&] {
        d->Rebuild();
        const Mesh& m = *d->deformedMesh();
        float worst = 0;
        for (size_t t = 0; t + 2 < m.triangles.size(); t += 3)
            for (int e = 0; e < 3; ++e) {
                Vector3 a = m.vertices[m.triangles[t + e]], b = m.vertices[m.triangles[t + (e + 1) % 3]];
                auto radius = [&](Vector3 p) { return glm::length(Vector2(p.x - R, p.z)); };
                float expected = (radius(a) + radius(b)) / 2;
                if (std::abs(radius(a) - radius(b)) > 0.01f) continue;  // edges across the road
                worst = std::max(worst, std::abs(radius((a + b) * 0.5f) - expected));
            }
        return worst;
    };
    d->maxSliceLength = 0;
    EXPECT_GT(worstSag(), 0.1f) << "unsliced, each block is one chord";
    d->maxSliceLength = 0.5f;
    EXPECT_LT(worstSag(), 0.01f);
}

}  // namespace
