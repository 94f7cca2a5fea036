#pragma once
// Builds a character on the shared rig: the joints, a chibi body (big round head with eyes and cheeks, a
// bean torso, stubby limbs, big shoes) in the look's colours, then the look's outfit (hat, tool, details).
#include <memory>
#include <string>

#include "platform/core/core.h"
#include "platform/render/mesh.h"
#include "services/characters/character_meshes.h"

namespace cr {

class CharacterModel;

struct CharacterLook {
    std::string name;
    eng::Color skin{0.98f, 0.78f, 0.64f};
    eng::Color hair{0.36f, 0.22f, 0.14f};
    eng::Color shirt{0.95f, 0.55f, 0.2f};
    eng::Color pants{0.25f, 0.4f, 0.75f};
    eng::Color shoes{0.95f, 0.95f, 0.95f};
    eng::Color hands{0, 0, 0, 0};  // gloves; transparent: bare hands in the skin colour
    float bulk = 1;                // torso width
    bool hairCap = true;           // the default short hair
    bool boxHead = false;          // a robot's head
    void (*outfit)(CharacterModel&) = nullptr;
};

class CharacterModel {
public:
    CharacterModel(eng::GameObject* root, const CharacterLook& look, const CharacterMeshes& meshes);

    // A coloured part under a joint (or any part), placed in its space; rotation in Euler degrees.
    eng::GameObject* Part(eng::Transform* at, const std::string& name, std::shared_ptr<const eng::Mesh> mesh,
                          eng::Color color, eng::Vector3 position, eng::Vector3 scale,
                          eng::Vector3 euler = {});
    eng::GameObject* Part(eng::Transform* at, const std::string& name, eng::PrimitiveType type,
                          eng::Color color, eng::Vector3 position, eng::Vector3 scale,
                          eng::Vector3 euler = {});
    // The same part on both sides of the body (the given position is the right one).
    void Pair(eng::Transform* right, eng::Transform* left, const std::string& name, eng::PrimitiveType type,
              eng::Color color, eng::Vector3 position, eng::Vector3 scale, eng::Vector3 euler = {});

    const CharacterLook& look;
    const CharacterMeshes& meshes;
    eng::GameObject* root;
    eng::Transform *hips, *spine, *head, *armL, *foreArmL, *armR, *foreArmR, *legL, *shinL, *legR, *shinR;
    // Where held things go: the palms, facing forward.
    eng::Transform *handL, *handR;
    // The centre of the head and its radius, for hats and faces.
    eng::Vector3 headCentre;
    float headRadius;

private:
    eng::Transform* Joint(const char* name, eng::Transform* parent, eng::Vector3 at);
    void BuildBody();
    void BuildFace();
};

// Builds `look` under `root` and adds its animator with the runner's controller.
void BuildCharacter(eng::GameObject* root, const CharacterLook& look);

}  // namespace cr
