#pragma once
// The three bands' animator controllers: "Idle" at rest, "Upgrade" when the band is bought (the machine
// pops up), and "Produce", whose markers drive the production cycle and whose length is the cycle's. The
// machines' moving parts the clips key stand where these constants say.
#include <memory>

#include "platform/anim/anim.h"

namespace cr::band_anim {

inline constexpr const char* kCardBand = "AnimatorController/CardBand";
inline constexpr const char* kMonsterBand = "AnimatorController/MonsterBand";
inline constexpr const char* kConnectBand = "AnimatorController/ConnectBand";

// The card band's stamping press over its belt, and its hopper.
inline constexpr float kPressX = 0.1f, kPressUp = 1.05f, kPressDown = 0.7f;
inline constexpr float kHopperX = -1.3f, kHopperY = 1.05f;
// The monster band's scanner over the middle of its belt, and its dome.
inline constexpr float kScannerX = 0.15f, kScannerUp = 1.15f, kScannerDown = 0.78f;
inline constexpr float kDomeX = 0.35f, kDomeY = 0.95f, kDomeZ = 0.85f;
// The connect band's core.
inline constexpr float kCoreY = 1.0f, kCoreZ = 0.55f;

// Seconds into "Produce" of each band's markers; a product lies on the output pile before its cycle ends.
struct Markers {
    float startProduce, createProduceItem, changeMonsterMat, replaceWithRealItem, finishProduce, length;
};
inline constexpr Markers kCardMarkers{0, 0.3f, -1, 3.55f, 3.8f, 3.9f};
inline constexpr Markers kMonsterMarkers{0, 0.3f, 3.0f, 5.2f, 5.4f, 5.5f};
inline constexpr Markers kConnectMarkers{0, 3.0f, -1, 3.3f, 4.4f, 4.5f};

void Register(eng::Context& ctx);

}  // namespace cr::band_anim
