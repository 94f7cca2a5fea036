#pragma once
// Keys whole-rig poses into a clip: every key writes every joint, so a clip fully defines the pose it shows.
#include <memory>
#include <string>

#include "platform/anim/animation_clip.h"
#include "services/characters/character_rig.h"

namespace cr {

class CharacterClipBuilder {
public:
    CharacterClipBuilder(std::string name, float seconds, bool loop);
    // A key at `at` (0 to 1 of the clip).
    CharacterClipBuilder& Key(float at, const rig::Pose& pose);
    CharacterClipBuilder& Event(float at, std::string function);
    std::shared_ptr<eng::AnimationClip> Build() { return clip_; }

private:
    std::shared_ptr<eng::AnimationClip> clip_;
};

}  // namespace cr
