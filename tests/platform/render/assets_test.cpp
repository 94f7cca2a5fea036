// Meshes, materials, sprites and PNG files: the data the renderer draws from.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "../../support/sprite_coverage.h"
#include "platform/core/core.h"
#include "platform/render/render.h"

using namespace eng;

namespace {

// Checks the renderer's source data without drawing a frame: mesh geometry, material colours,
// painted sprites and PNG files. One table of primitives with their expected sizes feeds both
// parameterised mesh tests, the first judging freshly created meshes and the second the shared
// ones at each level of detail. The tests that tick tweens, make game objects or read the log
// first build a Context, which holds that state for the length of one test. The sprite tests
// follow a path from painter to cached image, and compare addresses and ids to tell a kept image
// from a redrawn one.
struct PrimitiveCase {
    PrimitiveType type;
    Vector3 size;
    bool closed;  // a solid whose normals must point away from its centre
};

class PrimitiveTest : public testing::TestWithParam<PrimitiveCase> {};

TEST_P(PrimitiveTest, HasTheManagedEngineSizeAndOutwardNormals) {
    const auto& c = GetParam();
    auto mesh = Mesh::CreatePrimitive(c.type);
    ASSERT_FALSE(mesh->triangles.empty());
    // These assertions stop the test at once, because the loops below index vertices and normals
    // through the triangle list without further checks.
    ASSERT_EQ(mesh->triangles.size() % 3, 0u);
    ASSERT_EQ(mesh->normals.size(), mesh->vertices.size());
    ASSERT_EQ(mesh->uv.size(), mesh->vertices.size());
    for (uint32_t i : mesh->triangles) ASSERT_LT(i, mesh->vertices.size());
    auto [mn, mx] = mesh->Bounds();
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(mx[k] - mn[k], c.size[k], 1e-3f) << ToString(c.type) << " axis " << k;
        // The sum of the two bounds is twice the centre, so it must be zero. A cylinder running
        // from -1 to 1 in y gives a size of 2 and a sum of 0.
        EXPECT_NEAR(mx[k] + mn[k], 0, 1e-3f) << ToString(c.type) << " is centred";
    }
    for (size_t t = 0; t < mesh->triangles.size(); t += 3) {
        Vector3 a = mesh->vertices[mesh->triangles[t]], b = mesh->vertices[mesh->triangles[t + 1]],
                d = mesh->vertices[mesh->triangles[t + 2]];
        Vector3 n = mesh->normals[mesh->triangles[t]];
        EXPECT_NEAR(glm::length(n), 1, 1e-3f);
        Vector3 centre = (a + b + d) / 3.f;
        // The triangle's centroid serves as the outward direction, which works because the solids
        // are convex and centred on the origin. A centroid at the origin has no direction to
        // compare, and the flat primitives pass through the origin, so both are left out.
        if (c.closed && glm::length(centre) > 1e-3f) {
            EXPECT_GT(glm::dot(n, centre), 0) << ToString(c.type);
        }
    }
}

// The six cases run through both TEST_P bodies, including the one defined further down, since
// gtest pairs tests with their parameters at start-up.
INSTANTIATE_TEST_SUITE_P(All, PrimitiveTest,
                         testing::Values(PrimitiveCase{PrimitiveType::Box, {1, 1, 1}, true},
                                         PrimitiveCase{PrimitiveType::Quad, {1, 1, 0}, false},
                                         PrimitiveCase{PrimitiveType::Plane, {10, 0, 10}, false},
                                         PrimitiveCase{PrimitiveType::Cylinder, {1, 2, 1}, true},
                                         PrimitiveCase{PrimitiveType::Sphere, {1, 1, 1}, true},
                                         PrimitiveCase{PrimitiveType::Capsule, {1, 2, 1}, true}));

TEST_P(PrimitiveTest, EveryLevelOfDetailWindsCounterClockwiseAboutItsNormals) {
    // Back ends cull back faces, so a triangle wound the other way would vanish from the front.
    const auto& c = GetParam();
    for (int level = 0; level < Mesh::kLevelsOfDetail; ++level) {
        SCOPED_TRACE(level);
        const Mesh& mesh = *Mesh::Primitive(c.type, level);
        // Counted so that a level without triangles fails instead of passing through an empty
        // loop.
        int wound = 0;
        for (size_t t = 0; t < mesh.triangles.size(); t += 3) {
            uint32_t i = mesh.triangles[t], j = mesh.triangles[t + 1], k = mesh.triangles[t + 2];
            // The cross product points to the side from which i, j, k run counter-clockwise, and
            // its length is twice the triangle's area, so one vector serves both checks.
            Vector3 face =
                glm::cross(mesh.vertices[j] - mesh.vertices[i], mesh.vertices[k] - mesh.vertices[i]);
            // A triangle without area costs a back end as much as a visible one and shows nothing.
            ASSERT_GT(glm::length(face), 1e-7f)
                << ToString(c.type) << " triangle " << t / 3 << " has no area";
            // On a curved surface the corner normals differ, so their sum stands for the whole
            // triangle. It needs no normalising because only the sign of the dot product counts.
            Vector3 n = mesh.normals[i] + mesh.normals[j] + mesh.normals[k];
            ASSERT_GT(glm::dot(face, n), 0) << ToString(c.type) << " triangle " << t / 3;
            ++wound;
        }
        EXPECT_GT(wound, 0);
        // Each coarser level of a curved primitive must have strictly fewer indices than the one
        // before. Level 0 has none before it, and the flat-sided shapes are exempt because
        // rounding does not apply to them.
        if (level > 0 && c.type != PrimitiveType::Box && c.type != PrimitiveType::Quad &&
            c.type != PrimitiveType::Plane) {
            EXPECT_LT(mesh.triangles.size(), Mesh::Primitive(c.type, level - 1)->triangles.size());
        }
        auto [mn, mx] = mesh.Bounds();
        EXPECT_NEAR(mx.y - mn.y, c.size.y, 1e-3f) << "every level has the primitive's size";
    }
    // Addresses are compared, not shapes: a large size on the screen must give back the very mesh
    // that Primitive hands out by default.
    EXPECT_EQ(Mesh::ForScreenSize(Mesh::Primitive(c.type).get(), 1000), Mesh::Primitive(c.type).get());
    auto own = Mesh::CreatePrimitive(c.type);
    EXPECT_EQ(Mesh::ForScreenSize(own.get(), 1), own.get()) << "only the shared primitives are swapped";
}

TEST(MeshTest, DetailFollowsTheRoundPartsOfCurvedPrimitives) {
    struct Case {
        PrimitiveType type;
        Vector3 scale;
        // The expected extent after scaling. A cylinder stretched to 5 in y stays at 1, as its
        // height adds no curvature. A capsule is 2 high yet counts as 1 unscaled, while a y scale
        // of 2 stretches its caps and gives 2. A box simply takes its largest side, 3.
        float extent;
    } cases[] = {
        {PrimitiveType::Sphere, {1, 1, 1}, 1},       {PrimitiveType::Sphere, {1, 3, 1}, 3},
        {PrimitiveType::Capsule, {1, 1, 1}, 1},      {PrimitiveType::Capsule, {2, 1, 1}, 2},
        {PrimitiveType::Capsule, {1, 2, 1}, 2},      {PrimitiveType::Cylinder, {1, 5, 1}, 1},
        {PrimitiveType::Cylinder, {1, 1, -0.5f}, 1}, {PrimitiveType::Box, {1, 3, 1}, 3},
    };
    for (const Case& c : cases) {
        const Mesh& m = *Mesh::Primitive(c.type);
        auto [mn, mx] = m.Bounds();
        EXPECT_NEAR(m.DetailExtent(mx - mn, c.scale), c.extent, 1e-4f)
            << ToString(c.type) << " scaled " << c.scale.x << " " << c.scale.y << " " << c.scale.z;
    }
    // A mesh of one's own is judged by its largest extent, whatever its shape.
    auto own = Mesh::CreatePrimitive(PrimitiveType::Capsule);
    auto [mn, mx] = own->Bounds();
    // The same unscaled capsule that gives 1 as a shared primitive gives its full height of 2
    // here.
    EXPECT_NEAR(own->DetailExtent(mx - mn, Vector3(1)), 2, 1e-4f);
}

TEST(MeshTest, RecalculatedNormalsFollowTheWindingAndBumpTheVersion) {
    Mesh m;
    m.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    m.triangles = {0, 1, 2};
    // Read after the arrays are filled, so that the rise can only come from RecalculateNormals.
    // The edges (1,0,0) and (0,1,0) have the cross product (0,0,1), hence the expected z of 1.
    uint64_t before = m.version();
    m.RecalculateNormals();
    EXPECT_GT(m.version(), before);
    for (auto& n : m.normals) EXPECT_NEAR(n.z, 1, 1e-5f);
}

TEST(MaterialTest, ColorAndBaseColorAreOneProperty) {
    Material m;
    m.SetColor("_BaseColor", Color(1, 0, 0));
    EXPECT_EQ(m.GetColor("_Color"), Color(1, 0, 0));
    m.SetColor("_Color", Color(0, 1, 0));
    EXPECT_EQ(m.GetColor("_BaseColor"), Color(0, 1, 0));
    // Emission is a property of its own, so writing it must leave the main colour green.
    m.SetColor("_EmissionColor", Color(0, 0, 1));
    EXPECT_EQ(m.color(), Color(0, 1, 0));
    EXPECT_TRUE(m.HasProperty("_EmissionColor"));
    EXPECT_FALSE(m.HasProperty("_Glossiness"));
}

TEST(MaterialTest, RendererMaterialIsItsOwnCopyOfTheSharedOne) {
    Context ctx;
    auto shared = std::make_shared<Material>(Color(0.2f, 0.2f, 0.2f));
    GameObject* a = CreatePrimitive(PrimitiveType::Box, "a");
    GameObject* b = CreatePrimitive(PrimitiveType::Box, "b");
    a->GetComponent<MeshRenderer>()->sharedMaterial = shared;
    b->GetComponent<MeshRenderer>()->sharedMaterial = shared;
    // Asking for material() puts a private copy in this renderer's sharedMaterial slot, so the red
    // shows there while b and the original keep their grey.
    a->GetComponent<MeshRenderer>()->material()->SetColor("_Color", Color(1, 0, 0));
    EXPECT_EQ(shared->color(), Color(0.2f, 0.2f, 0.2f));
    EXPECT_EQ(b->GetComponent<MeshRenderer>()->sharedMaterial->color(), Color(0.2f, 0.2f, 0.2f));
    EXPECT_EQ(a->GetComponent<MeshRenderer>()->sharedMaterial->color(), Color(1, 0, 0));
    // The copy is made once; later calls edit the same material.
    Material* first = a->GetComponent<MeshRenderer>()->material();
    EXPECT_EQ(a->GetComponent<MeshRenderer>()->material(), first);
}

TEST(MaterialTest, ColorTweensReachTheirEndAndDieWithTheMaterial) {
    Context ctx;
    auto m = std::make_shared<Material>(Color(0, 0, 0, 1));
    DOColor(m.get(), Color(1, 0.5f, 0, 1), "_BaseColor", 1).SetEase(Ease::Linear);
    auto fade = DOFade(m.get(), 0, 1).SetEase(Ease::Linear);
    // Six ticks cover 0.6 of the one-second tweens, so red should be near 0.6 and alpha near 0.4.
    // The bounds on red are wide, but the two channels must stay in step.
    for (int i = 0; i < 6; ++i) ctx.engine().Tick(0.1f);
    EXPECT_GT(m->color().r, 0.3f);
    EXPECT_LT(m->color().r, 0.7f);
    EXPECT_NEAR(m->color().a, 1 - m->color().r, 0.02f) << "both tweens drive the one main colour";
    for (int i = 0; i < 6; ++i) ctx.engine().Tick(0.1f);
    // After 1.2 seconds both tweens are past their end and the values must be exact. Alpha is 0
    // although the colour tween's target has alpha 1, so the fade alone decides it.
    EXPECT_EQ(m->color(), Color(1, 0.5f, 0, 0));
    // A tween on a material that is gone never touches it (ASan would see the freed memory).
    DOColor(m.get(), Color::White(), 1);
    // Drops the only owner while the tween still has its whole second to run. The count of zero
    // after 0.3 seconds therefore means it was removed early, not that it finished.
    m.reset();
    for (int i = 0; i < 3; ++i) ctx.engine().Tick(0.1f);
    EXPECT_EQ(Tweens::TotalCount(), 0);
}

TEST(SpriteKitTest, KitPathsDrawDistinctVisibleSprites) {
    Context ctx;
    SpriteKit kit;
    const char* paths[] = {"Icons/Coin", "Icons/Key",   "Icons/Gem",       "Icons/Lock",
                           "Icons/Tick", "Icons/Video", "Icons/ArrowLeft", "Icons/ArrowRight",
                           "Icons/Hand", "Icons/Star",  "Button/Green",    "Button/Yellow",
                           "Badge/Dot",  "Bg/Blue",     "UI/Panel",        "Fx/Particle",
                           "Icons/Gear", "Icons/Medal", "Icons/Book",      "Icons/Scroll"};
    cr::test::ExpectDistinctVisibleSprites(kit, paths);
    EXPECT_TRUE(ctx.log().TakeNew().empty());
    // A panel meant for nine-slicing says where its corners end.
    EXPECT_GT(kit.Get("UI/Panel").border.x, 0);
    // Cached: the same image every time.
    EXPECT_EQ(&kit.Get("Icons/Coin"), &kit.Get("Icons/Coin"));
}

TEST(SpriteKitTest, UnknownPathsDrawAPlaceholderAndLogOnce) {
    Context ctx;
    SpriteKit kit;
    for (const char* p : {"Icons/NoSuchIcon", "Nowhere/Thing", "Button/", "CardFace/101"}) {
        SCOPED_TRACE(p);
        EXPECT_TRUE(kit.Get(p).placeholder);
        // A second request for the same unknown path must not add a line. TakeNew empties the new
        // lines on each turn, so the count of one below belongs to this path alone.
        kit.Get(p);
        EXPECT_FALSE(SpriteKit::Knows(p));
        auto lines = ctx.log().TakeNew();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].text.find(p), std::string::npos);
    }
}

// A painter that counts its calls and draws a square of the grey its name gives.
struct CountingPainter {
    int calls = 0;
    uint64_t revision = 1;
    // Both lambdas hold a pointer to this object, so it must neither move nor be destroyed while
    // the painters can still be called. In return, a test can change revision after registering
    // and the next query sees it.
    SpritePainter Make() {
        return {[this](std::string_view name,
                       const std::function<TextRenderer*()>&) -> std::unique_ptr<SpriteImage> {
                    // Refused names return before the counter, so calls counts images painted, not
                    // requests.
                    if (name.empty() || name == "none") return nullptr;
                    ++calls;
                    SpriteCanvas c(8, 8);
                    // The name arrives without its prefix: "Coin" has four letters and gives a
                    // grey of 0.4.
                    float g = static_cast<float>(name.size()) / 10;
                    // A distance of -1 at every point lies inside the shape, so the whole 8 x 8
                    // canvas is filled.
                    c.Fill([](Vector2) { return -1.f; }, Color(g, g, g));
                    return c.Finish();
                },
                [this](std::string_view) { return revision; }};
    }
};

TEST(SpriteKitTest, RegisteredPaintersDrawTheirPrefixFirstAndRedrawOnANewRevision) {
    Context ctx;
    CountingPainter painter;
    ctx.Service<SpritePainters>().Register("Icons", painter.Make());
    SpriteKit kit;
    const SpriteImage& a = kit.Get("Icons/Coin");
    EXPECT_EQ(painter.calls, 1) << "the registered painter comes before the kit's own icons";
    EXPECT_EQ(a.width, 8);
    EXPECT_TRUE(SpriteKit::Knows("Icons/Coin"));
    EXPECT_FALSE(SpriteKit::Knows("Icons/none"));
    EXPECT_TRUE(kit.Get("Icons/none").placeholder) << "a name the painter does not know";
    // Discards what the placeholder request has logged.
    ctx.log().TakeNew();
    // Copied because the image is redrawn in place, after which a.id already holds the new value.
    const uint64_t firstId = a.id;
    EXPECT_EQ(&kit.Get("Icons/Coin"), &a);
    EXPECT_EQ(painter.calls, 1 + 1) << "cached (Knows painted once more)";
    painter.revision = 2;
    const SpriteImage& again = kit.Get("Icons/Coin");
    EXPECT_EQ(&again, &a) << "redrawn in place";
    EXPECT_NE(again.id, firstId);
    // The three paintings are the first Get, the Knows call for the coin and the redraw at
    // revision 2. The "none" requests never reach the counter.
    EXPECT_EQ(painter.calls, 3);
    // Other prefixes keep the kit's painters.
    EXPECT_FALSE(kit.Get("Button/Green").placeholder);
}

TEST(PngTest, RoundTripKeepsEveryPixelAndBadFilesAreErrors) {
    // The process id keeps test processes running side by side out of each other's files.
    auto dir = std::filesystem::temp_directory_path() / ("png_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::vector<uint8_t> px(5 * 3 * 4);
    // Since 37 is odd, the 60 bytes all differ modulo 256 (i = 7 gives 259, stored as 3). A
    // swapped channel, a flipped row or altered alpha would therefore show in the comparison.
    for (size_t i = 0; i < px.size(); ++i) px[i] = static_cast<uint8_t>(i * 37);
    std::string error;
    ASSERT_TRUE(WritePng((dir / "a.png").string(), 5, 3, px, &error)) << error;
    int w = 0, h = 0;
    std::vector<uint8_t> back;
    ASSERT_TRUE(ReadPng((dir / "a.png").string(), w, h, back, &error)) << error;
    EXPECT_EQ(w, 5);
    EXPECT_EQ(h, 3);
    EXPECT_EQ(back, px);
    // The parent folder was never created, so writing must fail and report why instead of creating
    // it.
    EXPECT_FALSE(WritePng((dir / "missing" / "b.png").string(), 5, 3, px, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(ReadPng((dir / "nothing.png").string(), w, h, back, &error));
    std::filesystem::remove_all(dir);
}

}  // namespace
