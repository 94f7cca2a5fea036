// The connect band's machine: a fusion core. White level-1 props wait on the tray at the left, blue
// level-2 props on the tray at the right; a pair rides up the two chutes into the glowing core, and the
// colour-backed level-3 card comes out onto the outlet and jumps onto the output tray in front.
#include <cmath>

#include "arcade/bands/arc_band_connect_handler.h"
#include "arcade/bands/band_animations.h"
#include "arcade/bands/band_machines.h"

namespace cr::band {

namespace {

using eng::PrimitiveType;
using props::Part;
using props::Rgb;

void Core(const Skeleton& s) {
    using namespace band_anim;
    eng::Transform* b = s.body;
    Part(PrimitiveType::Cylinder, "Base", Rgb(225, 80, 190), b, {{0, 0.3f, kCoreZ}, {1.6f, 0.15f, 1.6f}},
         true);
    Part(PrimitiveType::Cylinder, "Trim", Rgb(255, 214, 90), b, {{0, 0.46f, kCoreZ}, {1.3f, 0.03f, 1.3f}});
    Part(PrimitiveType::Cylinder, "Pedestal", Rgb(250, 200, 240), b,
         {{0, 0.6f, kCoreZ}, {0.5f, 0.12f, 0.5f}});
    // Three golden posts around the core, low enough to leave it in sight.
    for (int i = 0; i < 3; ++i) {
        const float a = (static_cast<float>(i) * 120.f + 90.f) * 3.14159265f / 180.f;
        const Vector3 at{std::cos(a) * 0.7f, 0, kCoreZ + std::sin(a) * 0.7f};
        Part(PrimitiveType::Cylinder, "Post", Rgb(255, 214, 90), b,
             {at + Vector3(0, 0.85f, 0), {0.07f, 0.4f, 0.07f}});
        Part(PrimitiveType::Sphere, "Knob", Rgb(255, 240, 160), b,
             {at + Vector3(0, 1.3f, 0), Vector3(0.16f)});
    }
    eng::Transform* core = props::Group("Core", b, {{0, kCoreY, kCoreZ}})->transform();
    Lamp(s.look, core, {0, 0, 0}, 0.55f, Rgb(200, 130, 200), Rgb(255, 225, 255));
    eng::Transform* orbit = props::Group("Orbit", b, {{0, kCoreY, kCoreZ}})->transform();
    for (int i = 0; i < 6; ++i) {
        const float a = static_cast<float>(i) * 60.f * 3.14159265f / 180.f;
        Part(PrimitiveType::Sphere, "Spark", i % 2 ? Rgb(120, 170, 255) : eng::Color::White(), orbit,
             {{std::cos(a) * 0.55f, 0, std::sin(a) * 0.55f}, Vector3(0.13f)});
    }
    s.look->spinners.push_back({orbit, {0, 150, 0}});
    Part(PrimitiveType::Box, "Outlet", Rgb(255, 214, 90), b, {{0, 0.4f, -0.3f}, {0.62f, 0.06f, 0.55f}}, true);
    Sparks(s.look, b, {0, kCoreY, kCoreZ}, Rgb(255, 170, 240));
}

// A chute from a side tray up to the core, its belt's local x running from `from` to `to`.
void Chute(const Skeleton& s, Vector3 from, Vector3 to) {
    const Vector3 d = to - from;
    const float yaw = std::atan2(-d.z, d.x) * 57.29578f;
    const float pitch = std::atan2(d.y, std::sqrt(d.x * d.x + d.z * d.z)) * 57.29578f;
    eng::Transform* belt =
        props::Group("Chute", s.body, {(from + to) * 0.5f, Vector3(1), {0, yaw, pitch}})->transform();
    Belt(s.look, belt, glm::length(d), 0.36f);
}

// A side: its tray with the zone, the parent its props lie on, its pulsing marker and its icon.
eng::GameObject* Side(eng::Transform* m, const char* name, float x, eng::Color color,
                      const std::string& icon) {
    eng::GameObject* tray = Tray(name, m, {x, 0, -0.6f}, color);
    FloatIcon(tray->transform(), icon, {0, 1.45f, 0});
    return tray;
}

std::vector<eng::Ref<eng::Transform>> Path(eng::Transform* m, const char* name, float side) {
    std::vector<eng::Ref<eng::Transform>> path;
    const Vector3 points[] = {
        {side * 1.6f, 0.65f, -0.4f}, {side * 0.5f, 1.45f, 0.45f}, {0, 1.2f, band_anim::kCoreZ}};
    for (const Vector3& p : points) path.emplace_back(props::Group(name, m, {p})->transform());
    return path;
}

}  // namespace

ArcBandConnectHandler* BuildConnectBand(eng::Transform* pad) {
    Skeleton s = BuildSkeleton(pad, band_anim::kConnectBand, {0, 0, -0.4f}, {2.6f, 2.0f});
    Core(s);
    Chute(s, {-1.55f, 0.45f, -0.3f}, {-0.45f, 1.3f, 0.45f});
    Chute(s, {1.55f, 0.45f, -0.3f}, {0.45f, 1.3f, 0.45f});
    eng::Transform* m = s.model->transform();
    Solid("Solid", m, {0, 0.8f, 0.6f}, {2.0f, 1.6f, 1.5f});
    auto* h = s.band->AddComponent<ArcBandConnectHandler>();
    Attach(h, s);
    eng::GameObject* left = Side(m, "MonsterStackCollector", -1.75f, Rgb(236, 236, 246), "ArcIcons/Prop1");
    h->monsterStackCollector = Zone(left, {0, 0.8f, 0}, {1.3f, 1.6f, 1.3f});
    h->monsterParent =
        props::Group("MonsterParent", left->transform(), {{0, kPlotTop + 0.085f, 0.25f}})->transform();
    h->monsterCollectSprite =
        Marker(left->transform(), {0, kPlotTop + 0.012f, 0}, Rgb(255, 196, 60), 10, 0.12f);
    eng::GameObject* right = Side(m, "CardStackCollector", 1.75f, Rgb(150, 190, 255), "ArcIcons/Prop2");
    h->cardStackCollector = Zone(right, {0, 0.8f, 0}, {1.3f, 1.6f, 1.3f});
    h->cardParent =
        props::Group("CardParent", right->transform(), {{0, kPlotTop + 0.085f, 0.25f}})->transform();
    h->cardCollectSprite = Marker(right->transform(), {0, kPlotTop + 0.012f, 0}, Rgb(120, 170, 255), 2, 0.6f);
    h->monsterMovePath = Path(m, "MonsterPath", -1);
    h->cardMovePath = Path(m, "CardPath", 1);
    h->cardIdle = props::Group("CardIdle", m, {{0, 0.45f, -0.3f}})->transform();
    OutputTray(h, m, {0, 0, -1.35f}, Rgb(250, 210, 120), {1.3f, 1.6f, 1.2f}, "ArcIcons/Prop3");
    return h;
}

}  // namespace cr::band
