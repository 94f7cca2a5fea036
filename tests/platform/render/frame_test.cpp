// The frame builder: what a frame of UI and world turns into for the back end.
#include <gtest/gtest.h>

#include "platform/core/core.h"
#include "platform/input/input.h"
#include "platform/render/render.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic.h"
#include "platform/ui/hole_overlay.h"
#include "platform/ui/image.h"
#include "platform/ui/mask.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

using namespace eng;

namespace {

// The cast is unchecked, so it is valid just for objects made with Create<RectTransform> or
// otherwise known to carry one; an object with a plain Transform must not be passed.
RectTransform* Rt(GameObject* g) {
    return static_cast<RectTransform*>(g->transform());
}

// The anchor is the parent's (0, 0) corner, so centre is measured from there in canvas units, not
// from the parent's middle. A box at {540, 960} sits in the middle of a 1080 x 1920 layer, while
// {0, 0} puts a child on its parent's corner.
Image* Box(const char* name, Transform* parent, Vector2 centre, Vector2 size, Color c) {
    GameObject* g = GameObject::Create<RectTransform>(name, parent);
    Rt(g)->SetAnchoredBox({0, 0}, centre, size);
    auto* img = g->AddComponent<Image>();
    img->SetColor(c);
    return img;
}

// A frame of the current scenes through the null back end on a 540 x 960 screen.
struct Frame {
    Context& ctx;
    NullRenderer renderer;
    // Tests without text leave the text renderer null; those that lay out glyphs open one and move
    // it in, which hands ownership to the back end.
    explicit Frame(Context& c, std::unique_ptr<TextRenderer> text = nullptr)
        : ctx(c), renderer(std::move(text)) {
        // The size is set before the first tick because canvas units are converted to pixels from
        // it, and it must agree with the rectangle that Draw passes to Render.
        ctx.Service<Input>().SetScreenSize(540, 960);
    }
    // Returns a reference into the renderer, so read or copy what is needed before calling Draw
    // again, as the tests here do.
    const DrawList& Draw() {
        // One engine step runs before rendering, so changes made since the last call take part in
        // this frame, and anything animated ages by 1/60 of a second.
        ctx.engine().Tick(1.f / 60);
        renderer.Render(ctx, {0, 0, 540, 960});
        return renderer.lastFrame();
    }
};

// The system font's text renderer, for the frames of the text tests.
std::unique_ptr<TextRenderer> Font() {
    std::string error;
    auto text = TextRenderer::Open(&error);
    EXPECT_TRUE(text) << error;
    return text;
}

// A text in a box of `size` at the screen's centre, on the canvas's first layer.
Text* Label(GameObject* canvas, const char* name, const char* text, int fontSize, Vector2 size) {
    GameObject* g = GameObject::Create<RectTransform>(name, canvas->transform()->GetChild(0));
    Rt(g)->SetAnchoredBox({0.5f, 0.5f}, {0, 0}, size);
    auto* t = g->AddComponent<Text>();
    t->SetText(text);
    t->fontSize = fontSize;
    return t;
}

// Colours of the UI's batches' first vertices in draw order, one per graphic drawn.
std::vector<Color> FirstVertexColors(const TriangleStream& s, size_t verticesPerGraphic) {
    std::vector<Color> out;
    // The fixed stride holds only if every graphic emits the same number of vertices: 4 for a
    // plain image. A sliced image or a text in the stream would shift all later samples.
    for (size_t i = 0; i < s.vertices.size(); i += verticesPerGraphic) out.push_back(s.vertices[i].color);
    return out;
}

TEST(FrameUiTest, GraphicsDrawDepthFirstAcrossCanvasesBySortingOrder) {
    Context ctx;
    Frame f(ctx);
    GameObject* top = CreateCanvas("Top", 1);
    // This canvas is created first but must be drawn last, so the expected order cannot come from
    // creation order.
    top->GetComponent<Canvas>()->sortingOrder = 5;
    GameObject* low = CreateCanvas("Low", 2);
    // CreateCanvas's second argument gives the number of layers, reached as children: "Low" has
    // two, and what is in layer 0 must come before what is in layer 1.
    Image* a = Box("a", low->transform()->GetChild(0), {100, 100}, {50, 50}, Color(1, 0, 0));
    Box("a1", a->transform(), {0, 0}, {10, 10}, Color(0, 1, 0));
    Box("b", low->transform()->GetChild(1), {100, 100}, {50, 50}, Color(0, 0, 1));
    Box("t", top->transform()->GetChild(0), {100, 100}, {50, 50}, Color(1, 1, 0));
    Image* hidden = Box("hidden", low->transform()->GetChild(1), {100, 100}, {50, 50}, Color(0, 1, 1));
    hidden->gameObject()->SetActive(false);
    auto colors = FirstVertexColors(f.Draw().ui, 4);
    // The walk goes a, then its child a1, then b in the next layer, then t from the higher canvas.
    // The inactive box leaves no fifth colour.
    std::vector<Color> expected = {Color(1, 0, 0), Color(0, 1, 0), Color(0, 0, 1), Color(1, 1, 0)};
    EXPECT_EQ(colors, expected);
}

TEST(FrameUiTest, VerticesAreScreenPixelsWithTintAndGroupAlpha) {
    Context ctx;
    Frame f(ctx);
    GameObject* canvas = CreateCanvas("C", 1);
    GameObject* panel = GameObject::Create<RectTransform>("panel", canvas->transform()->GetChild(0));
    Rt(panel)->StretchToParent();
    panel->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    Image* img = Box("img", panel->transform(), {540, 960}, {200, 100}, Color(1, 1, 1, 0.8f));
    // Tint is separate from the colour and multiplies it: red becomes 1 * 0.5 = 0.5 in the
    // vertices.
    img->SetTint(Color(0.5f, 1, 1, 1));
    const DrawList& d = f.Draw();
    ASSERT_EQ(d.ui.vertices.size(), 4u);
    // The canvas is 1080 x 1920 units on a 540 x 960 screen: half a pixel per unit.
    Vector2 mn(1e9f), mx(-1e9f);
    for (auto& v : d.ui.vertices)
        mn = glm::min(mn, Vector2(v.position)), mx = glm::max(mx, Vector2(v.position));
    // The box spans 540 - 100 to 540 + 100 units across, 440 to 640, which halves to 220 to 320
    // pixels. Vertically 910 to 1010 becomes 455 to 505.
    EXPECT_NEAR(mn.x, 220, 0.01f);
    EXPECT_NEAR(mx.x, 320, 0.01f);
    EXPECT_NEAR(mn.y, 455, 0.01f);
    EXPECT_NEAR(mx.y, 505, 0.01f);
    EXPECT_NEAR(d.ui.vertices[0].color.r, 0.5f, 1e-5f);
    // The image's own alpha times the group's: 0.8 * 0.5 = 0.4.
    EXPECT_NEAR(d.ui.vertices[0].color.a, 0.4f, 1e-5f);
    // A group faded out draws nothing.
    panel->GetComponent<CanvasGroup>()->SetAlpha(0);
    EXPECT_TRUE(f.Draw().ui.vertices.empty());
}

TEST(FrameUiTest, MasksClipTheirChildrenNotThemselves) {
    Context ctx;
    Frame f(ctx);
    GameObject* canvas = CreateCanvas("C", 1);
    Image* view =
        Box("view", canvas->transform()->GetChild(0), {540, 960}, {400, 600}, Color(0.2f, 0.2f, 0.2f));
    auto* mask = view->gameObject()->AddComponent<Mask>();
    Box("item", view->transform(), {0, 0}, {100, 100}, Color(1, 0, 0));
    Box("outside", canvas->transform()->GetChild(0), {100, 100}, {10, 10}, Color(0, 1, 0));
    const DrawList& d = f.Draw();
    // The clip changes twice in draw order, from view to item and back for outside, so three
    // batches are needed even though all three boxes are plain colours.
    ASSERT_EQ(d.ui.batches.size(), 3u);
    EXPECT_FALSE(d.ui.batches[0].clip);
    // Asserted rather than expected, because the next line dereferences the optional clip.
    ASSERT_TRUE(d.ui.batches[1].clip);
    // The view covers 340 to 740 by 660 to 1260 units, so in pixels it starts at (170, 330) and
    // measures 200 x 300.
    EXPECT_EQ(*d.ui.batches[1].clip, (Rect{170, 330, 200, 300}));
    EXPECT_FALSE(d.ui.batches[2].clip);
    // A mask that hides its own graphic still clips.
    mask->showMaskGraphic = false;
    const DrawList& d2 = f.Draw();
    // The view's own batch is gone, which makes the clipped item batch 0 and the outside box batch
    // 1.
    ASSERT_EQ(d2.ui.batches.size(), 2u);
    EXPECT_TRUE(d2.ui.batches[0].clip);
}

TEST(FrameUiTest, KitSpritesGiveImagesTheirSizeAndSlices) {
    Context ctx;
    Frame f(ctx);
    GameObject* canvas = CreateCanvas("C", 1);
    Image* panel = Box("panel", canvas->transform()->GetChild(0), {540, 960}, {600, 400}, Color::White());
    panel->sprite = "UI/Panel";
    panel->type = ImageType::Sliced;
    Image* coin = Box("coin", canvas->transform()->GetChild(0), {100, 100}, {50, 50}, Color::White());
    coin->sprite = "Icons/Coin";
    const DrawList& d = f.Draw();
    // Border and size are read after Draw, since the test itself sets nothing but the sprite
    // names.
    EXPECT_GT(panel->spriteBorder.x, 0);
    EXPECT_EQ(coin->spriteSize, Vector2(128, 128));
    // Nine slices: the eight round the edge from the sprite, its flat centre untextured.
    ASSERT_EQ(d.ui.batches.size(), 3u);
    // Each slice is a quad of two triangles, six indices, so the textured edge takes 48 and the
    // centre 6. The coin follows as a batch of its own because its texture differs.
    EXPECT_EQ(d.ui.batches[0].indexCount, 8u * 6u);
    EXPECT_EQ(d.ui.batches[1].texture.kind, TextureRef::Kind::White);
    EXPECT_EQ(d.ui.batches[1].indexCount, 6u);
    // Compares addresses: the batch must refer to the very image that the sprite store returns for
    // that name, not to an equal copy.
    EXPECT_EQ(d.ui.batches[2].texture.sprite, &f.renderer.sprites().Get("Icons/Coin"));
}

// The texel of a sprite at a uv point (origin bottom-left), as a colour.
Color Texel(const SpriteImage& s, Vector2 uv) {
    // At uv.x = 1 the product equals the width, one past the last column, so it is clamped to
    // width - 1.
    const int x = std::min(static_cast<int>(uv.x * static_cast<float>(s.width)), s.width - 1);
    // Rows are counted from the top while v grows upwards, hence 1 - v: v = 1 gives row 0, and v =
    // 0 gives the height, clamped to the last row.
    const int y = std::min(static_cast<int>((1 - uv.y) * static_cast<float>(s.height)), s.height - 1);
    const uint8_t* p = s.Pixel(x, y);
    return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f};
}

TEST(FrameUiTest, AFlatSlicedCentreIsDrawnUntexturedInTheColourItWouldSample) {
    Context ctx;
    Frame f(ctx);
    GameObject* canvas = CreateCanvas("C", 1);
    // Four different channel values, so a swapped or skipped channel shows up in the checks below.
    const Color tint(0.5f, 1, 0.8f, 0.75f);
    Image* panel = Box("panel", canvas->transform()->GetChild(0), {540, 960}, {600, 400}, tint);
    panel->sprite = "UI/Panel";
    panel->type = ImageType::Sliced;
    const DrawList& d = f.Draw();
    ASSERT_EQ(d.ui.batches.size(), 2u);
    const SpriteImage& sprite = f.renderer.sprites().Get("UI/Panel");
    // The edge slices form batch 0 and the untextured centre comes after them.
    const Batch& centre = d.ui.batches[1];
    ASSERT_EQ(centre.texture.kind, TextureRef::Kind::White);
    // The centre quad, in the middle of the panel, coloured as tint times the texel it would sample.
    Vector2 mn(1e9f), mx(-1e9f);
    // The batch names a range of indices, not of vertices, so its corners are found through the
    // index buffer.
    for (uint32_t i = centre.firstIndex; i < centre.firstIndex + centre.indexCount; ++i) {
        const Vertex2D& v = d.ui.vertices[d.ui.indices[i]];
        mn = glm::min(mn, Vector2(v.position)), mx = glm::max(mx, Vector2(v.position));
        const Color texel = Texel(sprite, {0.5f, 0.5f});
        EXPECT_NEAR(v.color.r, tint.r * texel.r, 1e-5f);
        EXPECT_NEAR(v.color.g, tint.g * texel.g, 1e-5f);
        EXPECT_NEAR(v.color.b, tint.b * texel.b, 1e-5f);
        EXPECT_NEAR(v.color.a, tint.a * texel.a, 1e-5f);
    }
    // The 1080 x 1920 canvas on a 540 x 960 screen: half size.
    EXPECT_NEAR((mn.x + mx.x) / 2, 270, 1);
    EXPECT_NEAR((mn.y + mx.y) / 2, 480, 1);
    // The centre is what remains of the 600 units once both horizontal borders, x and z, are taken
    // off, then halved to pixels.
    EXPECT_NEAR(mx.x - mn.x, (600 - panel->spriteBorder.x - panel->spriteBorder.z) / 2, 1);

    // A sliced sprite whose centre is not one colour keeps its texture everywhere.
    panel->sprite = "Icons/Coin";
    // Size and border are given by hand so that the coin can be cut in nine: 32 off both sides of
    // 128 leaves a 64 texel centre, which holds more than one colour.
    panel->spriteSize = {128, 128};
    panel->spriteBorder = {32, 32, 32, 32};
    const DrawList& d2 = f.Draw();
    ASSERT_EQ(d2.ui.batches.size(), 1u);
    EXPECT_EQ(d2.ui.batches[0].texture.kind, TextureRef::Kind::Sprite);
    // All nine quads, 54 indices, stay together because no slice changes texture.
    EXPECT_EQ(d2.ui.batches[0].indexCount, 9u * 6u);
}

TEST(FrameUiTest, GuideOverlayLeavesItsHoleUndrawn) {
    Context ctx;
    Frame f(ctx);
    GameObject* canvas = CreateCanvas("C", 1);
    GameObject* g = GameObject::Create<RectTransform>("guide", canvas->transform()->GetChild(0));
    Rt(g)->StretchToParent();
    auto* overlay = g->AddComponent<HoleOverlay>();
    // The hole is relative to the overlay's centre, in canvas units: on screen it covers 220 to
    // 320 by 430 to 530 pixels.
    overlay->hole = {-100, -100, 200, 200};
    const DrawList& d = f.Draw();
    // With no indices the loop below would pass without checking anything.
    ASSERT_FALSE(d.ui.indices.empty());
    // No triangle covers the hole's centre (the screen centre).
    Vector2 p(270, 480);
    for (size_t i = 0; i < d.ui.indices.size(); i += 3) {
        Vector2 a(d.ui.vertices[d.ui.indices[i]].position), b(d.ui.vertices[d.ui.indices[i + 1]].position),
            c(d.ui.vertices[d.ui.indices[i + 2]].position);
        // Twice the signed area of triangle o, u, v; its sign tells on which side of the line from
        // o to u the point v lies.
        auto side = [](Vector2 o, Vector2 u, Vector2 v) {
            return (u.x - o.x) * (v.y - o.y) - (u.y - o.y) * (v.x - o.x);
        };
        float s1 = side(a, b, p), s2 = side(b, c, p), s3 = side(c, a, p);
        // The point is inside when all three signs agree. Both signs are accepted so that winding
        // does not matter, and a point exactly on an edge counts as outside.
        bool inside = (s1 > 0 && s2 > 0 && s3 > 0) || (s1 < 0 && s2 < 0 && s3 < 0);
        EXPECT_FALSE(inside) << "triangle " << i / 3;
    }
    EXPECT_EQ(d.ui.vertices[0].color.a, 0.7f);
}

TEST(FrameUiTest, TextsBecomeGlyphQuadsWithOutlinesBelow) {
    Context ctx;
    Frame f(ctx, Font());
    Text* t = Label(CreateCanvas("C", 1), "label", "卡牌", 80, {800, 200});
    t->SetColor(Color(1, 0.8f, 0.3f));
    const DrawList& d = f.Draw();
    ASSERT_EQ(d.ui.vertices.size(), 8u);
    EXPECT_EQ(d.ui.batches[0].texture.kind, TextureRef::Kind::Glyphs);
    for (auto& v : d.ui.vertices) {
        EXPECT_GT(v.position.x, 70);  // centred in a 400-pixel-wide box at the screen centre
        EXPECT_LT(v.position.x, 470);
    }
    t->outlineWidth = 2;
    const DrawList& o = f.Draw();
    ASSERT_EQ(o.ui.vertices.size(), 8u * 2u);  // one baked outline quad per glyph, under the glyphs
    EXPECT_EQ(o.ui.vertices.front().color, t->outlineColor);
    EXPECT_EQ(o.ui.vertices.back().color, t->color());
}

TEST(FrameUiTest, AnAnimatedTextDrawsGlyphsOfAFewSizesAndItsOwnOnceItsScaleHolds) {
    Context ctx;
    Frame f(ctx, Font());
    Text* t = Label(CreateCanvas("C", 1), "label", "卡", 80, {800, 200});
    // Texels of the glyph (its uv height in atlas rows) and its height on the screen.
    auto glyph = [&](float scale) {
        t->transform()->SetLocalScale(Vector3(scale));
        const DrawList& d = f.Draw();
        EXPECT_EQ(d.ui.vertices.size(), 4u);
        const float texels = std::abs(d.ui.vertices[0].uv.y - d.ui.vertices[3].uv.y) * GlyphAtlas::kSize;
        return std::pair(texels, std::abs(d.ui.vertices[3].position.y - d.ui.vertices[0].position.y));
    };
    const auto [restTexels, restHeight] = glyph(1);
    const auto [movingTexels, movingHeight] = glyph(0.7f);  // made at the scale of rest, drawn smaller
    EXPECT_EQ(movingTexels, restTexels);
    EXPECT_NEAR(movingHeight, restHeight * 0.7f, 1);
    const auto [heldTexels, heldHeight] = glyph(0.7f);  // the scale holds: the glyph of its own size
    EXPECT_NEAR(heldTexels, restTexels * 0.7f, 2);
    EXPECT_NEAR(heldHeight, restHeight * 0.7f, 1);
    EXPECT_NEAR(glyph(0.4f).first, restTexels / 2, 2) << "made a power of two smaller";
}

// Positions of a stream's vertices, to compare two frames' glyphs.
std::vector<Vector3> Positions(const TriangleStream& s) {
    // The positions are copied out so that one frame can still be compared after the renderer has
    // produced the next.
    std::vector<Vector3> out;
    for (auto& v : s.vertices) out.push_back(v.position);
    return out;
}

TEST(FrameUiTest, KeptTextLayoutsFollowEveryChangeOfTextSizeAndBox) {
    // Layouts are kept between frames; each of these changes must still show at once.
    using Change = void (*)(Text*, RectTransform*);
    const std::pair<const char*, Change> changes[] = {
        {"text", [](Text* t, RectTransform*) { t->SetText("卡牌跑酷 金币"); }},
        {"font size", [](Text* t, RectTransform*) { t->fontSize = 30; }},
        {"box",
         [](Text*, RectTransform* rt) {
             rt->SetAnchoredBox({0.5f, 0.5f}, {0, 0}, {120, 400});
         }},
        {"alignment", [](Text* t, RectTransform*) { t->alignment = TextAnchor::UpperLeft; }},
        {"scale", [](Text*, RectTransform* rt) { rt->SetLocalScale(Vector3(2)); }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        Context ctx;
        Frame f(ctx, Font());
        GameObject* canvas = CreateCanvas("C", 1);
        Text* t = Label(canvas, "label", "卡牌跑酷", 60, {800, 400});
        t->alignment = TextAnchor::MiddleCenter;
        const std::vector<Vector3> first = Positions(f.Draw().ui);
        EXPECT_EQ(Positions(f.Draw().ui), first) << "the same text draws the same";
        change(t, Rt(t->gameObject()));
        EXPECT_NE(Positions(f.Draw().ui), first);
        // A text that goes and a new one in its place (perhaps at the same address) is laid out anew.
        Destroy(t->gameObject());
        Label(canvas, "other", "跑", 60, {800, 400});
        f.Draw();
        EXPECT_EQ(f.Draw().ui.vertices.size(), 4u);
    }
}

TEST(FrameWorldTest, MeshesDrawThroughTheMainCameraOnly) {
    Context ctx;
    Frame f(ctx);
    GameObject* box = CreatePrimitive(PrimitiveType::Box, "box", Color(1, 0, 0));
    box->transform()->SetPosition({0, 0, 10});
    EXPECT_TRUE(f.Draw().meshes.empty()) << "no camera, no world";
    GameObject* other = GameObject::Create("Other");
    // This camera is created first but has no tag, so the blue clear colour expected below shows
    // that the tag decides, not the order of creation.
    other->AddComponent<Camera>()->backgroundColor = Color(0, 1, 0);
    GameObject* cam = GameObject::Create("Cam");
    cam->SetTag("MainCamera");
    cam->AddComponent<Camera>()->backgroundColor = Color(0, 0, 1);
    const DrawList& d = f.Draw();
    ASSERT_TRUE(d.hasCamera);
    EXPECT_EQ(d.clearColor, Color(0, 0, 1));
    ASSERT_EQ(d.meshes.size(), 1u);
    EXPECT_EQ(d.meshes[0].color, Color(1, 0, 0));
    // The box straight ahead lands in the middle of the screen, in front of the camera.
    Vector4 clip = d.projection * d.view * d.meshes[0].model * Vector4(0, 0, 0, 1);
    EXPECT_NEAR(clip.x / clip.w, 0, 1e-4f);
    EXPECT_NEAR(clip.y / clip.w, 0, 1e-4f);
    // Depth after the divide by w must lie between the near and far planes, here -1 to 1.
    EXPECT_GT(clip.z / clip.w, -1);
    EXPECT_LT(clip.z / clip.w, 1);
    Vector3 screen = cam->GetComponent<Camera>()->WorldToScreenPoint({0, 0, 10}, {540, 960});
    EXPECT_NEAR(screen.x, 270, 1e-2f);
    EXPECT_NEAR(screen.y, 480, 1e-2f);
    // The z of a screen point is the distance along the view axis in world units, 10 here, not the
    // projected depth.
    EXPECT_NEAR(screen.z, 10, 1e-3f);
    // Behind the camera is a point with negative depth; right of the view axis is right on the screen.
    EXPECT_LT(cam->GetComponent<Camera>()->WorldToScreenPoint({0, 0, -5}, {540, 960}).z, 0);
    EXPECT_GT(cam->GetComponent<Camera>()->WorldToScreenPoint({1, 0, 10}, {540, 960}).x, 270);
}

TEST(FrameWorldTest, ContactShadowFadesAsTheObjectRises) {
    Context ctx;
    Frame f(ctx);
    // The camera has no MainCamera tag, and the shadow is still expected.
    GameObject::Create("Cam")->AddComponent<Camera>();
    GameObject* ball = CreatePrimitive(PrimitiveType::Sphere, "ball");
    ball->GetComponent<MeshRenderer>()->contactShadow = true;
    ball->transform()->SetPosition({2, 0.5f, 8});
    float onGround = 0;
    {
        const DrawList& d = f.Draw();
        ASSERT_EQ(d.world.vertices.size(), 4u);
        // The shadow quad lies just above the ground plane at y = 0, whatever the height of the
        // ball.
        EXPECT_NEAR(d.world.vertices[0].position.y, 0.01f, 1e-4f);
        // Copied into a float because the list behind d is not to be read after the next Draw.
        onGround = d.world.vertices[0].color.a;
    }
    ball->transform()->SetPosition({2, 3, 8});
    const DrawList& d = f.Draw();
    ASSERT_EQ(d.world.vertices.size(), 4u);
    EXPECT_LT(d.world.vertices[0].color.a, onGround * 0.5f);
    Vector3 centre(0);
    // Summing a quarter of each corner gives the quad's centre, which must stay below the ball at
    // x = 2, z = 8 while it rises.
    for (auto& v : d.world.vertices) centre += v.position / 4.f;
    EXPECT_NEAR(centre.x, 2, 1e-4f);
    EXPECT_NEAR(centre.z, 8, 1e-4f);
}

TEST(ParticleTest, BurstsTrailsAndSparklesEmitAndDie) {
    Context ctx;
    GameObject* g = GameObject::Create("fx");
    auto* fx = g->AddComponent<ParticleEffect>();
    // Must be set before the first tick, so that the tick leaves the effect idle.
    fx->playOnAwake = false;
    fx->burstCount = 10;
    ctx.engine().Tick(0.01f);
    EXPECT_TRUE(fx->particles().empty());
    fx->Play();
    // Play emits the whole burst at once; no tick runs in between.
    EXPECT_EQ(fx->particles().size(), 10u);
    // 120 steps of 1/60 make two seconds, which has to outlast 1.3 times the default lifetime.
    for (int i = 0; i < 120; ++i) ctx.engine().Tick(1.f / 60);
    EXPECT_TRUE(fx->particles().empty()) << "every particle lives at most 1.3 lifetimes";
    EXPECT_FALSE(fx->isPlaying()) << "a burst that does not loop ends";
    fx->Restart();
    EXPECT_EQ(fx->particles().size(), 10u);
    // Passing true also removes the living particles at once, so the counts that follow start from
    // zero.
    fx->Stop(true);
    EXPECT_TRUE(fx->particles().empty());

    fx->kind = ParticleKind::Trail;
    fx->emissionDistance = 0.5f;
    fx->Play();
    EXPECT_TRUE(fx->particles().empty()) << "a trail emits as it moves";
    g->transform()->SetPosition({5, 0, 0});
    // Simulate advances this effect alone, without an engine tick. The object has moved 5 units
    // and emits one particle per 0.5, hence 10.
    fx->Simulate(0.01f);
    EXPECT_EQ(fx->particles().size(), 10u);
    // New particles are appended and spread along the path, so the last one sits at the object's
    // present position.
    EXPECT_NEAR(fx->particles().back().position.x, 5, 1e-3f);
    fx->Stop(true);

    fx->kind = ParticleKind::Sparkle;
    fx->emissionRate = 100;
    fx->radius = 1;
    fx->Play();
    // 100 particles per second over 0.1 seconds give 10.
    fx->Simulate(0.1f);
    EXPECT_EQ(fx->particles().size(), 10u);
    // Distances are taken from the object, still at x = 5; the extra 0.01 over the radius allows
    // for slight drift or rounding.
    for (auto& p : fx->particles()) EXPECT_LE(glm::length(p.position - Vector3(5, 0, 0)), 1.01f);
}

TEST(ParticleTest, ParticlesAreCameraFacingQuads) {
    Context ctx;
    Frame f(ctx);
    GameObject* cam = GameObject::Create("Cam");
    // The lone camera is untagged, yet it is the one that the quads must face.
    cam->AddComponent<Camera>();
    cam->transform()->SetEulerAngles({0, 90, 0});  // looking along +X
    auto* fx = GameObject::Create("fx")->AddComponent<ParticleEffect>();
    fx->burstCount = 3;
    fx->Play();
    const DrawList& d = f.Draw();
    // Three particles of four corners each; the loop below relies on this when it steps through
    // quads by fours.
    ASSERT_EQ(d.world.vertices.size(), 12u);
    // Facing a camera that looks along X, every quad lies in a plane of constant X.
    for (size_t q = 0; q < 12; q += 4)
        for (size_t k = 1; k < 4; ++k)
            EXPECT_NEAR(d.world.vertices[q + k].position.x, d.world.vertices[q].position.x, 1e-4f);
}

}  // namespace
