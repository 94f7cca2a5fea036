// The disc's eight wedges with their prizes: a coin and the coins, or a prop card or a collect point and
// how many, painted along the wedge so they read upright when it stops under the pointer.
#include <cmath>
#include <string>

#include "arcade/wheel/wheel_model.h"
#include "arcade/wheel/wheel_prize.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"
#include "services/props/prop_kit.h"

namespace cr::arc {

namespace {

using eng::Vector3;

constexpr float kRadius = 0.95f, kDepth = 0.06f, kHalfAngle = 22.5f;
constexpr int kSteps = 6;

// Three vertices of their own (flat shading), wound to face `facing`.
void Tri(eng::Mesh& m, Vector3 a, Vector3 b, Vector3 c, Vector3 facing) {
    // The cross product gives the side the triangle faces; a negative dot means it faces away, and
    // swapping two corners turns it over. Callers can thus pass corners in either order.
    if (glm::dot(glm::cross(b - a, c - a), facing) < 0) std::swap(b, c);
    for (const Vector3& v : {a, b, c}) {
        // The index is taken before the vertex is pushed, when the size is still the new vertex's
        // position.
        m.triangles.push_back(static_cast<uint32_t>(m.vertices.size()));
        m.vertices.push_back(v);
    }
}

// Built on the first call and then shared by the segments, which differ only in rotation,
// material, icon and text; hence the const mesh.
std::shared_ptr<const eng::Mesh> Wedge() {
    static std::shared_ptr<const eng::Mesh> shared = [] {
        auto m = std::make_shared<eng::Mesh>();
        auto at = [](float deg, float z) {
            const float r = deg * eng::math::kDeg2Rad;
            // Angle 0 points up +y and positive angles lean toward -x, the same sense as a
            // positive turn about z.
            return Vector3(-kRadius * std::sin(r), kRadius * std::cos(r), z);
        };
        const Vector3 front{0, 0, -1}, back{0, 0, 1}, o{0, 0, 0}, ob{0, 0, kDepth};
        for (int i = 0; i < kSteps; ++i) {
            // The float factor comes first, so i / kSteps is never an integer division. Strips are
            // 7.5 degrees wide: i = 0 runs from -22.5 to -15, i = 5 ends at 22.5.
            const float a0 = -kHalfAngle + 2 * kHalfAngle * i / kSteps, a1 = -kHalfAngle + 2 * kHalfAngle * (i + 1) / kSteps;
            const Vector3 p0 = at(a0, 0), p1 = at(a1, 0), q0 = at(a0, kDepth), q1 = at(a1, kDepth);
            Tri(*m, o, p0, p1, front);
            Tri(*m, ob, q0, q1, back);
            const Vector3 out = glm::normalize(at((a0 + a1) * 0.5f, 0));
            Tri(*m, p0, p1, q1, out);
            Tri(*m, p0, q1, q0, out);
        }
        for (float a : {-kHalfAngle, kHalfAngle}) {
            const Vector3 p = at(a, 0), q = at(a, kDepth);
            // The z sign flips with the edge so that both cut faces look away from the wedge: at
            // -22.5 the normal points to +x, at 22.5 to -x.
            const Vector3 side = glm::normalize(glm::cross(p, Vector3(0, 0, a < 0 ? 1.f : -1.f)));
            Tri(*m, o, p, q, side);
            Tri(*m, o, q, ob, side);
        }
        m->RecalculateNormals();
        return std::shared_ptr<const eng::Mesh>(m);
    }();
    return shared;
}

constexpr eng::Color kColours[kWheelSegments] = {
    {0.94f, 0.31f, 0.35f}, {1.f, 0.78f, 0.24f}, {0.31f, 0.63f, 0.98f}, {0.43f, 0.82f, 0.39f},
    {0.67f, 0.43f, 0.94f}, {1.f, 0.59f, 0.24f}, {1.f, 0.47f, 0.78f},  {0.27f, 0.82f, 0.86f}};

std::string IconOf(const WheelPrize& p) {
    if (p.kind == PrizeKind::Coins) return "Icons/Coin";
    if (p.kind == PrizeKind::Prop) return "ArcIcons/Prop" + std::to_string(p.amount);
    return "ArcIcons/Cube";
}

std::string TextOf(const WheelPrize& p) {
    // A prop's amount is its level, not a count, so it reads "×1" while the icon tells the level;
    // 5 points read "×5", 50 coins just "50".
    return p.kind == PrizeKind::Coins ? std::to_string(p.amount) : "×" + std::to_string(p.kind == PrizeKind::Prop ? 1 : p.amount);
}

}  // namespace

// Hangs segment k on the disc with its own material, icon and label. k must be 0 to 7:
// WheelSegment wraps other values, but the colour table is indexed with k as it is.
void AddSegment(eng::Transform* disc, int k) {
    const WheelPrize& prize = WheelSegment(k);
    // Turned back by its own angle: the disc turned by that angle brings it under the pointer.
    eng::GameObject* seg = props::Group("Segment" + std::to_string(k), disc, {{0, 0, 0}, Vector3(1), {0, 0, -prize.centre}});
    auto* r = seg->AddComponent<eng::MeshRenderer>();
    r->mesh = Wedge();
    r->sharedMaterial = std::make_shared<eng::Material>(kColours[k]);
    // Icon and label sit on the wedge's middle line, the icon nearer the rim. The front face lies
    // at z 0 and looks toward -z, so -0.02 puts them just before it.
    auto* icon = props::Group("Icon", seg->transform(), {{0, 0.66f, -0.02f}})->AddComponent<eng::SpriteRenderer>();
    icon->sprite = IconOf(prize);
    icon->size = {0.3f, 0.3f};
    auto* label = props::Group("Prize", seg->transform(), {{0, 0.4f, -0.02f}})->AddComponent<eng::TextMesh>();
    label->text = TextOf(prize);
    label->billboard = false;
    label->characterSize = 0.15f;
    label->fontSize = 64;
    label->color = eng::Color::White();
    label->outlineColor = {0.3f, 0.15f, 0.1f, 0.9f};
    label->outlineWidth = 4;
}

}  // namespace cr::arc
