// The mesh batcher: what the GL back end draws a frame's meshes with, checked without a GPU.
#include "platform/render/mesh_batcher.h"

#include <gtest/gtest.h>

#include <functional>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/mesh.h"

using namespace eng;

namespace {

// A camera at the origin looking down +Z (our convention) at a 540 x 960 screen.
DrawList Frame() {
    DrawList f;
    f.hasCamera = true;
    f.screenSize = {540, 960};
    // Negating z turns the +Z view into the -Z one that glm::perspective expects, so a point at z
    // = 10 lands at view z = -10, in front of the camera.
    f.view = glm::scale(Matrix4(1), Vector3(1, 1, -1));
    f.projection = glm::perspective(glm::radians(60.f), 540.f / 960.f, 0.3f, 1000.f);
    return f;
}

MeshDraw At(const Mesh* mesh, Vector3 position, Vector3 scale = Vector3(1), Color c = Color::White()) {
    MeshDraw d;
    d.mesh = mesh;
    // The scale is applied before the translation, so a scale of 2 enlarges the mesh about its own
    // origin and leaves position as given.
    d.model = glm::scale(glm::translate(Matrix4(1), position), scale);
    d.color = c;
    return d;
}

// A mesh with more vertices than the batcher merges.
std::shared_ptr<Mesh> BigMesh() {
    auto m = std::make_shared<Mesh>();
    // The bound is inclusive, so with the extra vertex below the mesh holds kMergeVertices + 2
    // vertices, just past the limit.
    for (size_t i = 0; i <= MeshBatcher::kMergeVertices; ++i) m->vertices.push_back({0.001f * i, 0, 0});
    m->vertices.push_back({0, 1, 0});
    // The last vertex lies off the line of the others, which gives the single triangle an area and
    // thus a normal.
    m->triangles = {0, 1, static_cast<uint32_t>(m->vertices.size() - 1)};
    m->RecalculateNormals();
    return m;
}

TEST(MeshBatcherTest, FarSpheresGetCoarserMeshesAndUnseenOnesAreDropped) {
    const Mesh* sphere = Mesh::Primitive(PrimitiveType::Sphere).get();
    // The draws take only the raw pointer, so this local must outlive every Build that uses them.
    auto big = BigMesh();
    DrawList f = Frame();
    // At z = 20 the view reaches about 6.5 units to each side (20 * tan 30° * 540 / 960), so x =
    // 400 is far outside; z = 500 is still short of the far plane at 1000.
    f.meshes = {At(big.get(), {0, 0, 2}), At(big.get(), {0, 0, -5}), At(big.get(), {0, 0, 500}),
                At(big.get(), {400, 0, 20})};
    MeshBatcher b;
    b.Build(f, 960);
    ASSERT_EQ(b.batches().size(), 1u);
    EXPECT_EQ(b.batches()[0].count, 2u) << "behind the camera and far off to the side are dropped";

    // The level of detail follows the size on screen: near spheres are the full primitive.
    std::vector<size_t> vertices;
    // One world unit covers about 831 / z pixels of the 960 high screen: roughly 554, 104, 42 and
    // 14 at these depths. Each step has to reach a coarser level, since the check below is strict.
    for (float z : {1.5f, 8.f, 20.f, 60.f}) {
        f.meshes = {At(sphere, {0, 0, z})};
        b.Build(f, 960);
        ASSERT_EQ(b.batches().size(), 1u);
        // The batcher is reused, so this count is one sphere's only if Build starts the merged
        // stream over each time.
        vertices.push_back(b.vertices().size());
    }
    EXPECT_EQ(vertices[0], sphere->vertices.size());
    for (size_t i = 1; i < vertices.size(); ++i) EXPECT_LT(vertices[i], vertices[i - 1]) << "at step " << i;
}

TEST(MeshBatcherTest, SmallMeshesOfOneLookMergeInWorldSpaceAndBigOnesInstance) {
    const Mesh* box = Mesh::Primitive(PrimitiveType::Box).get();
    const Mesh* cylinder = Mesh::Primitive(PrimitiveType::Cylinder).get();
    auto big = BigMesh();
    DrawList f = Frame();
    f.meshes = {At(box, {1, 0, 10}, Vector3(1), Color(1, 0, 0)), At(cylinder, {-1, 0, 10}),
                At(big.get(), {0, 0, 12}), At(box, {0, 2, 10}, Vector3(2)), At(big.get(), {0, 1, 12})};
    MeshBatcher b;
    b.Build(f, 960);
    size_t merged = 0, instanced = 0;
    for (const MeshBatch& batch : b.batches()) {
        // A batch with a mesh is instanced and counts instances; one without is merged and counts
        // indices.
        if (batch.mesh) {
            ++instanced;
            EXPECT_EQ(batch.mesh, big.get());
            EXPECT_EQ(batch.count, 2u);
        } else {
            ++merged;
            EXPECT_EQ(batch.count, b.indices().size());
        }
    }
    EXPECT_EQ(merged, 1u) << "boxes and the cylinder share one draw";
    EXPECT_EQ(instanced, 1u);
    // Only the two big draws take instances; merged vertices already carry their placement and
    // colour.
    EXPECT_EQ(b.instances().size(), 2u);
    // The red box's vertices are placed in the world and keep its colour.
    bool foundRed = false;
    for (const WorldVertex& v : b.vertices())
        if (v.color == Color(1, 0, 0)) {
            foundRed = true;
            // The box reaches 0.5 from its centre, so x must lie in 0.5 to 1.5; vertices left in
            // mesh space would fail here and in z. The small extra allows for float rounding.
            EXPECT_NEAR(v.position.x, 1, 0.5f + 1e-4f);
            EXPECT_NEAR(v.position.z, 10, 0.5f + 1e-4f);
        }
    // Without this the loop would pass even if no red vertex was found.
    EXPECT_TRUE(foundRed);
}

// Small meshes of one's own (merged) and big ones (instanced), made in turns so their addresses interleave.
TEST(MeshBatcherTest, MergedDrawsOfOneLookStayOneBatchWhateverTheirMeshes) {
    // Grouping draws by mesh address alone would put big meshes between the small ones and split
    // the merged draw.
    std::vector<std::shared_ptr<Mesh>> small, big;
    for (int i = 0; i < 4; ++i) {
        small.push_back(Mesh::CreatePrimitive(PrimitiveType::Box));
        big.push_back(BigMesh());
    }
    DrawList f = Frame();
    for (int i = 0; i < 4; ++i) {
        f.meshes.push_back(At(small[i].get(), {static_cast<float>(i) - 2, 0, 10}));
        f.meshes.push_back(At(big[i].get(), {static_cast<float>(i) - 2, 1, 12}));
    }
    MeshBatcher b;
    b.Build(f, 960);
    size_t merged = 0;
    for (const MeshBatch& batch : b.batches()) merged += batch.mesh ? 0 : 1;
    EXPECT_EQ(merged, 1u);
    EXPECT_EQ(b.batches().size(), 5u) << "one merged draw and one per big mesh";
}

// The merged stream of a frame as a fresh batcher builds it.
std::pair<std::vector<WorldVertex>, std::vector<uint32_t>> Fresh(const DrawList& f) {
    MeshBatcher b;
    b.Build(f, 960);
    return {b.vertices(), b.indices()};
}

bool SameStream(const MeshBatcher& b, const std::pair<std::vector<WorldVertex>, std::vector<uint32_t>>& s) {
    // The sizes are compared first so the loop can index both streams. Floats are compared
    // exactly: a reused stream must equal a fresh one, not just come close.
    if (b.vertices().size() != s.first.size() || b.indices() != s.second) return false;
    for (size_t i = 0; i < s.first.size(); ++i) {
        const WorldVertex &x = b.vertices()[i], &y = s.first[i];
        if (x.position != y.position || x.normal != y.normal || x.uv != y.uv || x.color != y.color)
            return false;
    }
    return true;
}

TEST(MeshBatcherTest, AnUnchangedMergedStreamKeepsItsVersionAndEveryChangeIsPlacedAnew) {
    const Mesh* box = Mesh::Primitive(PrimitiveType::Box).get();
    auto own = Mesh::CreatePrimitive(PrimitiveType::Box);
    DrawList f = Frame();
    f.meshes = {At(box, {-1, 0, 10}), At(own.get(), {0, 0, 11}),
                At(box, {1, 0, 12}, Vector3(1), Color(1, 0, 0))};
    MeshBatcher b;
    b.Build(f, 960);
    const uint64_t first = b.mergedVersion();
    b.Build(f, 960);
    EXPECT_EQ(b.mergedVersion(), first) << "the same draws";
    // An unchanged version alone would not show that the stream kept is the right one.
    ASSERT_TRUE(SameStream(b, Fresh(f)));

    // The changes add up, each applied to the frame the last one left, so their order matters: the
    // colour change needs the third draw, which a later change removes.
    struct Change {
        const char* what;
        std::function<void()> apply;
    } changes[] = {
        {"a draw moved", [&] { f.meshes[0].model[3].x += 0.25f; }},
        {"a colour changed", [&] { f.meshes[2].color = Color(0, 1, 0); }},
        {"a mesh edited", [&] { own->vertices[0].y += 0.1f, own->MarkChanged(); }},
        {"a draw left", [&] { f.meshes.pop_back(); }},
        {"the nearest first changed", [&] { f.meshes[1].model[3].z = 3; }},
    };
    for (const Change& c : changes) {
        c.apply();
        const uint64_t before = b.mergedVersion();
        b.Build(f, 960);
        EXPECT_NE(b.mergedVersion(), before) << c.what;
        EXPECT_TRUE(SameStream(b, Fresh(f))) << c.what;
        // The second build sees no change, so it checks that what the batcher kept from the
        // changed frame is right too.
        b.Build(f, 960);
        EXPECT_TRUE(SameStream(b, Fresh(f))) << c.what << ", a frame later";
    }
}

TEST(MeshBatcherTest, ALongMeshDrawsOnlyTheRunsOfTrianglesInView) {
    // A strip 2 wide from z = -2000 to 2000 in quads of 1, in order along it, like a road.
    auto road = std::make_shared<Mesh>();
    for (int k = 0; k <= 4000; ++k)
        for (float x : {-1.f, 1.f}) road->vertices.push_back({x, -1, static_cast<float>(k - 2000)});
    // Quad k joins vertex pairs k and k + 1. Both its triangles start with a vertex of pair k, at
    // z = k - 2000, which the check by z below relies on.
    for (uint32_t k = 0; k < 4000; ++k)
        road->triangles.insert(road->triangles.end(),
                               {2 * k, 2 * k + 2, 2 * k + 1, 2 * k + 1, 2 * k + 2, 2 * k + 3});
    road->RecalculateNormals();
    DrawList f = Frame();
    // The second copy spans z = 3000 to 7000, wholly beyond the far plane.
    f.meshes = {At(road.get(), {0, 0, 0}), At(road.get(), {0, 0, 5000})};
    MeshBatcher b;
    b.Build(f, 960);
    ASSERT_FALSE(b.batches().empty());
    std::vector<bool> drawn(road->triangles.size() / 3, false);
    uint32_t end = 0;
    for (const MeshBatch& batch : b.batches()) {
        ASSERT_EQ(batch.mesh, road.get());
        ASSERT_EQ(batch.count, 1u);
        EXPECT_EQ(b.instances()[batch.first].model, f.meshes[0].model) << "the far copy is out of view";
        ASSERT_GT(batch.indexCount, 0u);
        EXPECT_GE(batch.firstIndex, end) << "runs in the mesh's order, never overlapping";
        end = batch.firstIndex + batch.indexCount;
        // This must hold before the marking below, which would otherwise write past the end of
        // drawn.
        ASSERT_LE(end, road->triangles.size());
        for (uint32_t i = batch.firstIndex; i < end; i += 3) drawn[i / 3] = true;
    }
    // Every triangle from the camera to the far plane is drawn; those more than a run (128 long) behind
    // it or beyond are not.
    size_t shown = 0;
    for (size_t t = 0; t < drawn.size(); ++t) {
        const float z = road->vertices[road->triangles[3 * t]].z;
        // Between these ranges either result is allowed, as a run that is partly in view is drawn
        // whole: 1130 is the far plane at 1000 plus a run of 128 and a little slack.
        if (z > 1 && z < 990) {
            EXPECT_TRUE(drawn[t]) << "triangle at z " << z;
        } else if (z < -130 || z > 1130) {
            EXPECT_FALSE(drawn[t]) << "triangle at z " << z;
        }
        shown += drawn[t];
    }
    // Even with all the slack, z from -130 to 1130 is 1261 quads, or 2522 of the 8000 triangles.
    EXPECT_LT(shown, drawn.size() / 2);
}

TEST(MeshBatcherTest, MirroringTransformsFlipTheFrontFaceAndTransparentDrawsKeepTheirOrder) {
    const Mesh* box = Mesh::Primitive(PrimitiveType::Box).get();
    DrawList f = Frame();
    MeshDraw glassA = At(box, {0, 0, 10}), glassB = At(box, {0, 0, 5});
    glassA.transparent = glassB.transparent = true;
    glassA.color = Color(1, 0, 0, 0.5f), glassB.color = Color(0, 0, 1, 0.5f);
    // The opaque boxes differ only in place and mirroring, and they sit between the glass ones to
    // show that opaque batches still come first. glassA is the farther one, so a nearest-first
    // sort would swap the pair.
    f.meshes = {glassA, At(box, {0, 0, 10}, Vector3(-1, 1, 1)), glassB, At(box, {2, 0, 10})};
    MeshBatcher b;
    b.Build(f, 960);
    ASSERT_EQ(b.batches().size(), 3u);
    EXPECT_FALSE(b.batches()[0].transparent);
    EXPECT_FALSE(b.batches()[1].transparent);
    EXPECT_NE(b.batches()[0].mirrored, b.batches()[1].mirrored) << "a negative scale turns the winding round";
    const MeshBatch& glass = b.batches()[2];
    ASSERT_TRUE(glass.transparent);
    // The colour is kept per instance, so draws of different colours can share the call.
    ASSERT_EQ(glass.count, 2u) << "one box, drawn twice in one call";
    EXPECT_EQ(b.instances()[glass.first].color, glassA.color) << "in the list's order, not by depth";
    EXPECT_EQ(b.instances()[glass.first + 1].color, glassB.color);
}

}  // namespace
