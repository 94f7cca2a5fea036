/*
 * Turns whole-body poses into keys of one animation clip, and mirrors poses so that one side's
 * step can serve for the other. Keys and events are placed as fractions of the length given to the
 * constructor, and go straight into the clip that `Build` hands out.
 */
#include "services/characters/character_clip_builder.h"

namespace cr {

namespace rig {
// Reflects left to right: pitch (x) stays, y and z change sign, and the limbs trade sides. An
// `armR` of {-20, 0, 125} becomes an `armL` of {-20, 0, -125}.
Pose Pose::Mirrored() const {
    auto flip = [](eng::Vector3 e) { return eng::Vector3(e.x, -e.y, -e.z); };
    Pose m = *this;
    m.hipsOffset.x = -hipsOffset.x;
    m.hips = flip(hips), m.spine = flip(spine), m.head = flip(head);
    m.armL = flip(armR), m.armR = flip(armL), m.foreArmL = flip(foreArmR), m.foreArmR = flip(foreArmL);
    m.legL = flip(legR), m.legR = flip(legL), m.shinL = flip(shinR), m.shinR = flip(shinL);
    return m;
}
}  // namespace rig

CharacterClipBuilder::CharacterClipBuilder(std::string name, float seconds, bool loop)
    : clip_(std::make_shared<eng::AnimationClip>(std::move(name), seconds, loop)) {}

CharacterClipBuilder& CharacterClipBuilder::Key(float at, const rig::Pose& p) {
    const float t = at * clip_->length;
    // Only the hips are moved, as an offset from their rest place; the other joints just turn.
    clip_->PositionKey(rig::kHips, t, rig::kHipsAt + p.hipsOffset);
    const std::pair<const char*, eng::Vector3> joints[] = {
        {rig::kHips, p.hips},         {rig::kSpine, p.spine},       {rig::kHead, p.head},
        {rig::kArmL, p.armL},         {rig::kForeArmL, p.foreArmL}, {rig::kArmR, p.armR},
        {rig::kForeArmR, p.foreArmR}, {rig::kLegL, p.legL},         {rig::kShinL, p.shinL},
        {rig::kLegR, p.legR},         {rig::kShinR, p.shinR}};
    for (auto& [path, euler] : joints) clip_->EulerKey(path, t, euler);
    return *this;
}

CharacterClipBuilder& CharacterClipBuilder::Event(float at, std::string function) {
    clip_->AddEvent(at * clip_->length, std::move(function));
    return *this;
}

}  // namespace cr
