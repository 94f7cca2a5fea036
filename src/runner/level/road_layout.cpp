/*
 * Builds the object tree of a road layout from its plan. PlanRoad turns the JSON into points,
 * frames and slots; BuildRoadLayout then creates the spline with its surface and follower, the
 * slots, gates, trigger volumes, battle place and scenery under one root, storing in LevelHandler
 * the references to the parts a level works with. The plan's frames are relative to that root, so
 * whatever is placed by a frame must hang from the root or from a group at its origin. Slots are
 * only marked with their type here and get no content.
 */
#include "runner/level/road_layout.h"

#include "data/config.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_effect.h"
#include "platform/resources/resources.h"
#include "runner/battle/battle_place.h"
#include "runner/battle/battle_place_handler.h"
#include "runner/level/level_handler.h"
#include "runner/level/player_parent.h"
#include "runner/level/road_block_content.h"
#include "runner/level/road_block_type.h"
#include "runner/level/road_plan.h"
#include "runner/level/road_scenery.h"
#include "runner/level/road_theme.h"
#include "runner/pickups/pickup_templates.h"
#include "services/props/prop_kit.h"
#include "shell/widgets/collider_event.h"

namespace cr {

namespace {

using eng::GameObject;
using eng::Vector3;

// Applies the frame's position and yaw at scale 1, so the group's local +z runs along the road and
// its local x across it.
GameObject* At(const std::string& name, eng::Transform* parent, const RoadFrame& f) {
    return props::Group(name, parent, {f.pos, {1, 1, 1}, {0, f.yaw, 0}});
}

eng::ParticleEffect* Burst(GameObject* parent, const char* name, eng::Color colour, int count) {
    GameObject* g = props::Group(name, parent->transform(), {{0, 1.2f, 0}});
    auto* fx = g->AddComponent<eng::ParticleEffect>();
    // The burst waits for an explicit play. Its end colour is the start colour with alpha 0, so
    // particles fade without changing hue.
    fx->playOnAwake = false;
    fx->startColor = colour;
    fx->endColor = {colour.r, colour.g, colour.b, 0};
    fx->burstCount = count;
    fx->speed = 3.5f;
    return fx;
}

PlayerParent* Runner(GameObject* follower) {
    GameObject* g = GameObject::Create("PlayerParent", follower->transform());
    g->SetTag("Player");
    auto* collider = g->AddComponent<eng::CapsuleCollider>();
    // The centre height is half the capsule's height, which puts its foot at the follower's
    // origin; change the two together.
    collider->center = {0, 0.9f, 0};
    collider->radius = 0.45f;
    collider->height = 1.8f;
    collider->direction = 1;
    auto* p = g->AddComponent<PlayerParent>();
    p->moneyLose = Burst(g, "MoneyLose", props::Rgb(255, 90, 80), 18);
    p->collectableActive = Burst(g, "CollectableActive", props::Rgb(255, 215, 60), 16);
    return p;
}

ColliderEvent* Volume(const std::string& name, eng::Transform* parent, const RoadFrame& at) {
    GameObject* g = At(name, parent, at);
    auto* box = g->AddComponent<eng::BoxCollider>();
    box->isTrigger = true;
    box->center = {0, 1.5f, 0};
    // The box is 9 wide on a road 6 wide, so a runner steering along either edge still crosses it.
    // It reaches half a unit before and behind the frame.
    box->size = {9, 3, 1};
    return g->AddComponent<ColliderEvent>();
}

void Slots(LevelHandler* level, GameObject* root, const RoadPlan& plan) {
    GameObject* blocks = GameObject::Create("RoadBlocks", root->transform());
    level->RoadBlockRoot = blocks->transform();
    // Slots are created in plan order and corners get one too, because the filler counts them when
    // it numbers the straight slots.
    for (size_t i = 0; i < plan.slots.size(); ++i) {
        const auto& s = plan.slots[i];
        GameObject* slot = At("Block" + std::to_string(i), blocks->transform(), s.at);
        slot->AddComponent<RoadBlockType>()->blockType = s.type;
    }
}

void PreRoad(LevelHandler* level, GameObject* root, const RoadPlan& plan) {
    GameObject* pre = At("PreRoad", root->transform(), plan.start);
    level->preRoadRoot = pre->transform();
    // A tile extends 4 units forward from its origin, so offsets of -4, -8, -12 and -16 cover the
    // 16 units before the start, and the first tile ends exactly where the road begins.
    for (int k = 1; k <= 4; ++k) {
        GameObject* tile = props::Group("Tile" + std::to_string(k), pre->transform(),
                                        {{0, 0, -kRoadTileLength * static_cast<float>(k)}});
        auto* mr = tile->AddComponent<eng::MeshRenderer>();
        mr->sharedMaterial = RoadSurfaceMaterial();
    }
}

}  // namespace

void BuildRoadLayout(GameObject* root, int layout) {
    auto& ctx = eng::Context::Current();
    const std::string path = "Road/RoadType_" + std::to_string(layout);
    auto json = ctx.Service<eng::Resources>().LoadJson(path);
    std::vector<std::string> problems;
    // Without a file the plan is made from an empty object: lead-in 8 plus run-out 34 gives a
    // straight road of 42 with no slots, so everything below still has valid frames to work with.
    const RoadPlan plan = json ? PlanRoad(*json, &problems) : PlanRoad(nlohmann::json::object());
    for (const auto& p : problems) ctx.log().Warning(path + ": " + p);

    // Attached first and filled in as the parts appear; its references are complete only once the
    // battle place below has been built.
    auto* level = root->AddComponent<LevelHandler>();
    GameObject* roadObj = GameObject::Create("Road", root->transform());
    // The surface deformer and the follower share this one spline, so the visible road and the
    // runner's path cannot drift apart.
    auto* spline = roadObj->AddComponent<eng::SplineComputer>();
    spline->SetPoints(plan.points);
    auto* surface = roadObj->AddComponent<eng::MeshRenderer>();
    surface->sharedMaterial = RoadSurfaceMaterial();
    auto* deformer = roadObj->AddComponent<eng::SplineMeshDeformer>();
    deformer->spline = spline;
    level->road = deformer;

    GameObject* followerObj = GameObject::Create("Follower", root->transform());
    auto* follower = followerObj->AddComponent<eng::SplineFollower>();
    follower->spline = spline;
    level->runingHolder = follower;
    level->playerParent = Runner(followerObj);

    Slots(level, root, plan);
    PreRoad(level, root, plan);
    scenery::StartGate(root->transform(), plan.start);
    // The drawn line and the finish volume use the same frame, so the trigger lies where the
    // player sees the line.
    scenery::FinishLine(root->transform(), plan.finish);
    level->finishCollider = Volume("FinishCollider", root->transform(), plan.finish);
    level->fightCollider = Volume("FightCollider", root->transform(), plan.fight);

    GameObject* place = At("BattlePlace", root->transform(), plan.end);
    BattlePlace built = BuildBattlePlace(place);
    level->battlePlaceHandler = built.handler;
    level->playerCardsHodler = built.playerCards;
    level->bossPlaceRoot = built.bossPlaceRoot;

    scenery::Islands(root->transform(), plan);
    scenery::Water(root->transform(), plan);
}

// Takes the sprite painters from the current context, so a context offering that service must be
// in place before this call. Each layout builder keeps its own copy of n.
void RegisterRoadTemplates(eng::Resources& resources) {
    for (int n = 0; n < kRoadLayoutCount; ++n)
        resources.RegisterTemplate("Road/RoadType_" + std::to_string(n),
                                   [n](GameObject* root) { BuildRoadLayout(root, n); });
    RegisterRoadBlockContents(resources);
    RegisterRoadThemes(resources, eng::Context::Current().Service<eng::SpritePainters>());
    RegisterPickupTemplates(resources);
}

}  // namespace cr
