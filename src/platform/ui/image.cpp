/*
 * Builds the triangles for a sprite in one of three ways: a single quad, a nine-piece grid with
 * fixed borders, or a partial fill. PopulateMesh first gets the area from DrawingRect, which may
 * shrink it to the sprite's aspect, then hands it to the builder for the type. Radial fills all
 * end in AddRadialFill, which differs between them only by centre, start angle and sweep.
 * Positions are in local space and texture coordinates run from 0 to 1 over the sprite.
 */
#include "platform/ui/image.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/ui/describe.h"

namespace eng {

const char* ToString(ImageType type) {
    switch (type) {
        case ImageType::Simple:
            return "Simple";
        case ImageType::Sliced:
            return "Sliced";
        case ImageType::Filled:
            return "Filled";
    }
    // Reached only by a value outside the enumerators. Leaving out a default case lets compilers
    // warn when a new enumerator is not handled.
    return "Simple";
}

const char* ToString(FillMethod method) {
    switch (method) {
        case FillMethod::Horizontal:
            return "Horizontal";
        case FillMethod::Vertical:
            return "Vertical";
        case FillMethod::Radial90:
            return "Radial90";
        case FillMethod::Radial180:
            return "Radial180";
        case FillMethod::Radial360:
            return "Radial360";
    }
    return "Radial360";
}

void Image::SetNativeSize() {
    // Without a known sprite size the rectangle stays as it is.
    if (spriteSize.x <= 0 || spriteSize.y <= 0) return;
    if (auto* rt = rectTransform()) {
        rt->SetSizeWithCurrentAnchors(RectAxis::Horizontal, spriteSize.x);
        rt->SetSizeWithCurrentAnchors(RectAxis::Vertical, spriteSize.y);
    }
}

Rect Image::DrawingRect() const {
    auto* rt = rectTransform();
    Rect r = rt ? rt->rect() : Rect{};
    // Sliced images are left out because their middle is meant to stretch. The size tests also
    // catch a missing rect transform, whose rectangle is empty, so rt can be used below.
    if (!preserveAspect || type == ImageType::Sliced || spriteSize.x <= 0 || spriteSize.y <= 0 ||
        r.width <= 0 || r.height <= 0)
        return r;
    // Shrink one side to the sprite's aspect, keeping the pivot where it is.
    float spriteAspect = spriteSize.x / spriteSize.y;
    Vector2 pivot = rt->pivot();
    // A 200 by 100 rectangle with a square sprite has ratio 2 against 1, so the width drops to
    // 100; a pivot of 0.5 moves x by 50 and keeps the result centred.
    if (r.width / r.height > spriteAspect) {
        float w = r.height * spriteAspect;
        r.x += (r.width - w) * pivot.x;
        r.width = w;
    } else {
        float h = r.width / spriteAspect;
        r.y += (r.height - h) * pivot.y;
        r.height = h;
    }
    return r;
}

void Image::PopulateMesh(UIMesh& mesh) const {
    mesh.Clear();
    if (!rectTransform()) return;
    Rect r = DrawingRect();
    switch (type) {
        case ImageType::Simple:
            mesh.AddQuad(r, color());
            break;
        case ImageType::Sliced:
            PopulateSliced(mesh, r);
            break;
        case ImageType::Filled:
            PopulateFilled(mesh, r);
            break;
    }
}

void Image::PopulateSliced(UIMesh& mesh, const Rect& r) const {
    Vector4 b = spriteBorder;
    // With no sprite size or no borders there is nothing to slice, and the sizes are divisors
    // below.
    if (spriteSize.x <= 0 || spriteSize.y <= 0 || (b.x + b.y + b.z + b.w) <= 0) {
        mesh.AddQuad(r, color());
        return;
    }
    // Borders keep their size; when the rectangle is smaller than both borders they shrink together.
    float sx = b.x + b.z > r.width ? r.width / (b.x + b.z) : 1.f;
    float sy = b.y + b.w > r.height ? r.height / (b.y + b.w) : 1.f;
    // The border's x, y, z and w are used as left, bottom, right and top. Borders of 20 and 20 in
    // a width of 30 scale by 0.75 to 15 each, leaving the middle column empty.
    float xs[4] = {r.xMin(), r.xMin() + b.x * sx, r.xMax() - b.z * sx, r.xMax()};
    float ys[4] = {r.yMin(), r.yMin() + b.y * sy, r.yMax() - b.w * sy, r.yMax()};
    // The cuts use the unscaled borders, so a shrunken border is squeezed rather than cropped. A
    // sprite 100 wide with borders of 20 is cut at 0.2 and 0.8.
    float us[4] = {0, b.x / spriteSize.x, 1 - b.z / spriteSize.x, 1};
    float vs[4] = {0, b.y / spriteSize.y, 1 - b.w / spriteSize.y, 1};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            if (i == 1 && j == 1 && !fillCenter) continue;
            Rect piece = Rect::MinMax({xs[i], ys[j]}, {xs[i + 1], ys[j + 1]});
            // Drops the middle pieces that shrunken borders leave empty, and the strips of sides
            // without a border.
            if (piece.width <= 0 || piece.height <= 0) continue;
            mesh.AddQuad(piece, color(), Rect::MinMax({us[i], vs[j]}, {us[i + 1], vs[j + 1]}));
        }
}

namespace {

// Where a ray from `from` (inside or on the edge of r) at `degrees` leaves the rectangle.
Vector2 RayExit(const Rect& r, Vector2 from, float degrees) {
    float rad = degrees * math::kDeg2Rad;
    // A unit vector, so t below is a distance.
    Vector2 d(std::cos(rad), std::sin(rad));
    constexpr float kEps = 1e-6f;
    float t = 1e30f;
    // Only sides the ray heads towards are tried, and the nearest wins. From (2,1) in a 4 by 2
    // rectangle at 0 degrees, t is 2 and the exit is (4,1). A component within kEps of zero is
    // skipped, as it would divide by almost nothing.
    if (d.x > kEps) t = std::min(t, (r.xMax() - from.x) / d.x);
    if (d.x < -kEps) t = std::min(t, (r.xMin() - from.x) / d.x);
    if (d.y > kEps) t = std::min(t, (r.yMax() - from.y) / d.y);
    if (d.y < -kEps) t = std::min(t, (r.yMin() - from.y) / d.y);
    Vector2 p = from + d * std::max(t, 0.f);
    // Rounding could put the point slightly off the edge, so it is pulled back.
    return {std::clamp(p.x, r.xMin(), r.xMax()), std::clamp(p.y, r.yMin(), r.yMax())};
}

// The part of r swept by a ray turning from startDegrees through sweepDegrees (negative turns
// clockwise) around `center`, as a triangle fan; the rectangle is convex, so the fan never folds.
void AddRadialFill(UIMesh& mesh, const Rect& r, Vector2 center, float startDegrees, float sweepDegrees,
                   Color color) {
    float sweep = std::abs(sweepDegrees);
    bool clockwise = sweepDegrees < 0;
    std::vector<std::pair<float, Vector2>> corners;
    for (Vector2 c : {r.min(), Vector2(r.xMin(), r.yMax()), r.max(), Vector2(r.xMax(), r.yMin())}) {
        Vector2 v = c - center;
        // When the centre sits on this corner there is no direction to measure, and the hub vertex
        // already covers it.
        if (glm::length(v) < 1e-5f) continue;
        float angle = std::atan2(v.y, v.x) * math::kRad2Deg;
        // Degrees turned from the start before the ray meets this corner, wrapped into one turn.
        // Clockwise from 90, a corner at 45 degrees lies 45 along.
        float along = math::Repeat(clockwise ? startDegrees - angle : angle - startDegrees, 360.f);
        // Corners at either end of the sweep are left out, since the RayExit points already fall
        // there and would add triangles with no area.
        if (along > 1e-3f && along < sweep - 1e-3f) corners.push_back({along, c});
    }
    // The fan needs its outline in the order swept, whereas the corners were gathered in a fixed
    // order.
    std::sort(corners.begin(), corners.end(), [](auto& a, auto& b) { return a.first < b.first; });
    std::vector<Vector2> edge{RayExit(r, center, startDegrees)};
    for (auto& c : corners) edge.push_back(c.second);
    edge.push_back(RayExit(r, center, startDegrees + sweepDegrees));

    auto uv = [&](Vector2 p) {
        return Vector2(r.width > 0 ? (p.x - r.x) / r.width : 0, r.height > 0 ? (p.y - r.y) / r.height : 0);
    };
    // A full turn around the middle of the rectangle has two ray exits and four corners on its
    // edge, so it makes five triangles around this hub.
    uint32_t hub = mesh.AddVertex(center, color, uv(center));
    uint32_t prev = mesh.AddVertex(edge[0], color, uv(edge[0]));
    for (size_t i = 1; i < edge.size(); ++i) {
        uint32_t next = mesh.AddVertex(edge[i], color, uv(edge[i]));
        mesh.AddTriangle(hub, prev, next);
        prev = next;
    }
}

}  // namespace

void Image::PopulateFilled(UIMesh& mesh, const Rect& r) const {
    float f = fillAmount_;
    // Nothing filled leaves the mesh empty.
    if (f <= 0) return;
    switch (fillMethod) {
        case FillMethod::Horizontal: {
            bool fromRight = fillOrigin == OriginHorizontal::Right;
            float w = r.width * f;
            // The texture is cropped along with the piece, so the sprite is uncovered rather than
            // squeezed. At 0.25 from the right of a 200 wide rectangle, the piece starts 150 in
            // and shows u from 0.75 to 1.
            Rect piece{fromRight ? r.xMax() - w : r.x, r.y, w, r.height};
            mesh.AddQuad(piece, color(), {fromRight ? 1 - f : 0, 0, f, 1});
            return;
        }
        case FillMethod::Vertical: {
            bool fromTop = fillOrigin == OriginVertical::Top;
            float h = r.height * f;
            Rect piece{r.x, fromTop ? r.yMax() - h : r.y, r.width, h};
            mesh.AddQuad(piece, color(), {0, fromTop ? 1 - f : 0, 1, f});
            return;
        }
        case FillMethod::Radial90: {
            // Each origin corner sweeps the quarter that starts at angle `low` and ends 90 degrees on.
            static const Vector2 kCorner[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
            // Corners are listed bottom-left, top-left, top-right, bottom-right; from the
            // top-left, for example, the quarter inside the rectangle runs from 270 to 360.
            static const float kLow[4] = {0, 270, 180, 90};
            // Keeps an origin out of range from indexing past the tables.
            int o = std::clamp(fillOrigin, 0, 3);
            Vector2 center = r.min() + r.size() * kCorner[o];
            // Clockwise fills start at the far end of the quarter and turn back. From the
            // bottom-left at half fill, that is 90 down to 45 degrees.
            float start = fillClockwise ? kLow[o] + 90 : kLow[o];
            AddRadialFill(mesh, r, center, start, (fillClockwise ? -90.f : 90.f) * f, color());
            return;
        }
        case FillMethod::Radial180: {
            // The centre is the middle of the origin edge; the sweep covers the half away from that edge.
            static const Vector2 kEdge[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
            // Directions pointing out of the rectangle at the bottom, left, top and right edges.
            // The start lies along the edge: for the bottom, clockwise begins at 180, passes up
            // through 90 and ends at 0.
            static const float kOutward[4] = {270, 180, 90, 0};
            int o = std::clamp(fillOrigin, 0, 3);
            Vector2 center = r.min() + r.size() * kEdge[o];
            float start = fillClockwise ? kOutward[o] - 90 : kOutward[o] + 90;
            AddRadialFill(mesh, r, center, start, (fillClockwise ? -180.f : 180.f) * f, color());
            return;
        }
        case FillMethod::Radial360: {
            // Origins here run bottom, right, top, left, so 1 means right, whereas in Radial180 it
            // means left. Changing the method without the origin can therefore move the start.
            static const float kStart[4] = {270, 0, 90, 180};
            int o = std::clamp(fillOrigin, 0, 3);
            AddRadialFill(mesh, r, r.center(), kStart[o], (fillClockwise ? -360.f : 360.f) * f, color());
            return;
        }
    }
}

std::string Image::DescribeJson() const {
    nlohmann::json j;
    if (!sprite.empty()) j["sprite"] = sprite;
    j["type"] = ToString(type);
    if (type == ImageType::Filled) {
        j["fillMethod"] = ToString(fillMethod);
        j["fillOrigin"] = fillOrigin;
        j["fillClockwise"] = fillClockwise;
    }
    // Written for every type, even though only Filled uses it for drawing.
    j["fillAmount"] = fillAmount_;
    if (preserveAspect) j["preserveAspect"] = true;
    // Merged last, so the image's own keys take precedence over those of Graphic.
    describe::Merge(j, Graphic::DescribeJson());
    return describe::Dump(j);
}

}  // namespace eng
