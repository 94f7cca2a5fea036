/*
 * Assembles the wheel from primitive parts. The root holds a tilted frame, and the stand, disc,
 * pointer and sparkle hang under that frame, so they lean together while the disc can turn on its
 * own inside it. The returned pointers let the caller scale the root and turn the disc without
 * searching for them by name.
 */
#include "arcade/wheel/wheel_model.h"

#include <cmath>

#include "arcade/unlock/change_amount.h"
#include "arcade/wheel/wheel_prize.h"
#include "platform/render/particle_effect.h"
#include "services/props/prop_kit.h"

namespace cr::arc {

namespace {

using eng::PrimitiveType;
using eng::Vector3;
using props::Part;
using props::Rgb;

// Axle, disc, pointer and sparkle all take their height from this. The legs and base have fixed
// sizes, so they must be adjusted by hand if it changes.
constexpr float kAxle = 1.55f;

void Stand(eng::Transform* frame) {
    const eng::Color wood = Rgb(236, 96, 120), trim = Rgb(255, 214, 90);
    Part(PrimitiveType::Box, "Base", wood, frame, {{0, 0.1f, 0.1f}, {1.5f, 0.2f, 0.7f}}, true);
    Part(PrimitiveType::Box, "BaseTrim", trim, frame, {{0, 0.21f, 0.1f}, {1.3f, 0.03f, 0.5f}});
    // The tilt has the sign of the side, so both legs lean inward: the right one stands at about
    // 0.56 from the middle and ends at about 0.2 at the top.
    for (float s : {-1.f, 1.f})
        Part(PrimitiveType::Box, "Leg", wood, frame, {{s * 0.38f, 0.85f, 0.12f}, {0.14f, 1.5f, 0.14f}, {0, 0, s * 14}});
    Part(PrimitiveType::Cylinder, "Axle", trim, frame, {{0, kAxle, 0.1f}, {0.16f, 0.12f, 0.16f}, {90, 0, 0}});
}

// Everything added here turns with the disc. The cylinders are tipped 90 degrees about x so that
// their round faces look along z, the axis the disc turns on.
void Disc(eng::Transform* disc) {
    Part(PrimitiveType::Cylinder, "Rim", Rgb(255, 196, 60), disc, {{0, 0, 0.05f}, {2.08f, 0.035f, 2.08f}, {90, 0, 0}});
    for (int k = 0; k < kWheelSegments; ++k) AddSegment(disc, k);
    constexpr int kBulbs = 16;
    for (int i = 0; i < kBulbs; ++i) {
        // Bulbs stand 22.5 degrees apart. With sine for x and cosine for y, bulb 0 is at the top
        // and bulb 4, at 90 degrees, is at x = 1, just inside the rim's 1.04 radius.
        const float a = 360.f / kBulbs * i * eng::math::kDeg2Rad;
        Part(PrimitiveType::Sphere, "Bulb", i % 2 ? Rgb(255, 255, 235) : Rgb(255, 236, 140), disc,
             {{std::sin(a) * 1.0f, std::cos(a) * 1.0f, -0.02f}, Vector3(0.09f)});
    }
    Part(PrimitiveType::Cylinder, "Hub", Rgb(255, 250, 240), disc, {{0, 0, -0.05f}, {0.3f, 0.05f, 0.3f}, {90, 0, 0}});
    Part(PrimitiveType::Cylinder, "HubCap", Rgb(255, 196, 60), disc, {{0, 0, -0.09f}, {0.16f, 0.02f, 0.16f}, {90, 0, 0}});
}

eng::Transform* Pointer(eng::Transform* frame) {
    // A child of the frame and not of the disc, so it stays at the top while the disc turns; the z
    // offset keeps it in front of the segments.
    eng::GameObject* p = props::Group("Pointer", frame, {{0, kAxle + 1.02f, -0.12f}});
    Part(PrimitiveType::Box, "Tip", Rgb(230, 50, 60), p->transform(), {{0, 0, 0}, {0.22f, 0.22f, 0.08f}, {0, 0, 45}});
    Part(PrimitiveType::Sphere, "Cap", Rgb(255, 250, 240), p->transform(), {{0, 0.1f, -0.02f}, Vector3(0.12f)});
    return p->transform();
}

}  // namespace

WheelModel BuildWheelModel(eng::Transform* parent, Vector3 pos) {
    WheelModel m;
    m.root = props::Group("FortuneWheelRoot", parent, {pos});
    // Leaning back so the disc faces the camera above it rather than the ground in front.
    eng::GameObject* frame = props::Group("Frame", m.root->transform(), {{0, 0, 0}, Vector3(1), {16, 0, 0}});
    Stand(frame->transform());
    eng::GameObject* disc = props::Group("Disc", frame->transform(), {{0, kAxle, -0.02f}});
    Disc(disc->transform());
    m.disc = disc->transform();
    m.pointer = Pointer(frame->transform());
    auto* fx = props::Group("Sparkle", frame->transform(), {{0, kAxle, -0.3f}})->AddComponent<eng::ParticleEffect>();
    // The burst waits for WheelBought or AwardPrize. Both take the first ParticleEffect found
    // under the root, so a second one in this model could be played in its place.
    fx->playOnAwake = false;
    fx->startColor = Rgb(255, 214, 70);
    fx->endColor = {1, 0.9f, 0.4f, 0};
    fx->burstCount = 40;
    fx->speed = 4;
    m.root->AddComponent<ChangeAmountLook>();
    return m;
}

}  // namespace cr::arc
