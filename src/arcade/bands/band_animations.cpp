/*
 * Builds the bands' animator controllers in code, out of tables of joints and timing markers. A
 * controller's three clips start from the same rest pose, taken from JointsOf, and then add their
 * own keys. Produce also carries the named events that BandEvent listens for on the animated
 * model. Register hands the registry one factory per band, so building a controller waits until
 * the registry runs its factory.
 */
#include "arcade/bands/band_animations.h"

#include <functional>
#include <string>
#include <vector>

namespace cr::band_anim {

namespace {

using eng::Vector3;
using Clip = std::shared_ptr<eng::AnimationClip>;

// One moving part of a machine: its path under the animated model and its pose at rest.
struct Joint {
    std::string path;
    Vector3 pos, scale;
};

// The order matters, because Produce picks joints by index: 0 is the body, 1 the part that does
// the work, 2 the part that gulps the piece. The connect band has no third joint, so index 2 must
// stay out of its branch. A name other than "card" or "monster" gets the connect joints. The paths
// and rest positions have to agree with the groups the machine builders make.
const std::vector<Joint>& JointsOf(const std::string& band) {
    static const std::vector<Joint> card = {{"Body", Vector3(0), Vector3(1)},
                                            {"Body/Press", {kPressX, kPressUp, 0}, Vector3(1)},
                                            {"Body/Hopper", {kHopperX, kHopperY, 0.05f}, Vector3(1)}};
    static const std::vector<Joint> monster = {{"Body", Vector3(0), Vector3(1)},
                                               {"Body/Scanner", {kScannerX, kScannerUp, 0}, Vector3(1)},
                                               {"Body/Dome", {kDomeX, kDomeY, kDomeZ}, Vector3(1)}};
    static const std::vector<Joint> connect = {{"Body", Vector3(0), Vector3(1)},
                                               {"Body/Core", {0, kCoreY, kCoreZ}, Vector3(1)}};
    return band == "card" ? card : band == "monster" ? monster : connect;
}

// Every joint at rest at `t`, so that each state poses every moving part.
void Rest(eng::AnimationClip& clip, const std::vector<Joint>& joints, float t) {
    for (const Joint& j : joints) clip.PositionKey(j.path, t, j.pos).ScaleKey(j.path, t, j.scale);
}

// Equal keys at both ends hold the rest pose for the whole loop, so it repeats without a jump.
Clip Idle(const std::vector<Joint>& joints) {
    auto clip = std::make_shared<eng::AnimationClip>("Idle", 2, true);
    Rest(*clip, joints, 0);
    Rest(*clip, joints, 2);
    return clip;
}

// The machine springs up out of its plot.
Clip Upgrade(const std::vector<Joint>& joints) {
    auto clip = std::make_shared<eng::AnimationClip>("Upgrade", 0.7f, false);
    Rest(*clip, joints, 0);
    Rest(*clip, joints, 0.7f);
    // The body starts nearly flat, overshoots to 1.25 of its height at 0.3 s, dips to 0.92 at 0.5
    // s and ends at its rest scale, where Idle takes over.
    clip->ScaleKey("Body", 0, {0.2f, 0.05f, 0.2f})
        .ScaleKey("Body", 0.3f, {1.1f, 1.25f, 1.1f})
        .ScaleKey("Body", 0.5f, {1.05f, 0.92f, 1.05f})
        .ScaleKey("Body", 0.7f, Vector3(1));
    return clip;
}

// Flattens and widens the joint within 0.12 s and has it back at rest scale 0.3 s after `t`. An
// amount of 0.15 gives 1.15 wide and 0.85 high; a negative one stretches instead, so -0.06 gives
// 0.94 and 1.06.
void Squeeze(eng::AnimationClip& clip, const Joint& j, float t, float amount) {
    clip.ScaleKey(j.path, t, j.scale)
        .ScaleKey(j.path, t + 0.12f, j.scale * Vector3(1 + amount, 1 - amount, 1 + amount))
        .ScaleKey(j.path, t + 0.3f, j.scale);
}

Clip Produce(const std::string& band, const Markers& m) {
    const std::vector<Joint>& joints = JointsOf(band);
    auto clip = std::make_shared<eng::AnimationClip>("Produce", m.length, false);
    Rest(*clip, joints, 0);
    Rest(*clip, joints, m.length);
    if (band == "card") {
        // The hopper gulps the piece, the press stamps the card as it passes under it.
        Squeeze(*clip, joints[2], 0, 0.15f);
        const Vector3 up = joints[1].pos, down{kPressX, kPressDown, 0};
        // The key at 1.9 repeats the raised position; without it the press would sink slowly from
        // time 0. It drops in 0.25 s, stays down until 2.3 and is up again at 2.6.
        clip->PositionKey(joints[1].path, 1.9f, up).PositionKey(joints[1].path, 2.15f, down);
        clip->PositionKey(joints[1].path, 2.3f, down).PositionKey(joints[1].path, 2.6f, up);
    } else if (band == "monster") {
        // The dome gulps the piece; the scanner comes down over the card while it waits under it.
        Squeeze(*clip, joints[2], 0, 0.1f);
        const Vector3 up = joints[1].pos, down{kScannerX, kScannerDown, 0};
        // The scanner is down from 2.95 to 3.95, so the monster band's ChangeMonsterMat marker at
        // 3.0 falls just after it arrives.
        clip->PositionKey(joints[1].path, 2.7f, up).PositionKey(joints[1].path, 2.95f, down);
        clip->PositionKey(joints[1].path, 3.95f, down).PositionKey(joints[1].path, 4.2f, up);
        // Pulses 0.4 s apart leave 0.1 s of rest between them, since each lasts 0.3 s.
        for (float t : {3.0f, 3.4f, 3.8f}) Squeeze(*clip, joints[2], t, -0.06f);
    } else {
        // The core swells as the pair flies in and flashes as the new card comes out.
        const Joint& core = joints[1];
        clip->ScaleKey(core.path, 0.2f, Vector3(1)).ScaleKey(core.path, 2.8f, Vector3(1.25f));
        // The peak at 3.0 coincides with the connect band's createProduceItem marker; moving one
        // means moving the other.
        clip->ScaleKey(core.path, 3.0f, Vector3(1.5f)).ScaleKey(core.path, 3.4f, Vector3(1));
    }
    const std::pair<float, const char*> marks[] = {{m.startProduce, "StartProduce"},
                                                   {m.createProduceItem, "CreateProduceItem"},
                                                   {m.changeMonsterMat, "ChangeMonsterMat"},
                                                   {m.replaceWithRealItem, "ReplaceWithRealItem"},
                                                   {m.finishProduce, "FinishProduce"}};
    // A negative time means that the band has no such marker, as with changeMonsterMat at -1 for
    // card and connect. Zero is a valid time, used by startProduce.
    for (auto [t, name] : marks)
        if (t >= 0) clip->AddEvent(t, name);
    return clip;
}

std::shared_ptr<eng::AnimatorController> Controller(const std::string& band, const Markers& m) {
    const std::vector<Joint>& joints = JointsOf(band);
    auto c = std::make_shared<eng::AnimatorController>(band + "Band");
    c->AddState("Idle", Idle(joints));
    // Produce and Upgrade both fall back to Idle by themselves. No transition here leads into
    // them, so they have to be started from outside the controller.
    c->AddState("Produce", Produce(band, m)).AddTransition("Idle").ExitTime(1).Duration(0.1f);
    c->AddState("Upgrade", Upgrade(joints)).AddTransition("Idle").ExitTime(1).Duration(0.05f);
    return c;
}

}  // namespace

void Register(eng::Context& ctx) {
    auto& registry = ctx.Service<eng::AnimatorControllerRegistry>();
    registry.Register(kCardBand, [] { return Controller("card", kCardMarkers); });
    registry.Register(kMonsterBand, [] { return Controller("monster", kMonsterMarkers); });
    registry.Register(kConnectBand, [] { return Controller("connect", kConnectMarkers); });
}

}  // namespace cr::band_anim
