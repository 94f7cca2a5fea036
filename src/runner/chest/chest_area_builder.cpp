/*
 * Assembles the chest area as one object tree and hands back the manager that runs it. The manager
 * is created first because the rig and the card display store references to their parts in its
 * fields. Everything visible hangs under a root that starts inactive, while the manager sits on
 * the area above it and so is not switched off with the room. The animated rig holds both chest
 * models, and its marker relay points back to the manager.
 */
#include "runner/chest/chest_area_builder.h"

#include "platform/camera/camera_rig.h"
#include "platform/render/particle_effect.h"
#include "runner/chest/chest_animations.h"
#include "runner/chest/chest_area_ani_event.h"
#include "runner/chest/chest_area_manager.h"
#include "runner/chest/chest_card_display.h"
#include "runner/chest/chest_models.h"
#include "runner/chest/chest_room.h"
#include "services/props/prop_kit.h"

namespace cr {

namespace {

using eng::GameObject;
using eng::Transform;
using eng::Vector3;

// The camera stands 0.8 above its target and 8.6 in front of it, so it looks down at the chest by
// about 5 degrees.
void BuildCamera(Transform* root) {
    GameObject* target = props::Group("CMChestTarget", root, {{0, 2.3f, 0}});
    GameObject* g = props::Group("CMChest", root, {{0, 3.1f, -8.6f}});
    auto* cam = g->AddComponent<eng::VirtualCamera>();
    cam->LookAt = target->transform();
    cam->fieldOfView = 50;
    cam->blendTime = 0;  // the room is far from the road: a cut, not a flight
}

void BuildChestRig(ChestAreaManager* m, Transform* root) {
    GameObject* rig = props::Group("ChestRig", root);
    // The box and model names are part of the animation's contract: kLidPaths looks for
    // "Box/Chest/Lid" and "Box/ChestUpdate/Lid", so renaming a group here would break those paths.
    Transform* box = props::Group(chest_anim::kBox, rig->transform())->transform();
    m->chest = BuildChestModel("Chest", box, false);
    m->chest_update = BuildChestModel("ChestUpdate", box, true);
    m->chest_update->SetActive(false);
    m->chestObjectInside = props::Group("ChestObjectInside", box, {{0, 0.7f, 0}})->transform();
    auto* animator = rig->AddComponent<eng::Animator>();
    animator->applyRootMotion = false;
    animator->controller =
        eng::Context::Current().Service<eng::AnimatorControllerRegistry>().Load(chest_anim::kControllerPath);
    m->chestAni = animator;
    // The puff of the upgrade's swap.
    auto* burst = rig->AddComponent<eng::ParticleEffect>();
    burst->playOnAwake = false;
    burst->sprite = "Fx/Star";
    burst->startColor = eng::Color(1, 0.85f, 0.35f);
    burst->burstCount = 40;
    burst->speed = 4;
    burst->gravity = 2;
    // The relay has to share the rig with the animator, since it looks the Animator up on its own
    // object.
    rig->AddComponent<ChestAreaAniEvent>()->manager = m;
}

}  // namespace

ChestAreaManager* BuildChestArea() {
    GameObject* area = GameObject::Create("ChestArea");
    area->transform()->SetPosition(kChestAreaPosition);
    auto* m = area->AddComponent<ChestAreaManager>();
    GameObject* root = props::Group("ChestRoot", area->transform());
    root->SetActive(false);
    m->root = root;
    BuildChestRoom(root->transform());
    BuildCamera(root->transform());
    BuildChestRig(m, root->transform());
    BuildChestCard(m, root->transform());
    return m;
}

}  // namespace cr
