#pragma once
// The pieces the three band machines are built from: trays with their zones, the pulsing markers on the
// ground, floating icons, belts with running stripes, gears and lamps.
#include <string>

#include "arcade/arcade_yard.h"
#include "arcade/bands/band_look.h"
#include "platform/render/text_mesh.h"
#include "services/props/prop_kit.h"
#include "shell/widgets/collider_event.h"

namespace cr::band {

using arc::Solid;
using arc::Zone;
using eng::Vector3;

// Height of a plot's top face, where trays and zones stand.
inline constexpr float kPlotTop = 0.165f;

// A low tray on the plot at `at` with its zone around it; answers the zone's object.
eng::GameObject* Tray(const std::string& name, eng::Transform* parent, Vector3 at, eng::Color color,
                      float size = 0.95f);
// A flat ring on the ground that pulses; `baseScale` times `spriteSize` is its size at rest.
eng::Transform* Marker(eng::Transform* parent, Vector3 at, eng::Color color, float spriteSize,
                       float baseScale);
// A picture floating and bobbing over a tray, facing the camera.
void FloatIcon(eng::Transform* parent, const std::string& sprite, Vector3 at);
// An arch of two posts and a bar over a belt, centred at `x`, for a press or a scanner to hang from.
void Arch(eng::Transform* parent, float x);
// A belt along the local x of `belt`, `length` long: its running stripes join the look.
void Belt(BandLook* look, eng::Transform* belt, float length, float width);
// A gear turning about the local x of its group.
void Gear(BandLook* look, eng::Transform* parent, Vector3 at, float radius, eng::Color color, float speed);
// A glowing lamp on its base that the look lights while the band works.
void Lamp(BandLook* look, eng::Transform* parent, Vector3 at, float size, eng::Color off, eng::Color on);
// Makes a part unlit and lets the look light it from `off` to `on` while the band works.
void Glow(BandLook* look, eng::GameObject* part, eng::Color off, eng::Color on);
// Sparks at the machine's heart while it works.
void Sparks(BandLook* look, eng::Transform* parent, Vector3 at, eng::Color color);

}  // namespace cr::band
