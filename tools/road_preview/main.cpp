// Road preview: builds one road layout in a chosen theme with a camera over it, so that layouts, themes
// and block contents can be looked at (and screenshotted) without playing up to them.
//
//     xvfb-run -a ./build/release/road_preview --script - <<'EOF2'
//     preview 2 4 top
//     wait 0.5
//     screenshot /tmp/road.png
//     EOF2
//
// `preview LAYOUT THEME VIEW` (VIEW: top, start, middle, battle) replaces the road on show.
#include <CLI/CLI.hpp>
#include <iostream>

#include "data/data_manager.h"
#include "platform/app/app.h"
#include "platform/app/desktop_runner.h"
#include "platform/app/driver_extensions.h"
#include "platform/render/render.h"
#include "platform/resources/resources.h"
#include "runner/battle/battle_place.h"
#include "runner/battle/battle_place_handler.h"
#include "runner/level/level_handler.h"
#include "runner/level/road_layout.h"
#include "runner/level/road_plan.h"
#include "runner/level/road_scenery.h"
#include "runner/level/road_theme.h"
#include "services/characters/character_templates.h"

namespace {

// The road on show, kept in the context like every other piece of state.
struct PreviewState {
    // Shared by the three commands: preview and tiles destroy what is held here before building
    // their own, and run looks here for the road to set off on.
    eng::Ref<eng::GameObject> shown;
};

// The position is set first because the aim depends on where the camera stands.
void Look(eng::Transform* cam, eng::Vector3 from, eng::Vector3 at) {
    cam->SetPosition(from);
    cam->LookAt(at);
}

// Swaps the road on show for a new layout, then places the camera from a plan worked out from the
// same layout's JSON. The level has to be set before Init, and the old road is let go before the
// new one is made.
void Preview(const std::vector<std::string>& args, nlohmann::ordered_json& answer) {
    if (args.size() != 3) throw eng::DriverError("usage: preview LAYOUT THEME top|start|middle|battle");
    const int layout = std::stoi(args[0]), theme = std::stoi(args[1]);
    auto& ctx = eng::Context::Current();
    auto& shown = ctx.Service<PreviewState>().shown;
    // Run hangs the camera under the road's runingHolder, so it is unhooked before that road is
    // destroyed.
    eng::Camera::main()->transform()->SetParent(nullptr);
    if (shown) eng::Destroy(shown.get());
    // Themes are chosen through the player's level, five levels apart: theme 0 gives level 1 and
    // theme 4 gives level 21. The answer reports the index the level itself settled on, not the
    // number typed.
    cr::DataManager::Instance().playerData.Lv = theme * 5 + 1;
    eng::GameObject* road =
        ctx.Service<eng::Resources>().Instantiate("Road/RoadType_" + std::to_string(layout));
    if (!road) throw eng::DriverError("no such layout");
    shown = road;
    auto* level = road->GetComponent<cr::LevelHandler>();
    level->Init();
    // The plan is made here a second time because the camera needs its bounds, slots and end
    // frames. With no JSON for the layout, an empty object is planned instead.
    auto json = ctx.Service<eng::Resources>().LoadJson("Road/RoadType_" + std::to_string(layout));
    const cr::RoadPlan plan = cr::PlanRoad(json ? *json : nlohmann::json::object());
    eng::Transform* cam = eng::Camera::main()->transform();
    const eng::Vector3 centre = (plan.boundsMin + plan.boundsMax) * 0.5f;
    // The diagonal of the bounds scales the top view to the road. For bounds 30 by 40 on the
    // ground the span is 50, which puts the camera 45 above the centre and 17.5 towards negative
    // z.
    const float span = glm::length(plan.boundsMax - plan.boundsMin);
    // Steps back along the road's own direction but rises along world y, then aims 10 units ahead
    // of the frame so that the road runs into the picture.
    auto behind = [&](const cr::RoadFrame& f, float back, float up) {
        Look(cam, f.pos - f.forward() * back + eng::Vector3(0, up, 0), f.pos + f.forward() * 10.f);
    };
    // The last branch takes battle and every other word, so a view added to the usage text needs a
    // branch of its own above it.
    if (args[2] == "top")
        Look(cam, centre + eng::Vector3(0, span * 0.9f, -span * 0.35f), centre);
    else if (args[2] == "start")
        behind(plan.start, 9, 7);
    else if (args[2] == "middle")
        behind(plan.slots[plan.slots.size() / 2].at, 9, 7);
    else
        behind(plan.end, 14, 12);
    answer["theme"] = level->themeIndex();
    answer["length"] = plan.length;
}

// `tiles THEME`: a straight run of a theme's road tiles ending in its battle place, seen from behind.
void Tiles(const std::vector<std::string>& args, nlohmann::ordered_json& answer) {
    if (args.size() != 1) throw eng::DriverError("usage: tiles THEME");
    const int theme = std::stoi(args[0]);
    auto& ctx = eng::Context::Current();
    auto& shown = ctx.Service<PreviewState>().shown;
    if (shown) eng::Destroy(shown.get());
    cr::DataManager::Instance().playerData.Lv = theme * 5 + 1;
    auto* root = eng::GameObject::Create("Tiles");
    // Held like a previewed road, so the next preview or tiles clears it. It carries no
    // LevelHandler, so run answers with its error after tiles.
    shown = root;
    for (int k = 0; k < 12; ++k) {
        auto* tile = ctx.Service<eng::Resources>().Instantiate("Models/RoadBlock_" + std::to_string(theme),
                                                               root->transform());
        // Tiles are laid end to end along z from the origin, the last one starting at 11 tile
        // lengths.
        tile->transform()->SetLocalPosition({0, 0, cr::kRoadTileLength * static_cast<float>(k)});
    }
    auto* place = eng::GameObject::Create("BattlePlace", root->transform());
    // This distance is fixed and does not follow kRoadTileLength or the tile count, so a change to
    // either has to be matched here.
    place->transform()->SetLocalPosition({0, 0, 48});
    cr::BattlePlace built = cr::BuildBattlePlace(place);
    built.handler->InitBattlePlace();
    // Leaves on only the boss place whose index equals the theme. A theme beyond the last child
    // turns them all off.
    for (int i = 0; i < built.bossPlaceRoot->childCount(); ++i)
        built.bossPlaceRoot->GetChild(i)->gameObject()->SetActive(i == theme);
    // No layout is loaded here, so the plan given to Water is filled in by hand, with its far
    // bound 12 units past the battle place.
    cr::RoadPlan plan;
    plan.boundsMax = {0, 0, 60};
    cr::scenery::Water(root->transform(), plan);
    Look(eng::Camera::main()->transform(), {0, 9, -8}, {0, 0, 18});
    answer["theme"] = theme;
}

// `run`: the runner sets off along the road shown, with the camera riding behind it.
void Run(const std::vector<std::string>&, nlohmann::ordered_json& answer) {
    auto& ctx = eng::Context::Current();
    auto* road = ctx.Service<PreviewState>().shown.get();
    // Covers both an empty stage and one built by tiles, so the lines below can rely on a level.
    auto* level = road ? road->GetComponent<cr::LevelHandler>() : nullptr;
    if (!level) throw eng::DriverError("preview a layout first");
    level->runingHolder->IsRunning = true;
    level->CharacterRunState();
    eng::Transform* cam = eng::Camera::main()->transform();
    // The offset and tilt are set after parenting because they are measured from the holder, which
    // then carries the camera along as it moves.
    cam->SetParent(level->runingHolder->transform(), false);
    cam->SetLocalPosition({0, 6.5f, -7.5f});
    cam->SetLocalEulerAngles({30, 0, 0});
    // Read in the same call that starts the run, so it tells where the runner sets off and not how
    // far it gets.
    answer["distance"] = level->runingHolder->distance();
}

// Loads the data and registers the templates before any command can ask for a road. The scene
// builder is only stored here, and its name has to match the one main passes in the
// GameDefinition.
void Install(eng::Context& ctx) {
    cr::DataManager::Load();
    cr::RegisterCharacterTemplates(ctx);
    cr::RegisterRoadTemplates(ctx.Service<eng::Resources>());
    ctx.scenes().Register("Preview", [](eng::Scene&) {
        auto* cam = eng::GameObject::Create("Main Camera");
        // The commands reach this camera through Camera::main() and use the result unchecked, so
        // the tag has to stay.
        cam->SetTag("MainCamera");
        auto* c = cam->AddComponent<eng::Camera>();
        c->fieldOfView = 55;
        c->backgroundColor = {0.55f, 0.8f, 0.98f, 1};
        auto* sun = eng::GameObject::Create("Sun");
        sun->AddComponent<eng::Light>();
        sun->transform()->SetEulerAngles({50, 30, 0});
    });
    ctx.Service<eng::DriverExtensions>().RegisterCommand("preview", Preview);
    ctx.Service<eng::DriverExtensions>().RegisterCommand("tiles", Tiles);
    ctx.Service<eng::DriverExtensions>().RegisterCommand("run", Run);
}

}  // namespace

// Parsing writes straight into options, which therefore has to be filled before RunDesktop is
// called. On a bad argument or a request for help, CLI11_PARSE returns from main and no window is
// opened.
int main(int argc, char** argv) {
    eng::AppOptions options;
    options.argv0 = argv[0];
    CLI::App cli{"Road preview"};
    cli.add_option("--script", options.script, "file of driver commands, or - for standard input");
    cli.add_option("--assets", options.assetsDir, "folder of the shipped assets");
    CLI11_PARSE(cli, argc, argv);
    // Set in code with no option for it, so runs of the tool share this one folder.
    options.dataDir = "/tmp/road-preview";
    return eng::RunDesktop(options, eng::GameDefinition{Install, "Preview", {}});
}
