/*
 * Assembles two arcade stands from simple boxes and cylinders: a chest under three moving cards,
 * and a card table with stools and a pennant. Both builders hang their parts under the given root
 * and finish with one box collider on the root itself. The cards over the chest are moved by
 * endless tweens started while building, so nothing has to update them afterwards.
 */
#include "arcade/card_draw/arc_draw_spots.h"

#include "arcade/arcade_yard.h"
#include "platform/physics/physics.h"
#include "platform/tween/tween.h"
#include "services/props/prop_kit.h"

namespace cr::arc {

namespace {

using eng::PrimitiveType;
using eng::Vector3;
using props::Part;
using props::Rgb;

void Solid(eng::GameObject* g, Vector3 centre, Vector3 size) {
    auto* box = g->AddComponent<eng::BoxCollider>();
    box->center = centre;
    box->size = size;
}

// A card standing on its edge, turning slowly and bobbing over the chest.
void FloatingCard(eng::Transform* t, Vector3 at, eng::Color back, float phase) {
    // The phase sets the starting turn, 0, 120 or 240 degrees, so the three cards do not face the
    // same way.
    eng::GameObject* card = props::Group("FloatingCard", t, {at, Vector3(1), {0, phase * 120, 8}});
    Part(PrimitiveType::Box, "Back", back, card->transform(), {{0, 0, 0}, {0.42f, 0.58f, 0.03f}});
    // One star on each face, because the turning card shows both. They reach 0.03 from the middle
    // while the card ends at 0.015, which keeps them clear of its surface.
    Part(PrimitiveType::Box, "Star", Rgb(255, 214, 70), card->transform(), {{0, 0, -0.02f}, {0.16f, 0.16f, 0.02f}, {0, 0, 45}});
    Part(PrimitiveType::Box, "Star", Rgb(255, 214, 70), card->transform(), {{0, 0, 0.02f}, {0.16f, 0.16f, 0.02f}, {0, 0, 45}});
    // Each loop adds a full turn in 4 seconds. The even speed and the added turns keep the card
    // from pausing or jumping back where loops meet.
    eng::Tweens::DOLocalRotate(card->transform(), {0, 360, 0}, 4, eng::RotateMode::LocalAxisAdd)
        .SetEase(eng::Ease::Linear)
        .SetLoops(-1, eng::LoopType::Incremental);
    // One way takes 1.1, 1.3 or 1.5 seconds depending on the phase, so the cards drift out of
    // step.
    eng::Tweens::DOLocalMoveY(card->transform(), at.y + 0.18f, 1.1f + phase * 0.2f)
        .SetEase(eng::Ease::InOutSine)
        .SetLoops(-1, eng::LoopType::Yoyo);
}

}  // namespace

void BuildCardDrawSpot(eng::GameObject* root) {
    eng::Transform* t = root->transform();
    Part(PrimitiveType::Cylinder, "Pedestal", Rgb(150, 110, 230), t, {{0, 0.3f, 0.1f}, {1.3f, 0.3f, 1.3f}}, true);
    Part(PrimitiveType::Cylinder, "PedestalTop", Rgb(210, 190, 255), t, {{0, 0.61f, 0.1f}, {1.2f, 0.02f, 1.2f}});
    Part(PrimitiveType::Box, "Chest", Rgb(170, 96, 46), t, {{0, 0.86f, 0.1f}, {0.8f, 0.48f, 0.55f}}, true);
    Part(PrimitiveType::Box, "ChestLid", Rgb(196, 116, 58), t, {{0, 1.17f, 0.1f}, {0.84f, 0.16f, 0.59f}});
    // At 0.6 deep, the bands are slightly deeper than the chest (0.55) and the lid (0.59), so they
    // stand out from both.
    for (float x : {-0.24f, 0.24f})
        Part(PrimitiveType::Box, "ChestBand", Rgb(255, 204, 64), t, {{x, 0.95f, 0.1f}, {0.09f, 0.66f, 0.6f}});
    Part(PrimitiveType::Box, "ChestLock", Rgb(255, 214, 70), t, {{0, 1.02f, -0.19f}, {0.16f, 0.2f, 0.04f}});
    FloatingCard(t, {-0.55f, 1.75f, 0.1f}, Rgb(90, 150, 255), 0);
    FloatingCard(t, {0, 1.95f, 0.1f}, Rgb(255, 115, 180), 1);
    FloatingCard(t, {0.55f, 1.75f, 0.1f}, Rgb(248, 246, 240), 2);
    // The box ends at a height of 1.4, just above the chest and below the floating cards.
    Solid(root, {0, 0.7f, 0.1f}, {1.3f, 1.4f, 1.3f});
}

void BuildCardGameSpot(eng::GameObject* root) {
    eng::Transform* t = root->transform();
    Part(PrimitiveType::Box, "TableTop", Rgb(236, 214, 170), t, {{0, 0.72f, 0.1f}, {1.5f, 0.08f, 1.0f}}, true);
    // The cloth lies right on the table top, whose upper face is at 0.76.
    Part(PrimitiveType::Box, "TableCloth", Rgb(70, 180, 120), t, {{0, 0.765f, 0.1f}, {1.3f, 0.01f, 0.8f}});
    for (float x : {-0.62f, 0.62f})
        for (float z : {-0.28f, 0.48f}) Part(PrimitiveType::Box, "Leg", Rgb(170, 120, 72), t, {{x, 0.35f, z}, {0.08f, 0.7f, 0.08f}});
    const eng::Color backs[] = {Rgb(90, 150, 255), Rgb(255, 115, 180), Rgb(255, 190, 60), Rgb(248, 246, 240)};
    // The cards stand at x -0.42, -0.14, 0.14 and 0.42, turned by -18, -6, 6 and 18 degrees like a
    // loose fan. Their height of 0.78 keeps them just above the cloth, which ends at 0.77.
    for (int i = 0; i < 4; ++i)
        Part(PrimitiveType::Box, "Card", backs[i], t,
             {{-0.42f + 0.28f * static_cast<float>(i), 0.78f, 0.1f + (i % 2 ? 0.08f : -0.06f)}, {0.22f, 0.012f, 0.3f}, {0, 12.f * (i - 1.5f), 0}});
    for (float x : {-1.1f, 1.1f}) {
        Part(PrimitiveType::Cylinder, "Stool", Rgb(255, 140, 80), t, {{x, 0.25f, 0.1f}, {0.42f, 0.25f, 0.42f}}, true);
        Part(PrimitiveType::Cylinder, "Cushion", Rgb(255, 220, 120), t, {{x, 0.52f, 0.1f}, {0.44f, 0.03f, 0.44f}});
    }
    Part(PrimitiveType::Cylinder, "Pole", Rgb(230, 230, 240), t, {{1.45f, 1.1f, 0.9f}, {0.07f, 1.1f, 0.07f}});
    Part(PrimitiveType::Box, "Pennant", Rgb(70, 200, 140), t, {{1.15f, 1.95f, 0.9f}, {0.6f, 0.34f, 0.02f}});
    // The letters sit 0.03 in front of the pennant's face at z 0.89, so the two do not share a
    // plane.
    Sign(t, "VS", {1.15f, 1.95f, 0.86f}, 0.22f, eng::Color::White());
    // The box covers the table and the stools to 1.3 on each side; the pole at x 1.45 stays
    // outside it.
    Solid(root, {0, 0.45f, 0.1f}, {2.6f, 0.9f, 1.0f});
}

}  // namespace cr::arc
