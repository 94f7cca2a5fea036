// The body every character shares, in the look's colours.
#include "platform/render/render.h"
#include "services/characters/character_model.h"

namespace cr {

using eng::Color;
using eng::PrimitiveType;
using eng::Vector3;

void CharacterModel::BuildBody() {
    // Bulk widens the torso and pelvis in x and z only: at 1.1 the torso is 0.594 wide and 0.484
    // deep but still 0.6 high. Head and limbs keep their size, so they fit every look.
    const float b = look.bulk;
    // Zero alpha means the look gave no hand colour, and the hands are then bare skin.
    Color hands = look.hands.a > 0 ? look.hands : look.skin;
    Part(spine, "Torso", PrimitiveType::Sphere, look.shirt, {0, 0.22f, 0}, {0.54f * b, 0.6f, 0.44f * b});
    Part(hips, "Pelvis", PrimitiveType::Sphere, look.pants, {0, 0, 0}, {0.46f * b, 0.34f, 0.4f * b});
    // The box has fixed sizes, while the round skull follows `headRadius`, doubled because the
    // scale is a full width.
    if (look.boxHead)
        Part(head, "Skull", PrimitiveType::Box, look.skin, headCentre, {0.74f, 0.66f, 0.64f});
    else
        Part(head, "Skull", PrimitiveType::Sphere, look.skin, headCentre, Vector3(headRadius * 2));
    // One offset serves both sides in each pair; x is 0 in all of them, so none leans left or
    // right.
    Pair(armR, armL, "UpperArm", PrimitiveType::Capsule, look.shirt, {0, -0.07f, 0}, {0.15f, 0.1f, 0.15f});
    Pair(foreArmR, foreArmL, "ForeArm", PrimitiveType::Capsule, look.shirt, {0, -0.06f, 0},
         {0.13f, 0.08f, 0.13f});
    Pair(foreArmR, foreArmL, "Hand", PrimitiveType::Sphere, hands, {0, -0.15f, 0.01f}, Vector3(0.16f));
    Pair(legR, legL, "Thigh", PrimitiveType::Capsule, look.pants, {0, -0.08f, 0}, {0.17f, 0.11f, 0.17f});
    Pair(shinR, shinL, "Shin", PrimitiveType::Capsule, look.pants, {0, -0.08f, 0}, {0.15f, 0.1f, 0.15f});
    Pair(shinR, shinL, "Shoe", PrimitiveType::Sphere, look.shoes, {0, -0.2f, 0.05f}, {0.2f, 0.14f, 0.3f});
    // All three hair pieces go together: a look without the cap gets neither the back nor the
    // fringe. The back is shifted to -z, away from the face, and the fringe sits forward and to
    // one side.
    if (look.hairCap) {
        Part(head, "Hair", meshes.dome, look.hair, headCentre + Vector3(0, 0.06f, -0.01f),
             {0.84f, 0.78f, 0.84f});
        Part(head, "HairBack", PrimitiveType::Sphere, look.hair, headCentre + Vector3(0, 0.02f, -0.12f),
             {0.74f, 0.62f, 0.58f});
        Part(head, "Fringe", PrimitiveType::Sphere, look.hair, headCentre + Vector3(0.1f, 0.25f, 0.27f),
             {0.3f, 0.14f, 0.16f}, {20, 0, -20});
    }
}

void CharacterModel::BuildFace() {
    if (look.boxHead) return;  // a robot's face is its screen
    const Color eye{0.12f, 0.1f, 0.14f}, blush{1, 0.55f, 0.6f}, mouth{0.55f, 0.18f, 0.22f};
    // The face looks along +z, and this puts the eyes at the front of the head.
    const float front = 0.35f;
    for (float x : {0.14f, -0.14f}) {
        Part(head, "Eye", PrimitiveType::Sphere, eye, headCentre + Vector3(x, 0.02f, front),
             {0.12f, 0.165f, 0.07f});
        // The highlights sit on the same side of both eyes, as the light would put them.
        auto* shine = Part(head, "EyeShine", PrimitiveType::Sphere, Color::White(),
                           headCentre + Vector3(x - 0.025f, 0.065f, front + 0.035f), Vector3(0.05f));
        // Unlit, so the highlight stays white even when the face is in shade.
        shine->GetComponent<eng::MeshRenderer>()->sharedMaterial->lit = false;
    }
    // The cheeks sit further back than the eyes, 0.29 against 0.35, because the round head curves
    // away towards its sides.
    Part(head, "CheekR", PrimitiveType::Sphere, blush, headCentre + Vector3(0.23f, -0.07f, 0.29f),
         {0.12f, 0.065f, 0.04f});
    Part(head, "CheekL", PrimitiveType::Sphere, blush, headCentre + Vector3(-0.23f, -0.07f, 0.29f),
         {0.12f, 0.065f, 0.04f});
    Part(head, "Mouth", PrimitiveType::Sphere, mouth, headCentre + Vector3(0, -0.11f, 0.36f),
         {0.08f, 0.04f, 0.03f});
}

}  // namespace cr
