// The yard's ground, its picket fence with the walls the avatar cannot pass, and the trees, bushes and
// hills around it.
#include <cmath>

#include "arcade/arcade_yard.h"
#include "platform/physics/physics.h"
#include "services/props/prop_kit.h"

namespace cr::arc {

namespace {

using eng::PrimitiveType;
using eng::Vector3;
using props::Part;
using props::Rgb;

}  // namespace

// An invisible obstacle: the group carries a collider and no visible part. The centre is local to
// the parent.
void Solid(const std::string& name, eng::Transform* parent, Vector3 centre, Vector3 size) {
    eng::GameObject* g = props::Group(name, parent, {centre});
    g->AddComponent<eng::BoxCollider>()->size = size;
}

namespace {

// The way out of a gate: away from the yard's middle, across the side it stands on.
Vector3 Outward(const YardLayout& l, Vector3 at) {
    // Distances to the four sides, in the same order as the directions in out, so one index serves
    // both. The comparison uses absolute values, so a gate slightly outside the bounds still finds
    // its side. On a tie the earlier entry wins, which puts a gate exactly on a corner on an x
    // side.
    const float dx[] = {at.x - l.minX, l.maxX - at.x, at.z - l.minZ, l.maxZ - at.z};
    const Vector3 out[] = {{-1, 0, 0}, {1, 0, 0}, {0, 0, -1}, {0, 0, 1}};
    int best = 0;
    for (int i = 1; i < 4; ++i)
        if (std::abs(dx[i]) < std::abs(dx[best])) best = i;
    return out[best];
}

}  // namespace

// Tests a strip through each gate, from 0.5 inside to 40 outside; height plays no part. The margin
// widens the strip only beyond 0.5 outside, so the opening in the fence keeps the gate's own
// width. With width 3 and margin 2.2, a point 0.3 out must be within 1.5 of the gate's axis, and
// one 5 out within 3.7.
bool InGateway(const YardLayout& l, Vector3 p, float roadMargin) {
    for (const YardGate& g : l.gates) {
        // Swapping x and z of an axis-aligned direction gives its perpendicular; the sign is
        // irrelevant because the sideways distance is absolute.
        const Vector3 out = Outward(l, g.at), along{out.z, 0, out.x};
        const float away = glm::dot(p - g.at, out), aside = std::abs(glm::dot(p - g.at, along));
        if (away > -0.5f && away < 40 && aside < g.width * 0.5f + (away > 0.5f ? roadMargin : 0)) return true;
    }
    return false;
}

void BuildGround(eng::Transform* parent, const YardLayout& l) {
    eng::GameObject* ground = props::Group("Ground", parent);
    eng::Transform* t = ground->transform();
    const float cx = (l.minX + l.maxX) * 0.5f, cz = (l.minZ + l.maxZ) * 0.5f;
    const float w = l.maxX - l.minX, d = l.maxZ - l.minZ;
    // The layers' tops rise in small steps, grass -0.05, border -0.01, lawn 0.02 and stones 0.03,
    // so that no two surfaces coincide and flicker. Keep the order when changing a height.
    Part(PrimitiveType::Box, "Grass", Rgb(122, 204, 96), t, {{cx, -0.3f, cz}, {w + 60, 0.5f, d + 60}});
    Part(PrimitiveType::Box, "Border", Rgb(214, 190, 150), t, {{cx, -0.06f, cz}, {w + 0.8f, 0.1f, d + 0.8f}});
    Part(PrimitiveType::Box, "Lawn", Rgb(112, 196, 84), t, {{cx, -0.03f, cz}, {w, 0.1f, d}});
    // Paved walks between the plots: one down the middle, three across; paving stones in two warm tones.
    auto walk = [&](float x0, float x1, float z0, float z1) {
        // The 0.01 tolerance stops rounding from adding a stone at the far end. A span that is not
        // a whole number long ends with a stone that overshoots it.
        for (float x = x0; x < x1 - 0.01f; x += 1)
            for (float z = z0; z < z1 - 0.01f; z += 1) {
                // Flooring before the cast keeps the pattern regular across zero, where plain
                // truncation would send both -0.5 and 0.5 to 0. A negative odd sum leaves
                // remainder -1, which still counts as dark.
                const bool light = (static_cast<int>(std::floor(x)) + static_cast<int>(std::floor(z))) % 2 == 0;
                Part(PrimitiveType::Box, "Stone", light ? Rgb(246, 228, 190) : Rgb(232, 208, 166), t,
                     {{x + 0.5f, 0.0f, z + 0.5f}, {0.96f, 0.06f, 0.96f}});
            }
    };
    walk(-1, 1, l.minZ, l.maxZ);
    // Each cross walk stops at the middle walk's edges, x = -1 and 1, so no stones overlap. These
    // z values are absolute and do not follow the layout's bounds.
    for (float z : {-5.f, 3.f, 9.f}) {
        walk(l.minX + 1, -1, z - 1, z + 1);
        walk(1, l.maxX - 1, z - 1, z + 1);
    }
    // Centred at -0.5 with height 1, so its upper face is at y = 0.
    Solid("Floor", t, {cx, -0.5f, cz}, {w + 4, 1, d + 4});
}

void BuildFences(eng::Transform* parent, const YardLayout& l) {
    eng::GameObject* fence = props::Group("Fence", parent);
    eng::Transform* t = fence->transform();
    const eng::Color white = Rgb(252, 250, 244), rail = Rgb(236, 232, 224), cap = Rgb(255, 160, 70);
    // Builds one straight side. It must be at least 0.4 long, or the picket count rounds to 0 and
    // the spacing divides by it.
    auto side = [&](Vector3 from, Vector3 to) {
        const Vector3 span = to - from;
        const float len = glm::length(span);
        // Turns a part's local z along the side, in degrees: a side running towards +x gets 90.
        const float yaw = std::atan2(span.x, span.z) * 57.29578f;
        // Rounding the count stretches the spacing so that pickets stand exactly on both ends: 11
        // long gives 14 gaps of about 0.786.
        const int posts = static_cast<int>(std::round(len / 0.8f));
        for (int i = 0; i <= posts; ++i) {
            const Vector3 at = from + span * (static_cast<float>(i) / static_cast<float>(posts));
            if (InGateway(l, at, 0)) continue;
            Part(PrimitiveType::Box, "Picket", white, t, {{at.x, 0.45f, at.z}, {0.16f, 0.9f, 0.16f}, {0, yaw, 0}});
            if (i % 5 == 0) Part(PrimitiveType::Sphere, "Cap", cap, t, {{at.x, 0.98f, at.z}, Vector3(0.24f)});
        }
        // The rails run between the gates of this side.
        const Vector3 dir = span / len;
        // Where the next stretch of rail begins; the lambda reads it by reference, and each gate
        // moves it on.
        float start = 0;
        auto rails = [&](float end) {
            const Vector3 mid = from + dir * ((start + end) * 0.5f);
            if (end - start > 0.05f)
                for (float y : {0.35f, 0.7f})
                    Part(PrimitiveType::Box, "Rail", rail, t, {{mid.x, y, mid.z}, {0.08f, 0.1f, end - start}, {0, yaw, 0}});
        };
        // Gates on one side must be listed in the direction the side runs, because each stretch
        // starts where the previous gate ended.
        for (const YardGate& g : l.gates) {
            const float u = glm::dot(g.at - from, dir);
            // Skips gates of other sides. The fence stands 0.2 outside the bounds, so a gate
            // placed on the bounds is 0.2 off this line and passes.
            if (glm::length(g.at - (from + dir * u)) > 0.5f || u < 0 || u > len) continue;
            rails(u - g.width * 0.5f);
            start = u + g.width * 0.5f;
        }
        rails(len);
        const Vector3 mid = (from + to) * 0.5f;
        // The wall the avatar meets: the whole side, higher than it can step.
        eng::GameObject* wall = props::Group("Wall", t, {{mid.x, 1, mid.z}, {1, 1, 1}, {0, yaw, 0}});
        // The extra 0.5 reaches 0.25 past each end, half the wall's thickness, which closes the
        // corners.
        wall->AddComponent<eng::BoxCollider>()->size = {0.5f, 2, len + 0.5f};
    };
    const float e = 0.2f;
    // The four sides go round the yard, each starting at the corner where the one before ended.
    side({l.minX - e, 0, l.minZ - e}, {l.maxX + e, 0, l.minZ - e});
    side({l.maxX + e, 0, l.minZ - e}, {l.maxX + e, 0, l.maxZ + e});
    side({l.maxX + e, 0, l.maxZ + e}, {l.minX - e, 0, l.maxZ + e});
    side({l.minX - e, 0, l.maxZ + e}, {l.minX - e, 0, l.minZ - e});
}

namespace {

// The index k alone picks turn and leaf colour, so the yard looks the same each time it is built.
void Tree(eng::Transform* t, Vector3 at, float s, int k) {
    eng::GameObject* g = props::Group("Tree", t, {at, Vector3(s), {0, 37.f * static_cast<float>(k), 0}});
    Part(PrimitiveType::Cylinder, "Trunk", Rgb(150, 104, 66), g->transform(), {{0, 0.8f, 0}, {0.35f, 0.8f, 0.35f}}, true);
    const eng::Color leaf = k % 3 == 0 ? Rgb(76, 176, 84) : k % 3 == 1 ? Rgb(96, 190, 80) : Rgb(64, 160, 96);
    Part(PrimitiveType::Sphere, "Crown", leaf, g->transform(), {{0, 2.1f, 0}, {1.9f, 1.7f, 1.9f}});
    Part(PrimitiveType::Sphere, "Crown", leaf, g->transform(), {{0.5f, 2.8f, 0.2f}, {1.2f, 1.1f, 1.2f}});
}

void Bush(eng::Transform* t, Vector3 at, int k) {
    const eng::Color green = Rgb(88, 182, 92), flower = k % 2 ? Rgb(255, 120, 150) : Rgb(255, 220, 90);
    Part(PrimitiveType::Sphere, "Bush", green, t, {at + Vector3(0, 0.3f, 0), {1.3f, 0.8f, 1.1f}});
    // Steps of 2.1 radians are about 120 degrees, which spreads the three flowers evenly round the
    // bush.
    for (int i = 0; i < 3; ++i)
        Part(PrimitiveType::Sphere, "Flower", flower, t,
             {at + Vector3(0.4f * std::cos(i * 2.1f), 0.66f, 0.35f * std::sin(i * 2.1f)), Vector3(0.18f)});
}

}  // namespace

void BuildSurroundings(eng::Transform* parent, const YardLayout& l) {
    eng::GameObject* around = props::Group("Surroundings", parent);
    eng::Transform* t = around->transform();
    // Runs on through both loops, so the variation does not restart with the back row.
    int k = 0;
    // No tree stands on a road out of a gate.
    auto tree = [&](Vector3 at, float s, int n) {
        if (!InGateway(l, at, 2.2f)) Tree(t, at, s, n);
    };
    for (float z = l.minZ - 1.5f; z <= l.maxZ + 1.6f; z += 3.2f, ++k) {
        // The two columns are staggered in opposite step: at k = 0 the left tree stands 2.2 out at
        // scale 0.9, the right one 3.4 out at scale 1.05.
        tree({l.minX - 2.2f - (k % 2) * 1.2f, 0, z}, 0.9f + 0.15f * (k % 3), k);
        tree({l.maxX + 2.2f + ((k + 1) % 2) * 1.2f, 0, z + 1.2f}, 0.9f + 0.15f * ((k + 1) % 3), k + 1);
    }
    for (float x = l.minX; x <= l.maxX + 0.1f; x += 3, ++k) {
        tree({x + 0.7f, 0, l.maxZ + 2.6f + (k % 2) * 1.4f}, 1.05f, k);
        Bush(t, {x + 1.6f, 0, l.minZ - 1.4f}, k);
    }
    const float cx = (l.minX + l.maxX) * 0.5f;
    // Sunk by 2 so that just the upper part shows; at 14 apart and 20 wide they merge into one
    // ridge.
    for (int i = 0; i < 3; ++i)
        Part(PrimitiveType::Sphere, "Hill", i % 2 ? Rgb(140, 210, 110) : Rgb(112, 196, 100), t,
             {{cx - 14 + 14.f * i, -2, l.maxZ + 14}, {20, 9 + 3.f * (i % 2), 12}});
}

}  // namespace cr::arc
