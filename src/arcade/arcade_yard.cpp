/*
 * Turns the layout "Arc/Yard" into the arcade's scene. LoadYardLayout starts from the defaults in
 * YardLayout and overwrites only what passes its checks, and BuildYard hands that one layout to
 * the builders of the ground, fences, pads and the rest. The manager is added to the root first,
 * since the pile, the upgrade corner and the avatar are built with a pointer to it.
 */
#include "arcade/arcade_yard.h"

#include <nlohmann/json.hpp>

#include "arcade/arcade_idle_manager.h"
#include "arcade/bands/bands_install.h"
#include "arcade/guide/arc_guide_manager.h"
#include "arcade/unlock/unlock_yard.h"
#include "platform/render/light.h"
#include "platform/render/text_mesh.h"
#include "platform/resources/resources.h"
#include "services/props/prop_kit.h"

namespace cr::arc {

namespace {

using nlohmann::json;

// A missing key counts as success and leaves `out` alone, so the caller's default stands. False
// means present but malformed, such as [1, 2] with its two numbers, and `out` is untouched then
// too.
bool ReadVec(const json& j, const char* key, eng::Vector3& out) {
    if (!j.contains(key)) return true;
    const json& v = j[key];
    if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() || !v[2].is_number()) return false;
    out = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
    return true;
}

// Only the name is required; the title falls back to it, and the position to the spot's default.
// On false the spot may be half filled, so the caller has to drop it.
bool ReadSpot(const json& j, YardSpot& spot) {
    if (!j.is_object() || !j.value("name", json()).is_string()) return false;
    spot.name = j["name"].get<std::string>();
    spot.title = j.value("title", spot.name);
    if (!ReadVec(j, "pos", spot.pos)) return false;
    const json size = j.value("size", json::array({3, 3}));
    const json color = j.value("color", json::array({255, 255, 255}));
    if (!size.is_array() || size.size() != 2 || !color.is_array() || color.size() != 3) return false;
    // One pass checks the numbers before any conversion. The colour's parts are then read as
    // integers, so 127.9 becomes 127.
    for (const auto& n : {size[0], size[1], color[0], color[1], color[2]})
        if (!n.is_number()) return false;
    spot.size = {size[0].get<float>(), size[1].get<float>()};
    spot.color = props::Rgb(color[0].get<int>(), color[1].get<int>(), color[2].get<int>());
    return true;
}

}  // namespace

// When the file cannot be loaded or is not an object, the plain defaults come back: a yard from -9
// to 9 in x and -9 to 15 in z, without spots or gates.
YardLayout LoadYardLayout() {
    YardLayout layout;
    auto loaded = eng::Context::Current().Service<eng::Resources>().LoadJson("Arc/Yard");
    if (!loaded || !loaded->is_object()) return layout;
    const json& j = *loaded;
    auto warn = [](const std::string& what) { eng::LogWarning("Arc/Yard: " + what + " is malformed, default kept"); };
    // Each bound is taken on its own: with only "minX": -12 given, the yard runs from -12 to the
    // default 9.
    if (const json b = j.value("bounds", json::object()); b.is_object()) {
        for (auto [key, field] : {std::pair{"minX", &layout.minX}, std::pair{"maxX", &layout.maxX},
                                  std::pair{"minZ", &layout.minZ}, std::pair{"maxZ", &layout.maxZ}})
            if (b.contains(key) && b[key].is_number()) *field = b[key].get<float>();
    }
    for (auto [key, field] : {std::pair{"avatar", &layout.avatar}, std::pair{"cameraOffset", &layout.cameraOffset},
                              std::pair{"pile", &layout.pile}, std::pair{"upgrade", &layout.upgrade}})
        if (!ReadVec(j, key, *field)) warn(key);
    for (const json& g : j.value("gates", json::array())) {
        YardGate gate;
        // `at` needs its own `contains`, because ReadVec accepts a missing key. A missing width
        // passes, as the default 2.6 stands in for it and is a number. The object check comes
        // first, since `value` throws on anything else.
        const bool ok = g.is_object() && g.contains("at") && ReadVec(g, "at", gate.at) &&
                        g.value("width", json(gate.width)).is_number();
        if (!ok) {
            warn("a gate");
            continue;
        }
        gate.width = g.value("width", gate.width);
        layout.gates.push_back(gate);
    }
    // A malformed spot is left out whole, with a warning, and the ones after it are still read.
    for (const json& s : j.value("spots", json::array())) {
        YardSpot spot;
        if (ReadSpot(s, spot))
            layout.spots.push_back(spot);
        else
            warn("a spot");
    }
    return layout;
}

void Sign(eng::Transform* parent, const std::string& text, eng::Vector3 pos, float size, eng::Color color) {
    eng::GameObject* g = props::Group("Sign", parent, {pos});
    auto* label = g->AddComponent<eng::TextMesh>();
    label->text = text;
    label->characterSize = size;
    label->color = color;
    label->fontSize = 64;
    label->outlineWidth = 4;
    label->outlineColor = {0.16f, 0.12f, 0.28f, 0.9f};
}

// Runs when the template is instantiated, reading the layout afresh each time.
void BuildYard(eng::GameObject* root) {
    const YardLayout layout = LoadYardLayout();
    auto* manager = root->AddComponent<ArcadeIdleManager>();
    eng::GameObject* sun = eng::GameObject::Create("Light", root->transform());
    sun->transform()->SetEulerAngles({50, 30, 0});
    auto* light = sun->AddComponent<eng::Light>();
    light->color = {1, 0.96f, 0.88f};
    light->ambient = {0.42f, 0.44f, 0.5f, 1};
    BuildGround(root->transform(), layout);
    BuildFences(root->transform(), layout);
    BuildSurroundings(root->transform(), layout);
    eng::GameObject* spots = eng::GameObject::Create("Spots", root->transform());
    // What stands on a pad is its part's own template, "Arc/Spot/<name>", built on the pad when registered.
    auto& resources = eng::Context::Current().Service<eng::Resources>();
    // Each spot gets its pad, even when no template goes by its name; the pad then stays as
    // BuildPad made it. A part must therefore register its template before the scene is built.
    for (const YardSpot& spot : layout.spots) {
        eng::GameObject* pad = BuildPad(spots->transform(), spot);
        if (resources.HasTemplate("Arc/Spot/" + spot.name)) resources.Instantiate("Arc/Spot/" + spot.name, pad->transform());
    }
    BuildBands(root);
    BuildPile(manager, root->transform(), layout);
    BuildUpgradeCorner(manager, root->transform(), layout);
    BuildAvatar(manager, root->transform(), layout);
    BuildUnlocks(root);
    // Last, so that the guide finds every part of the yard standing when it wakes.
    BuildGuide(root);
}

}  // namespace cr::arc
