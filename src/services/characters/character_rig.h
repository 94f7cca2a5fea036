#pragma once
// The one rig every character shares, so every clip fits every model: joint names and paths, where the
// joints sit at rest, and a pose of the whole rig from which clips are keyed.
#include "platform/core/math.h"

namespace cr::rig {

// Joint paths below the character's root (feet on y = 0, facing +Z, its right hand towards +X).
inline constexpr const char* kHips = "Hips";
inline constexpr const char* kSpine = "Hips/Spine";
inline constexpr const char* kHead = "Hips/Spine/Head";
inline constexpr const char* kArmL = "Hips/Spine/ArmL";
inline constexpr const char* kForeArmL = "Hips/Spine/ArmL/ForeArmL";
inline constexpr const char* kArmR = "Hips/Spine/ArmR";
inline constexpr const char* kForeArmR = "Hips/Spine/ArmR/ForeArmR";
inline constexpr const char* kLegL = "Hips/LegL";
inline constexpr const char* kShinL = "Hips/LegL/ShinL";
inline constexpr const char* kLegR = "Hips/LegR";
inline constexpr const char* kShinR = "Hips/LegR/ShinR";

// Rest positions of the joints in their parent.
inline constexpr eng::Vector3 kHipsAt{0, 0.5f, 0};
inline constexpr eng::Vector3 kSpineAt{0, 0.06f, 0};
inline constexpr eng::Vector3 kHeadAt{0, 0.5f, 0};
inline constexpr eng::Vector3 kArmAt{0.27f, 0.4f, 0};  // right; the left one mirrors x
inline constexpr eng::Vector3 kForeArmAt{0, -0.17f, 0};
inline constexpr eng::Vector3 kLegAt{0.12f, -0.04f, 0};
inline constexpr eng::Vector3 kShinAt{0, -0.2f, 0};

// Local rotations (Euler degrees) of every joint and the hips' offset from rest. Positive x swings a limb
// backwards and leans the spine or head forwards; positive z on the right arm lifts it sideways.
struct Pose {
    eng::Vector3 hipsOffset{0, 0, 0};
    eng::Vector3 hips{0, 0, 0}, spine{0, 0, 0}, head{0, 0, 0};
    eng::Vector3 armL{0, 0, -8}, foreArmL{-10, 0, 0}, armR{0, 0, 8}, foreArmR{-10, 0, 0};
    eng::Vector3 legL{0, 0, 0}, shinL{0, 0, 0}, legR{0, 0, 0}, shinR{0, 0, 0};

    // The same pose with left and right swapped (the second half of a stride).
    Pose Mirrored() const;
};

}  // namespace cr::rig
