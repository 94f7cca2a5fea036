#pragma once
// The joints a player animates: joint paths resolved once to transforms below the animated object, their
// rest pose, clips bound to them (each track to its joint's slot), and poses sampled, blended and written
// back. Every buffer is sized at binding, so a frame allocates nothing.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/anim/animation_clip.h"
#include "platform/core/object.h"

namespace eng {

class Transform;

struct Pose {
    std::vector<Vector3> position, scale;
    std::vector<Quaternion> rotation;
    void Resize(size_t n);
};

// A clip with the rig slot of each of its tracks (-1: the joint is not on this object).
struct BoundClip {
    ClipPtr clip;
    std::vector<int32_t> slots;
};

class PoseRig {
public:
    // The joint paths ("" is the animated object itself); clips bind to them before the joints are found.
    void SetPaths(std::vector<std::string> paths);
    // Finds the joints below `root` and records their current local values as the rest pose. Paths that
    // name nothing stay unbound, and are listed in `missing` when given.
    void Resolve(Transform* root, std::vector<std::string>* missing = nullptr);
    // Writes the rest pose back into the joints (before a rebind, so the next rest pose is the true one).
    void Restore();
    // Binds a clip's tracks to slots and marks the channels it animates as written by this rig.
    BoundClip BindClip(const ClipPtr& clip);

    size_t size() const { return paths_.size(); }
    const std::vector<std::string>& paths() const { return paths_; }
    const Pose& rest() const { return rest_; }
    void PrepareScratch(Pose& pose) const { pose.Resize(size()); }

    // `out` := the rest pose with the clip at `seconds` over it (clamped, or wrapped when it loops).
    void Sample(const BoundClip& clip, double seconds, Pose& out) const;
    // out := a blended towards b by t (out may be a or b).
    static void Blend(const Pose& a, const Pose& b, float t, Pose& out);
    // Writes the animated channels of `pose` into the joints; `skipRoot` leaves the root's own transform.
    void Apply(const Pose& pose, bool skipRoot) const;

private:
    enum Channel : uint8_t { kPosition = 1, kRotation = 2, kScale = 4 };
    std::vector<std::string> paths_;
    std::vector<Ref<Transform>> joints_;
    std::vector<uint8_t> written_;
    Pose rest_;
};

// Clip-local seconds for an unwrapped time: wrapped into the clip when it loops, else clamped to it.
double ClipSeconds(const AnimationClip& clip, double seconds);

}  // namespace eng
