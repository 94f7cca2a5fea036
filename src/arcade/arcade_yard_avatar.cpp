// The avatar with its controller, stack holder, scooter and effects, and the follow camera.
#include "arcade/arc_rules.h"
#include "arcade/arcade_idle_manager.h"
#include "arcade/arcade_yard.h"
#include "platform/physics/physics.h"
#include "services/props/prop_kit.h"

namespace cr::arc {

namespace {

using eng::PrimitiveType;
using eng::Vector3;
using props::Part;
using props::Rgb;

// Builds an effect that stays silent until something plays it, since playOnAwake is off. Position
// is local to the parent, so an effect hung on the player travels with it.
eng::ParticleEffect* Effect(eng::Transform* parent, const char* name, eng::ParticleKind kind, eng::Color color,
                            Vector3 at) {
    auto* fx = props::Group(name, parent, {at})->AddComponent<eng::ParticleEffect>();
    fx->kind = kind;
    fx->playOnAwake = false;
    fx->startColor = color;
    // Same colour with zero alpha, so particles fade out instead of changing hue.
    fx->endColor = {color.r, color.g, color.b, 0};
    return fx;
}

}  // namespace

// Returned inactive: the scooter stays invisible until its user activates it.
eng::GameObject* BuildScooterModel(eng::Transform* parent) {
    eng::GameObject* g = props::Group("Scooter", parent);
    eng::Transform* t = g->transform();
    Part(PrimitiveType::Box, "Deck", Rgb(60, 200, 230), t, {{0, 0.1f, 0}, {0.42f, 0.06f, 1.1f}}, true);
    // The quarter turn about z lays the cylinder's axis across the deck, so the wheels roll along
    // z.
    for (float z : {-0.45f, 0.45f})
        Part(PrimitiveType::Cylinder, "Wheel", Rgb(50, 50, 60), t, {{0, 0.07f, z}, {0.14f, 0.05f, 0.14f}, {0, 0, 90}});
    Part(PrimitiveType::Cylinder, "Stem", Rgb(200, 205, 215), t, {{0, 0.55f, 0.5f}, {0.06f, 0.45f, 0.06f}});
    Part(PrimitiveType::Cylinder, "Bar", Rgb(255, 140, 60), t, {{0, 1.0f, 0.5f}, {0.07f, 0.28f, 0.07f}, {0, 0, 90}});
    g->SetActive(false);
    return g;
}

// Builds the camera first because the controller keeps a pointer to it, and gives the finished
// player to the manager last.
void BuildAvatar(ArcadeIdleManager* manager, eng::Transform* parent, const YardLayout& l) {
    eng::GameObject* camObj = eng::GameObject::Create("Main Camera", parent);
    camObj->SetTag("MainCamera");
    auto* cam = camObj->AddComponent<eng::Camera>();
    cam->fieldOfView = 55;
    cam->backgroundColor = {0.55f, 0.8f, 1, 1};
    // Already where the follow puts it, so a visit does not open with a swoop.
    camObj->transform()->SetPosition(l.avatar + l.cameraOffset * ZoomFactor(1));
    camObj->transform()->LookAt(l.avatar);

    eng::GameObject* g = props::Group("Player", parent, {l.avatar});
    g->SetTag("Player");
    // Centre 0.8 and height 1.5 put the capsule's foot at 0.8 - 0.75 = 0.05 above the player's
    // origin.
    auto* cc = g->AddComponent<eng::CharacterController>();
    cc->radius = 0.38f;
    cc->height = 1.5f;
    cc->center = {0, 0.8f, 0};
    auto* player = g->AddComponent<ArcPlayerController>();
    player->cc = cc;
    player->playerCam = cam;
    // The same offset placed the camera above; changing just one of the two brings back a jump at
    // the start.
    player->cameraOffset = l.cameraOffset;
    // Low on the back: the stack rises from between the shoulder blades.
    player->objectHolder = props::Group("ObjectHolder", g->transform(), {{0, 0.62f, -0.4f}});
    player->scooter = BuildScooterModel(g->transform());
    player->magicEnchantYellow = Effect(g->transform(), "MagicEnchantYellow", eng::ParticleKind::Burst,
                                        Rgb(255, 214, 70), {0, 1.2f, 0});
    auto* dust = Effect(g->transform(), "SmokeWhiteTrail", eng::ParticleKind::Trail, eng::Color(1, 1, 1, 0.8f),
                        {0, 0.1f, -0.2f});
    dust->gravity = -0.5f;
    dust->lifetime = 0.6f;
    player->smokeWhiteTrail = dust;
    // The bands reach the player through this pointer: while it is null, ArcBand::OutputTick hands
    // out nothing.
    manager->playerController = player;
}

}  // namespace cr::arc
