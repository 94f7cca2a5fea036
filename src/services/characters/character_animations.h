#pragma once
// The clips of the shared character rig and the two controllers made of them (a context service):
// - the runner's controller: states "Run Blend" (float "RunBlend": a light jog at 0, a full run at 1),
//   "ObstacleHit" (back to the run by itself), "Blend Tree" (float "Blend": 0 to 2 cheers, 3 looking
//   back), "Thinker_IdleAnim" (the default), "HitAndFall" (stays down) and "GetUp" (back to the idle);
// - "AnimatorController/Player", the arcade avatar's: "Idle" and "Running" (float "MoveSpeed": a walk
//   near 0, a run at 1, the scooter ride at 2).
#include <memory>
#include <string_view>
#include <vector>

#include "platform/anim/anim.h"

namespace cr {

class CharacterAnimations {
public:
    CharacterAnimations();
    // A clip of the rig by name ("Run", "Jog", "Idle", "ObstacleHit", "HitAndFall", "GetUp", "CheerJump",
    // "CheerPump", "CheerDance", "LookBack", "Walk", "Ride", "Stand", "Slap"); null when unknown.
    eng::ClipPtr Clip(std::string_view name) const;
    const std::shared_ptr<eng::AnimatorController>& runner() const { return runner_; }
    const std::shared_ptr<eng::AnimatorController>& player() const { return player_; }

private:
    std::vector<eng::ClipPtr> clips_;
    std::shared_ptr<eng::AnimatorController> runner_, player_;
};

// Clips of the rig, in character_clips_*.cpp.
namespace clips {
eng::ClipPtr Run();
eng::ClipPtr Jog();
eng::ClipPtr Walk();
eng::ClipPtr Ride();
eng::ClipPtr Idle();
eng::ClipPtr Stand();
eng::ClipPtr ObstacleHit();
eng::ClipPtr HitAndFall();
eng::ClipPtr GetUp();
eng::ClipPtr CheerJump();
eng::ClipPtr CheerPump();
eng::ClipPtr CheerDance();
eng::ClipPtr LookBack();
eng::ClipPtr Slap();
}  // namespace clips

}  // namespace cr
