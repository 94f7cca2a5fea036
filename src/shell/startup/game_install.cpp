/*
 * Wires the game into an engine context by registering templates, mediators, scenes, data hooks
 * and driver commands; most of the work happens later, inside the registered callbacks. At launch
 * the start-up hook creates the Constant host and loads the "health" scene, whose Health component
 * then loads "Game". The first build of "Game" creates the objects that outlive scenes, and Main,
 * added last among them, starts the data and the panels. The panel builders only lay out nodes and
 * fill in view references, which the mediators animate afterwards.
 */
#include <nlohmann/json.hpp>

#include "shell/startup/game_install.h"

#include "arcade/arcade_install.h"
#include "autoplay/autoplay_install.h"
#include "collection/album/album_install.h"
#include "collection/badges/badges_install.h"
#include "collection/card_frames/card_frames_install.h"
#include "collection/gem/gem_install.h"
#include "collection/results/results_install.h"
#include "collection/roster/roster_install.h"
#include "contest/contest_install.h"
#include "contest/panel/contest_panel_install.h"
#include "data/data_driver.h"
#include "data/data_manager.h"
#include "data/mission_manager.h"
#include "frontend/frontend_panels.h"
#include "frontend/missions/missions_install.h"
#include "frontend/settings/settings_install.h"
#include "platform/app/driver_extensions.h"
#include "platform/render/camera.h"
#include "platform/resources/resources.h"
#include "platform/ui/ui.h"
#include "runner/game_manager.h"
#include "runner/game_runner_control.h"
#include "runner/hud/hud_install.h"
#include "runner/library/library_install.h"
#include "runner/runner_install.h"
#include "services/characters/character_templates.h"
#include "services/guide/guide_driver.h"
#include "services/guide/guide_manager.h"
#include "services/pools/arc_coin_pool.h"
#include "services/pools/collect_point_pool.h"
#include "shell/art/badge_art.h"
#include "shell/art/card_painters.h"
#include "shell/art/menu_icons.h"
#include "shell/art/sound_icons.h"
#include "shell/audio/audio_manager.h"
#include "shell/bus/event_manager.h"
#include "shell/bus/event_name.h"
#include "shell/host/constant.h"
#include "shell/host/video_overlay.h"
#include "shell/panels/game_facade.h"
#include "shell/panels/mediator_factory.h"
#include "shell/panels/s_canvas_manager.h"
#include "shell/panels/view_name.h"
#include "shell/startup/card_faces.h"
#include "shell/startup/health.h"
#include "shell/startup/loading_panel_mediator.h"
#include "shell/startup/loading_panel_view.h"
#include "shell/startup/main.h"
#include "shell/startup/transition_panel_mediator.h"
#include "shell/startup/transition_panel_view.h"
#include "shell/startup/video_driver.h"

namespace cr {

namespace {

using eng::Color;
using eng::GameObject;
using eng::RectTransform;
using eng::Vector2;

// The advisory shown on channels that require it.
constexpr const char* kHealthAdvisory =
    "健康游戏忠告\n\n抵制不良游戏，拒绝盗版游戏。\n注意自我保护，谨防受骗上当。\n"
    "适度游戏益脑，沉迷游戏伤身。\n合理安排时间，享受健康生活。";

// The cast is unchecked, so the node must own a RectTransform: one made by UiChild, or a template
// root made by the uiRoot factory in InstallGame. A node from plain GameObject::Create must not be
// passed here.
RectTransform* Rect(GameObject* g) {
    return static_cast<RectTransform*>(g->transform());
}

GameObject* UiChild(const char* name, eng::Transform* parent) {
    return GameObject::Create<RectTransform>(name, parent);
}

GameObject* FullScreenImage(const char* name, eng::Transform* parent, Color color) {
    GameObject* g = UiChild(name, parent);
    Rect(g)->StretchToParent();
    g->AddComponent<eng::Image>()->SetColor(color);
    return g;
}

// The label is taken out of raycasts, so it cannot take a pointer hit from whatever lies under it.
eng::Text* AddText(GameObject* g, const std::string& text, int size, Color color) {
    auto* t = g->AddComponent<eng::Text>();
    t->SetText(text);
    t->fontSize = size;
    t->alignment = eng::TextAnchor::MiddleCenter;
    t->SetColor(color);
    t->raycastTarget = false;
    return t;
}

// The view component has to sit on the root itself, because ViewMediator::Init looks for it there
// and destroys a panel that has none.
void BuildLoadingPanel(GameObject* root) {
    Rect(root)->StretchToParent();
    auto* view = root->AddComponent<LoadingPanelView>();
    view->bk =
        FullScreenImage("bk", root->transform(), Color(0.11f, 0.14f, 0.25f))->GetComponent<eng::Image>();
    GameObject* title = UiChild("Title", root->transform());
    Rect(title)->SetAnchoredBox({0.5f, 0.5f}, {0, 200}, {900, 160});
    AddText(title, "卡牌跑酷", 110, Color(1, 0.86f, 0.35f));
    GameObject* gems = UiChild("Gems", root->transform());
    Rect(gems)->SetAnchoredBox({0.5f, 0.3f}, {0, 0}, {600, 100});
    for (int i = 0; i < 5; ++i) {
        GameObject* gem = UiChild(("Gem" + std::to_string(i)).c_str(), gems->transform());
        // Offsets run -220, -110, 0, 110, 220, which leaves 30 units between gems 80 wide. Gem 2
        // is therefore the middle one, and the mediator's animation, which spreads outwards from
        // index 2, depends on this order.
        Rect(gem)->SetAnchoredBox({0.5f, 0.5f}, {(i - 2) * 110.f, 0}, {80, 80});
        auto* img = gem->AddComponent<eng::Image>();
        img->sprite = "Icons/Gem";
        img->SetColor(Color(0.45f, 0.85f, 1));
        img->raycastTarget = false;
        // Gems start at scale 0, the same state ResetGems restores, so none is visible before the
        // indicator grows it.
        gem->transform()->SetLocalScale(eng::Vector3(0));
        view->gems[static_cast<size_t>(i)] = gem->transform();
    }
}

void BuildTransitionPanel(GameObject* root) {
    Rect(root)->StretchToParent();
    auto* view = root->AddComponent<TransitionPanelView>();
    // Alpha 0 makes the backdrop start fully transparent; the panel covers nothing until that
    // alpha is raised.
    view->bk = FullScreenImage("bk", root->transform(), Color(0, 0, 0, 0))->GetComponent<eng::Image>();
}

void BuildHealthScene(eng::Scene&) {
    GameObject* canvas = eng::CreateCanvas("HealthCanvas", 1);
    auto* health = canvas->AddComponent<Health>();
    // The notice hangs under the canvas's first child rather than the canvas itself, so
    // CreateCanvas must have made that child by now.
    GameObject* notice =
        FullScreenImage("health", canvas->transform()->GetChild(0), Color(0.98f, 0.97f, 0.94f));
    GameObject* text = UiChild("Advisory", notice->transform());
    Rect(text)->SetAnchoredBox({0.5f, 0.55f}, {0, 0}, {960, 900});
    AddText(text, kHealthAdvisory, 58, Color(0.15f, 0.15f, 0.2f));
    // Both fields are filled after AddComponent, so Health may read them no earlier than its
    // Start. There it shows or hides the notice by channel and loads NextScene, at once when the
    // notice is skipped and after 3 s otherwise.
    health->health = notice;
    health->NextScene = kFirstScene;
}

// Order matters here: the canvas comes first because panels are parented to its layers, and Main
// comes last because its start-up routine uses the canvas and the managers beside it.
void BuildApplicationObjects() {
    SCanvasManager* canvas = SCanvasManager::Create();
    // The canvas is a root of its own and needs its own call; the "Main" object is kept across
    // loads by Main::Awake.
    eng::DontDestroyOnLoad(canvas->gameObject());
    canvas->worldToViewport = [](const eng::Vector3& world) {
        auto* cam = eng::Camera::main();
        // The camera is looked up on each call instead of being captured, because this function
        // outlives the scene whose camera it would have held. With no camera, points map to the
        // centre.
        if (!cam) return eng::Vector2(0.5f, 0.5f);
        // The window keeps the canvas's shape, so the canvas size gives the camera's aspect.
        const eng::Vector2 size(1080, 1920);
        // Pixels divided by the canvas size give the 0..1 range: a point at (540, 960) becomes
        // (0.5, 0.5).
        eng::Vector3 p = cam->WorldToScreenPoint(world, size);
        return eng::Vector2(p.x / size.x, p.y / size.y);
    };
    // The overlay goes into the top layer, index 9.
    VideoOverlay::Install(canvas->GetViewParent(SCanvasManager::kLayerCount - 1));
    GameObject* root = GameObject::Create("Main");
    root->AddComponent<AudioManager>();
    root->AddComponent<GuideManager>();
    auto* runner = root->AddComponent<GameManager>();
    // The pools are children of the "Main" object, so they survive scene loads together with the
    // GameManager that points to them.
    runner->coinPool = GameObject::Create("CoinPool", root->transform())->AddComponent<ArcCoinPool>();
    runner->collectPointPool =
        GameObject::Create("CollectPointPool", root->transform())->AddComponent<CollectPointPool>();
    auto* missions = root->AddComponent<MissionManager>();
    // This is the receiving end of the achieveTask hook set in InstallGame, which raises the event
    // with a task string and an amount.
    EventManager::Instance().AddEventListener(EventName::AchieveTask, missions, &MissionManager::AssignTasks);
    // Main's instance is what BuildGameScene tests, so it stands for this whole set of objects:
    // anything application-wide must be created in this function too.
    root->AddComponent<Main>();
}

// The application-wide objects are built once, with the first game scene; reloads of "Game" find
// them alive and build only the scene's own content.
void BuildGameScene(eng::Scene&) {
    if (!Main::Instance()) BuildApplicationObjects();
    BuildRunnerScene();
}

}  // namespace

// Several callbacks registered here keep references to the context's services, so the context must
// outlive them.
void InstallGame(eng::Context& ctx) {
    auto& resources = ctx.Service<eng::Resources>();
    // Gives each template root a RectTransform, which the builders rely on when they call
    // Rect(root).
    auto uiRoot = [] { return std::make_unique<RectTransform>(); };
    // The path must equal "UI/" plus the mediator's viewTemplateName; otherwise Init finds no
    // template and the panel never appears.
    resources.RegisterTemplate("UI/LoadingPanel", BuildLoadingPanel, uiRoot);
    resources.RegisterTemplate("UI/TransitionPanel", BuildTransitionPanel, uiRoot);
    MediatorFactory::Register(LoadingPanelMediator::NAME,
                              [] { return std::make_unique<LoadingPanelMediator>(); });
    MediatorFactory::Register(TransitionPanelMediator::NAME,
                              [] { return std::make_unique<TransitionPanelMediator>(); });
    InstallFrontendPanels(ctx);
    InstallSettingsPanel(ctx);
    InstallMissionsPanel(ctx);
    InstallGemPanels(ctx);
    InstallBadgePanel(ctx);

    auto& scenes = ctx.scenes();
    scenes.Register(kFirstScene, BuildGameScene);
    scenes.Register("health", BuildHealthScene);
    scenes.AddStartupHook([&scenes] {
        // The host must exist before the notice scene starts: Health reads the channel from
        // Constant and, without it, falls back to "none", which skips the advisory. It is kept
        // across loads because the reward hook reads it later as well.
        GameObject* host = GameObject::Create("Constant");
        eng::DontDestroyOnLoad(host);
        host->AddComponent<Constant>();
        // Every launch passes the launch notice.
        if (scenes.GetActiveScene().name() != "health") scenes.LoadScene("health");
    });

    // The data layer reaches the host, the bus and the hub only through these hooks.
    auto& hooks = ctx.Service<DataHooks>();
    // Without a Constant the flag reads false, so data loaded before the start-up hook has run
    // would miss a reward.
    hooks.rewardFlag = [] {
        auto* c = Constant::Instance();
        return c && c->getReward();
    };
    hooks.achieveTask = [](const std::string& task, int amount) {
        EventManager::Instance().EventTrigger<std::string, int>(EventName::AchieveTask, task, amount);
    };
    hooks.notify = [](const std::string& name) { GameFacade::Send(name); };
    RegisterCardArt(ctx);
    RegisterMenuIcons(ctx);
    RegisterBadgeArt(ctx);
    RegisterSoundIcons(ctx);
    RegisterCardFaces(ctx);
    InstallHud(ctx);
    InstallLibrary(ctx);
    InstallRunner(ctx);
    RunnerControl::Install(ctx, MakeRunnerControl());
    InstallContest(ctx);
    InstallContestPanel(ctx);
    InstallArcade(ctx);
    InstallResultPanels(ctx);
    InstallRosterPanels(ctx);
    InstallAlbumPanel(ctx);
    InstallCardFramesPanel(ctx);
    RegisterCharacterTemplates(ctx);

    InstallDataDriver(ctx);
    InstallGuideDriver(ctx);
    InstallVideoDriver(ctx);
    autoplay::InstallAutoplay(ctx);
    auto& driver = ctx.Service<eng::DriverExtensions>();
    // A tester's scene change through the transition panel, as the game's own buttons do it: "Game"
    // restarts the runner, any other scene is loaded behind the opaque backdrop.
    driver.RegisterCommand("transition",
                           [&scenes](const std::vector<std::string>& args, nlohmann::ordered_json& answer) {
                               if (args.size() != 1) throw eng::DriverError("usage: transition SCENE");
                               const std::string scene = args[0];
                               // The notice scene is refused although it is registered, since its
                               // Health component would go on to load "Game" by itself.
                               if (!scenes.Has(scene) || scene == "health")
                                   throw eng::DriverError("no game scene named " + scene);
                               if (!GameFacade::Exists())
                                   throw eng::DriverError("the game has not started yet");
                               // The start-up's own scene change is still to come: it would undo a change to
                               // any scene but the runner's, which it restarts anyway.
                               if (scene != kFirstScene && GameFacade::IsShown(ViewName::LoadingPanel))
                                   throw eng::DriverError("the game is still loading; change to " + scene +
                                                          " once the loading screen has gone");
                               // The scene name is captured by value because the callback may run
                               // after this handler has returned.
                               GameFacade::ShowView(ViewName::TransitionPanel, [scene, &scenes] {
                                   if (scene == kFirstScene) {
                                       // No scene is loaded on this path, and without a
                                       // GameManager nothing happens.
                                       if (auto* gm = GameManager::Instance()) gm->InitGame();
                                   } else {
                                       scenes.LoadScene(scene);
                                   }
                               });
                               // Confirms the request only; it does not tell whether the callback
                               // has run yet.
                               answer["scene"] = scene;
                           });
    driver.AddStateField([](nlohmann::ordered_json& state) {
        state["panels"] = GameFacade::ShownViews();
        // The field is absent while no GameManager exists, so readers must not count on it.
        if (auto* gm = GameManager::Instance()) state["gameState"] = ToString(gm->gameState);
    });
    driver.AddViewField([](eng::view::State& view) { view.panels = GameFacade::ShownViews(); });
}

}  // namespace cr
