/*
 * Checks the geometry that Image generates, how CanvasGroup settings pass down the hierarchy, and
 * the JSON that components give about themselves. The mesh tests set an image's fields, call
 * PopulateMesh() and judge the result by total area and centre of mass, which do not depend on how
 * the shape is cut into triangles. Just the sliced test looks at triangle counts and a single
 * vertex. The other tests build a small canvas tree and query it directly, without running a
 * frame.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ui_test_util.h"

using namespace eng;
using namespace eng::test;

namespace {

// Averages the triangles' centres weighted by area, so many small triangles count no more than one
// large one of the same size. Taking the absolute value makes the winding irrelevant. An empty
// mesh yields 0 instead of a division by zero.
Vector2 Centroid(const UIMesh& m) {
    Vector2 sum(0);
    float area = 0;
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        Vector2 a = m.vertices[m.indices[i]].position, b = m.vertices[m.indices[i + 1]].position,
                c = m.vertices[m.indices[i + 2]].position;
        float t = std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
        sum += (a + b + c) / 3.f * t;
        area += t;
    }
    return area > 0 ? sum / area : Vector2(0);
}

// Values within one unit of the centre count as 0, so rounding cannot give a symmetric shape a
// side.
int Sign(float v) {
    return v > 1 ? 1 : (v < -1 ? -1 : 0);
}

// The tests rely on the rectangle lying around the origin: a size of 200 spans -100 to 100, and
// the sign of a centroid then names a side.
Image* CentredImage(Vector2 size) {
    GameObject* g = GameObject::Create<RectTransform>("img");
    Rt(g)->SetSizeDelta(size);
    return g->AddComponent<Image>();
}

}  // namespace

TEST(ImageFill, FilledShapesCoverTheRightPartOfTheRectangle) {
    using O360 = Image::Origin360;
    using O180 = Image::Origin180;
    using O90 = Image::Origin90;
    struct Case {
        const char* what;
        FillMethod method;
        int origin;
        bool clockwise;
        float amount;
        float areaFraction;
        int sx, sy;  // side of the rectangle's centre the filled part lies on
    };
    // The area fixes how much is filled, the signs fix where. An eighth clockwise from the bottom
    // is the triangle (0, 0), (0, -100), (-100, -100): 5000 of 40000, centred at (-33, -67), hence
    // -1, -1. Half a quarter-turn clockwise from the lower left is the triangle above the
    // diagonal, centred at (-33, 33). Full and empty shapes both give 0, 0 and are told apart by
    // area.
    const Case cases[] = {
        {"bar from the left", FillMethod::Horizontal, Image::OriginHorizontal::Left, true, 0.3f, 0.3f, -1, 0},
        {"bar from the right", FillMethod::Horizontal, Image::OriginHorizontal::Right, true, 0.3f, 0.3f, 1,
         0},
        {"bar from the bottom", FillMethod::Vertical, Image::OriginVertical::Bottom, true, 0.5f, 0.5f, 0, -1},
        {"bar from the top", FillMethod::Vertical, Image::OriginVertical::Top, true, 0.25f, 0.25f, 0, 1},
        {"clock from the bottom, clockwise", FillMethod::Radial360, O360::Bottom, true, 0.25f, 0.25f, -1, -1},
        {"clock from the bottom, counter-clockwise", FillMethod::Radial360, O360::Bottom, false, 0.25f, 0.25f,
         1, -1},
        {"clock from the top, clockwise", FillMethod::Radial360, O360::Top, true, 0.25f, 0.25f, 1, 1},
        {"clock from the left, half", FillMethod::Radial360, O360::Left, true, 0.5f, 0.5f, 0, 1},
        {"clock eighth", FillMethod::Radial360, O360::Bottom, true, 0.125f, 0.125f, -1, -1},
        {"clock three quarters", FillMethod::Radial360, O360::Right, false, 0.75f, 0.75f, -1, 1},
        {"quarter from lower-left, clockwise", FillMethod::Radial90, O90::BottomLeft, true, 0.5f, 0.5f, -1,
         1},
        {"quarter from lower-left, counter", FillMethod::Radial90, O90::BottomLeft, false, 0.5f, 0.5f, 1, -1},
        {"quarter from upper-right, clockwise", FillMethod::Radial90, O90::TopRight, true, 0.5f, 0.5f, 1, -1},
        {"half from the bottom, clockwise", FillMethod::Radial180, O180::Bottom, true, 0.5f, 0.5f, -1, 0},
        {"half from the top, counter", FillMethod::Radial180, O180::Top, false, 0.5f, 0.5f, -1, 0},
        {"half full", FillMethod::Radial180, O180::Right, true, 1, 1, 0, 0},
        {"clock full", FillMethod::Radial360, O360::Top, true, 1, 1, 0, 0},
        {"quarter full", FillMethod::Radial90, O90::BottomRight, false, 1, 1, 0, 0},
        {"empty", FillMethod::Radial360, O360::Top, true, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Context ctx;
        Image* img = CentredImage({200, 200});
        img->type = ImageType::Filled;
        img->fillMethod = c.method;
        img->fillOrigin = c.origin;
        img->fillClockwise = c.clockwise;
        img->SetFillAmount(c.amount);
        UIMesh mesh;
        img->PopulateMesh(mesh);
        EXPECT_NEAR(mesh.Area() / (200.f * 200.f), c.areaFraction, 1e-4f);
        Vector2 centroid = Centroid(mesh);
        EXPECT_EQ(Sign(centroid.x), c.sx);
        EXPECT_EQ(Sign(centroid.y), c.sy);
        for (auto& v : mesh.vertices) {
            // Every vertex is inside the rectangle and its uv maps its place in it.
            EXPECT_LE(std::abs(v.position.x), 100.001f);
            EXPECT_LE(std::abs(v.position.y), 100.001f);
            // The uv runs from 0 to 1 across the full rectangle, so a partial fill crops the
            // sprite and does not squeeze it: the centre (0, 0) always maps to (0.5, 0.5).
            ExpectNear2(v.uv, (v.position + Vector2(100)) / 200.f, 1e-4f);
        }
    }
}

// Out-of-range amounts are pulled back to 0 or 1 when set. On the 400 by 100 rectangle, half a
// turn clockwise from the bottom is the left half, with its centroid at x = -100.
TEST(ImageFill, AmountIsClampedAndWideRectanglesFillByAngle) {
    Context ctx;
    Image* img = CentredImage({400, 100});
    img->SetFillAmount(1.5f);
    EXPECT_EQ(img->fillAmount(), 1);
    img->SetFillAmount(-0.5f);
    EXPECT_EQ(img->fillAmount(), 0);
    img->type = ImageType::Filled;
    img->fillMethod = FillMethod::Radial360;
    img->fillOrigin = Image::Origin360::Bottom;
    img->SetFillAmount(0.5f);
    UIMesh mesh;
    img->PopulateMesh(mesh);
    EXPECT_NEAR(mesh.Area(), 400 * 100 * 0.5f, 1e-2f);
    EXPECT_LT(Centroid(mesh).x, -50);
}

TEST(ImageMesh, SlicedKeepsBordersAndPreserveAspectFitsTheSprite) {
    Context ctx;
    Image* img = CentredImage({200, 100});
    img->type = ImageType::Sliced;
    img->spriteSize = {64, 64};
    img->spriteBorder = {16, 16, 16, 16};
    UIMesh mesh;
    img->PopulateMesh(mesh);
    // Nine pieces of two triangles each.
    EXPECT_EQ(mesh.triangleCount(), 18u);
    EXPECT_NEAR(mesh.Area(), 200 * 100, 1e-2f);
    // The lower-left corner piece keeps the border's size and the sprite corner's uvs.
    EXPECT_EQ(mesh.vertices[2].position, Vector2(-84, -34));
    ExpectNear2(mesh.vertices[2].uv, {0.25f, 0.25f});

    img->fillCenter = false;
    // The same mesh is passed again; the smaller area shows that PopulateMesh() replaces the old
    // contents. Missing is the centre, 200 - 32 by 100 - 32.
    img->PopulateMesh(mesh);
    EXPECT_NEAR(mesh.Area(), 200 * 100 - 168 * 68, 1e-2f);

    // Smaller than both borders: the borders shrink to fit.
    img->rectTransform()->SetSizeDelta({20, 20});
    img->fillCenter = true;
    img->PopulateMesh(mesh);
    EXPECT_NEAR(mesh.Area(), 400, 1e-3f);
    EXPECT_EQ(mesh.triangleCount(), 8u);

    img->type = ImageType::Simple;
    img->rectTransform()->SetSizeDelta({200, 200});
    img->spriteSize = {100, 50};
    img->preserveAspect = true;
    img->PopulateMesh(mesh);
    // A 2:1 sprite in a 200 by 200 rectangle is limited by the width and becomes 200 by 100,
    // centred vertically.
    EXPECT_NEAR(mesh.Area(), 200 * 100, 1e-2f);
    EXPECT_NEAR(Centroid(mesh).y, 0, 1e-3f);
    img->SetNativeSize();
    ExpectNear2(img->rectTransform()->rect().size(), {100, 50});
}

TEST(CanvasGroups, AlphaMultipliesDownAndIgnoreParentGroupsStopsTheWalk) {
    Context ctx;
    GameObject* canvas = CreateCanvas("Canvas", 1);
    GameObject* outer = Box("outer", canvas->transform()->GetChild(0), {0, 0}, {10, 10});
    GameObject* inner = Box("inner", outer->transform(), {0, 0}, {10, 10});
    Image* img = ImageBox("img", inner->transform(), {0, 0}, {10, 10});
    img->SetColor({1, 1, 1, 0.8f});
    auto* og = outer->AddComponent<CanvasGroup>();
    auto* ig = inner->AddComponent<CanvasGroup>();
    og->SetAlpha(0.5f);
    ig->SetAlpha(0.5f);
    // The image's own 0.8 times 0.5 from each group.
    EXPECT_NEAR(img->EffectiveAlpha(), 0.2f, 1e-6f);
    og->interactable = false;
    EXPECT_FALSE(CanvasGroup::AllowsInteraction(img->gameObject()));
    // The walk now ends at the inner group: 0.8 * 0.5 = 0.4, and the outer group's block on
    // interaction no longer reaches the image.
    ig->ignoreParentGroups = true;
    EXPECT_NEAR(img->EffectiveAlpha(), 0.4f, 1e-6f);
    EXPECT_TRUE(CanvasGroup::AllowsInteraction(img->gameObject()));
    // A disabled group drops out together with its ignore flag, so the outer group counts again.
    // The alpha is 0.4 as before but now from the outer 0.5; the interaction check is what tells
    // the two states apart.
    ig->SetEnabled(false);
    EXPECT_NEAR(img->EffectiveAlpha(), 0.4f, 1e-6f);
    EXPECT_FALSE(CanvasGroup::AllowsInteraction(img->gameObject()));
    // Alpha is limited to 1 when set.
    og->SetAlpha(7);
    EXPECT_EQ(og->alpha(), 1);
}

TEST(UIDescriptions, ToolsSeeKeyValuesAsJson) {
    Context ctx;
    GameObject* canvas = CreateCanvas("Canvas", 1);
    Image* img = ImageBox("img", canvas->transform()->GetChild(0), {10, 20}, {30, 40});
    img->sprite = "Icons/Coin";
    img->SetColor({1, 0, 0, 1});
    img->type = ImageType::Filled;
    img->SetFillAmount(0.25f);
    auto* group = img->gameObject()->AddComponent<CanvasGroup>();
    group->interactable = false;
    group->SetAlpha(0.5f);
    auto* button = img->gameObject()->AddComponent<Button>();
    Text* text = Box("label", img->transform(), {0, 0}, {10, 10})->AddComponent<Text>();
    text->SetText("开始 \xff");  // with an invalid byte

    auto parse = [](const Component* c) {
        // With exceptions turned off, bad JSON gives a discarded value that fails the is_object()
        // check, so the failure names the component. Text with the invalid byte has to pass this
        // too.
        auto j = nlohmann::json::parse(c->DescribeJson(), nullptr, false);
        EXPECT_TRUE(j.is_object()) << c->TypeName();
        return j;
    };
    auto ij = parse(img);
    EXPECT_EQ(ij["sprite"], "Icons/Coin");
    EXPECT_EQ(ij["color"], "#FF0000FF");
    EXPECT_EQ(ij["fillAmount"], 0.25);
    // The group's 0.5 times the disabled button's tint of 0.5.
    EXPECT_EQ(ij["alpha"], 0.25);
    // The button's own flag is not touched in this test; the false comes from the group on the
    // same object.
    EXPECT_EQ(parse(button)["interactable"], false);
    // Six bytes are the two characters, three UTF-8 bytes each. What replaces the invalid byte is
    // left open.
    EXPECT_EQ(parse(text)["text"].get<std::string>().substr(0, 6), "开始");
    auto rj = parse(img->transform());
    EXPECT_EQ(rj["anchoredPosition"], nlohmann::json::array({10, 20}));
    EXPECT_TRUE(rj.contains("localPosition"));
    EXPECT_STREQ(img->transform()->TypeName(), "RectTransform");
}
