#pragma once
// The context service that advances every enabled animation player once a frame, in the tweens phase (after
// Update and the frame routines, before LateUpdate), on the game clock or the unscaled one.
#include <cstddef>
#include <vector>

namespace eng {

class AnimationPlayer;
class Context;

class AnimationSystem {
public:
    AnimationSystem();
    ~AnimationSystem();
    AnimationSystem(const AnimationSystem&) = delete;
    AnimationSystem& operator=(const AnimationSystem&) = delete;

    void Add(AnimationPlayer* p);
    void Remove(AnimationPlayer* p);
    // One pass over the players (the engine calls it each frame).
    void Update();
    std::size_t playerCount() const { return players_.size() - free_; }

private:
    Context& ctx_;
    int systemId_ = 0;
    std::vector<AnimationPlayer*> players_;
    std::size_t free_ = 0;
    bool updating_ = false;
};

}  // namespace eng
