// Meshes, materials, sprites and PNG files: the data the renderer draws from.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "platform/core/core.h"
#include "platform/render/render.h"

using namespace eng;

namespace {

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
    ASSERT_EQ(mesh->triangles.size() % 3, 0u);
    ASSERT_EQ(mesh->normals.size(), mesh->vertices.size());
    ASSERT_EQ(mesh->uv.size(), mesh->vertices.size());
    for (uint32_t i : mesh->triangles) ASSERT_LT(i, mesh->vertices.size());
    auto [mn, mx] = mesh->Bounds();
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(mx[k] - mn[k], c.size[k], 1e-3f) << ToString(c.type) << " axis " << k;
        EXPECT_NEAR(mx[k] + mn[k], 0, 1e-3f) << ToString(c.type) << " is centred";
    }
    for (size_t t = 0; t < mesh->triangles.size(); t += 3) {
        Vector3 a = mesh->vertices[mesh->triangles[t]], b = mesh->vertices[mesh->triangles[t + 1]],
                d = mesh->vertices[mesh->triangles[t + 2]];
        Vector3 n = mesh->normals[mesh->triangles[t]];
        EXPECT_NEAR(glm::length(n), 1, 1e-3f);
        Vector3 centre = (a + b + d) / 3.f;
        if (c.closed && glm::length(centre) > 1e-3f) {
            EXPECT_GT(glm::dot(n, centre), 0) << ToString(c.type);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(All, PrimitiveTest,
                         testing::Values(PrimitiveCase{PrimitiveType::Box, {1, 1, 1}, true},
                                         PrimitiveCase{PrimitiveType::Quad, {1, 1, 0}, false},
                                         PrimitiveCase{PrimitiveType::Plane, {10, 0, 10}, false},
                                         PrimitiveCase{PrimitiveType::Cylinder, {1, 2, 1}, true},
                                         PrimitiveCase{PrimitiveType::Sphere, {1, 1, 1}, true},
                                         PrimitiveCase{PrimitiveType::Capsule, {1, 2, 1}, true}));

TEST(MeshTest, RecalculatedNormalsFollowTheWindingAndBumpTheVersion) {
    Mesh m;
    m.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    m.triangles = {0, 1, 2};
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
    for (int i = 0; i < 6; ++i) ctx.engine().Tick(0.1f);
    EXPECT_GT(m->color().r, 0.3f);
    EXPECT_LT(m->color().r, 0.7f);
    EXPECT_NEAR(m->color().a, 1 - m->color().r, 0.02f) << "both tweens drive the one main colour";
    for (int i = 0; i < 6; ++i) ctx.engine().Tick(0.1f);
    EXPECT_EQ(m->color(), Color(1, 0.5f, 0, 0));
    // A tween on a material that is gone never touches it (ASan would see the freed memory).
    DOColor(m.get(), Color::White(), 1);
    m.reset();
    for (int i = 0; i < 3; ++i) ctx.engine().Tick(0.1f);
    EXPECT_EQ(Tweens::TotalCount(), 0);
}

// Share of pixels with some alpha, and the image's content hash (to tell sprites apart).
std::pair<float, size_t> Coverage(const SpriteImage& s) {
    size_t inked = 0, hash = 1469598103934665603ull;
    for (size_t i = 0; i < s.rgba.size(); ++i) hash = (hash ^ s.rgba[i]) * 1099511628211ull;
    for (size_t i = 3; i < s.rgba.size(); i += 4) inked += s.rgba[i] > 16;
    return {static_cast<float>(inked) / static_cast<float>(s.width * s.height), hash};
}

TEST(SpriteKitTest, GamePathsDrawDistinctVisibleSprites) {
    Context ctx;
    SpriteKit kit;
    const char* paths[] = {"Icons/Coin",   "Icons/Key",     "Icons/Gem",       "Icons/Lock",
                           "Icons/Tick",   "Icons/Video",   "Icons/ArrowLeft", "Icons/ArrowRight",
                           "Icons/Hand",   "Icons/Star",    "CardFrame/Gold",  "CardBk/CardBk_White",
                           "CardFace/101", "CardFace/524",  "CardSign/Lv1",    "CardSign/Lv5",
                           "Button/Green", "Button/Yellow", "Badge/Dot",       "Bg/Blue",
                           "UI/Panel",     "Fx/Particle"};
    std::vector<size_t> hashes;
    for (const char* p : paths) {
        SCOPED_TRACE(p);
        const SpriteImage& s = kit.Get(p);
        EXPECT_FALSE(s.placeholder);
        EXPECT_TRUE(SpriteKit::Knows(p));
        ASSERT_EQ(s.rgba.size(), static_cast<size_t>(s.width) * s.height * 4);
        auto [coverage, hash] = Coverage(s);
        EXPECT_GT(coverage, 0.1f);
        EXPECT_EQ(std::count(hashes.begin(), hashes.end(), hash), 0) << "looks like another sprite";
        hashes.push_back(hash);
    }
    EXPECT_TRUE(ctx.log().TakeNew().empty());
    // More stars for a higher level, and a panel meant for nine-slicing says where its corners end.
    EXPECT_GT(kit.Get("CardSign/Lv5").width, kit.Get("CardSign/Lv1").width);
    EXPECT_GT(kit.Get("UI/Panel").border.x, 0);
    // Cached: the same image every time.
    EXPECT_EQ(&kit.Get("Icons/Coin"), &kit.Get("Icons/Coin"));
}

TEST(SpriteKitTest, UnknownPathsDrawAPlaceholderAndLogOnce) {
    Context ctx;
    SpriteKit kit;
    for (const char* p : {"Icons/NoSuchIcon", "Nowhere/Thing", "CardSign/LvX", "CardFace/"}) {
        SCOPED_TRACE(p);
        EXPECT_TRUE(kit.Get(p).placeholder);
        kit.Get(p);
        EXPECT_FALSE(SpriteKit::Knows(p));
        auto lines = ctx.log().TakeNew();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].text.find(p), std::string::npos);
    }
}

TEST(SpriteKitTest, SpritesTheGamePaintsAreDrawnOnceAndAnEmptyOneIsThePlaceholder) {
    Context ctx;
    ctx.log().SetEcho(false);
    int painted = 0;
    auto& sources = ctx.Service<SpriteSources>();
    sources.Register("Game/Stripes", [&painted] {
        ++painted;
        SpriteImage img;
        img.width = 2, img.height = 1;
        img.rgba = {255, 0, 0, 255, 0, 0, 255, 255};
        return img;
    });
    sources.Register("Game/Nothing", [] { return SpriteImage{}; });
    SpriteKit kit;
    EXPECT_TRUE(SpriteKit::Knows("Game/Stripes"));
    const SpriteImage& a = kit.Get("Game/Stripes");
    const SpriteImage& b = kit.Get("Game/Stripes");
    EXPECT_EQ(&a, &b);
    EXPECT_EQ(painted, 1);
    EXPECT_FALSE(a.placeholder);
    EXPECT_NE(a.id, 0u);
    EXPECT_EQ(a.Pixel(1, 0)[2], 255);
    EXPECT_TRUE(kit.Get("Game/Nothing").placeholder);
    EXPECT_TRUE(ctx.log().Contains("Game/Nothing"));
}

TEST(PngTest, RoundTripKeepsEveryPixelAndBadFilesAreErrors) {
    auto dir = std::filesystem::temp_directory_path() / ("png_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::vector<uint8_t> px(5 * 3 * 4);
    for (size_t i = 0; i < px.size(); ++i) px[i] = static_cast<uint8_t>(i * 37);
    std::string error;
    ASSERT_TRUE(WritePng((dir / "a.png").string(), 5, 3, px, &error)) << error;
    int w = 0, h = 0;
    std::vector<uint8_t> back;
    ASSERT_TRUE(ReadPng((dir / "a.png").string(), w, h, back, &error)) << error;
    EXPECT_EQ(w, 5);
    EXPECT_EQ(h, 3);
    EXPECT_EQ(back, px);
    EXPECT_FALSE(WritePng((dir / "missing" / "b.png").string(), 5, 3, px, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(ReadPng((dir / "nothing.png").string(), w, h, back, &error));
    std::filesystem::remove_all(dir);
}

}  // namespace
