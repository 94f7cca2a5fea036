// The level strip's template: five round nodes on a rope under the menu's level title, the last one
// larger for the boss. Every node carries all its parts; the handler switches them.
#include "collection/gem/boss_level_handler.h"
#include "collection/gem/env_ui_view.h"
#include "shell/widgets/ui_builder.h"

namespace cr {

namespace {

using eng::Color;
using eng::GameObject;
namespace pal = ui::palette;

constexpr float kSpacing = 145;

BossLevelHandler* Node(eng::Transform* strip, int k) {
    const bool boss = k == 4;
    const float d = boss ? 132 : 104;
    GameObject* g =
        ui::Box("Level" + std::to_string(k), strip, {0.5f, 0.5f}, {(k - 2) * kSpacing, 0}, {d, d});
    GameObject* shine = ui::Box("Shine", g->transform(), {0.5f, 0.5f}, {0, 0}, {d * 1.9f, d * 1.9f});
    ui::AddImage(shine, "Fx/Particle", Color(1, 0.92f, 0.45f, 0.95f));
    ui::AddImage(ui::Fill("Rim", g->transform(), -6), "UI/Circle", Color(1, 1, 1, 0.95f));
    ui::AddImage(ui::Fill("Disc", g->transform()), "UI/Circle",
                 boss ? Color(0.78f, 0.2f, 0.28f) : Color(0.27f, 0.5f, 0.92f));
    ui::AddImage(ui::Fill("BossIcon", g->transform(), 8), "");
    ui::AddLabel(ui::Box("BossText", g->transform(), {0.5f, 0}, {0, -20}, {140, 56}), "首领", 40,
                 pal::kGoldText, 4);
    ui::Label("LevelText", g->transform(), "1", 52, Color::White(), 4);
    ui::AddImage(ui::Fill("DiamondIcon", g->transform(), 14), "Icons/Diamond");
    GameObject* pin = ui::Box("Pin", g->transform(), {0.5f, 1}, {0, 48}, {78, 78});
    ui::AddImage(pin, "Icons/Pin");
    return g->AddComponent<BossLevelHandler>();
}

}  // namespace

void BuildEnvUI(GameObject* root) {
    ui::RectOf(root)->StretchToParent();
    auto* v = root->AddComponent<EnvUIView>();
    // The strip hangs under the menu's level title; presses pass through to the menu.
    GameObject* strip = ui::Box("LevelStrip", root->transform(), {0.5f, 1}, {0, -505}, {680, 150});
    GameObject* rope = ui::Box("Rope", strip->transform(), {0.5f, 0.5f}, {0, 0}, {4 * kSpacing, 16});
    ui::AddImage(rope, "UI/Panel", Color(0.13f, 0.11f, 0.27f, 0.75f));
    for (int k = 0; k < 5; ++k) v->levelHandler[static_cast<size_t>(k)] = Node(strip->transform(), k);
}

}  // namespace cr
