/*
 * Turns a look into a tree of game objects under a root. The constructor makes the joints from the
 * hips outwards, then the body and face, and last calls the look's outfit, which adds its parts
 * through the same Part and Pair calls. The model object is only a builder that lives for the
 * length of BuildCharacter; the objects it made stay under the root, where the animator is added
 * at the end.
 */
#include "services/characters/character_model.h"

#include "platform/anim/anim.h"
#include "platform/render/render.h"
#include "services/characters/character_animations.h"
#include "services/characters/character_rig.h"

namespace cr {

using eng::Color;
using eng::PrimitiveType;
using eng::Vector3;

namespace {
Vector3 Mirror(Vector3 v) {
    return {-v.x, v.y, v.z};
}
}  // namespace

CharacterModel::CharacterModel(eng::GameObject* root_, const CharacterLook& look_,
                               const CharacterMeshes& meshes_)
    : look(look_), meshes(meshes_), root(root_) {
    // A parent has to be made before its children, and the names have to spell the paths in the
    // rig header, such as Hips/Spine/ArmR. Forearms and shins need no mirroring, since their x is
    // 0.
    hips = Joint("Hips", root->transform(), rig::kHipsAt);
    spine = Joint("Spine", hips, rig::kSpineAt);
    head = Joint("Head", spine, rig::kHeadAt);
    armR = Joint("ArmR", spine, rig::kArmAt);
    armL = Joint("ArmL", spine, Mirror(rig::kArmAt));
    foreArmR = Joint("ForeArmR", armR, rig::kForeArmAt);
    foreArmL = Joint("ForeArmL", armL, rig::kForeArmAt);
    legR = Joint("LegR", hips, rig::kLegAt);
    legL = Joint("LegL", hips, Mirror(rig::kLegAt));
    shinR = Joint("ShinR", legR, rig::kShinAt);
    shinL = Joint("ShinL", legL, rig::kShinAt);
    handR = Joint("HandR", foreArmR, {0, -0.16f, 0.02f});
    handL = Joint("HandL", foreArmL, {0, -0.16f, 0.02f});
    // In the head joint's space, and set before the build calls because outfits place hats and
    // faces from it. At rest the centre is at 0.5 + 0.06 + 0.5 + 0.3 = 1.36 above the root.
    headCentre = {0, 0.3f, 0};
    headRadius = 0.39f;
    BuildBody();
    BuildFace();
    if (look.outfit) look.outfit(*this);
}

eng::Transform* CharacterModel::Joint(const char* name, eng::Transform* parent, Vector3 at) {
    eng::GameObject* g = eng::GameObject::Create(name, parent);
    g->transform()->SetLocalPosition(at);
    return g->transform();
}

eng::GameObject* CharacterModel::Part(eng::Transform* at, const std::string& name,
                                      std::shared_ptr<const eng::Mesh> mesh, Color color, Vector3 position,
                                      Vector3 scale, Vector3 euler) {
    eng::GameObject* g = eng::GameObject::Create(name, at);
    g->transform()->SetLocalPosition(position);
    g->transform()->SetLocalScale(scale);
    g->transform()->SetLocalEulerAngles(euler);
    auto* r = g->AddComponent<eng::MeshRenderer>();
    r->mesh = std::move(mesh);
    // Each part gets a material of its own, so an outfit can change one part, such as turning off
    // its lighting, without touching the others.
    r->sharedMaterial = std::make_shared<eng::Material>(color, look.name + "/" + name);
    if (color.a < 1) r->sharedMaterial->transparent = true;
    return g;
}

eng::GameObject* CharacterModel::Part(eng::Transform* at, const std::string& name, PrimitiveType type,
                                      Color color, Vector3 position, Vector3 scale, Vector3 euler) {
    return Part(at, name, eng::Mesh::Primitive(type), color, position, scale, euler);
}

void CharacterModel::Pair(eng::Transform* right, eng::Transform* left, const std::string& name,
                          PrimitiveType type, Color color, Vector3 position, Vector3 scale, Vector3 euler) {
    Part(right, name + "R", type, color, position, scale, euler);
    // Mirroring across x = 0 keeps the turn about X and reverses those about Y and Z: a right part
    // at x 0.05 turned 14 about Z becomes a left one at -0.05 turned -14.
    Part(left, name + "L", type, color, Mirror(position), scale, {euler.x, -euler.y, -euler.z});
}

void BuildCharacter(eng::GameObject* root, const CharacterLook& look) {
    auto& ctx = eng::Context::Current();
    CharacterModel model(root, look, ctx.Service<CharacterMeshes>());
    auto* animator = root->AddComponent<eng::Animator>();
    animator->controller = ctx.Service<CharacterAnimations>().runner();
}

}  // namespace cr
