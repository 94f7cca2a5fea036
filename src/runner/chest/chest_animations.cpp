/*
 * Builds the chest's clips from whole poses and joins them into one controller. Key writes a pose
 * into every animated channel at one time, Squash makes crouch and stretch poses, and OpenFrom
 * adds the shared lid opening to the two long clips. Those clips report when their opening starts,
 * and BuildController uses that to enter them just past that point after the rattle.
 */
#include "runner/chest/chest_animations.h"

namespace cr::chest_anim {

namespace {

using eng::Vector3;
using ClipPtr = std::shared_ptr<eng::AnimationClip>;

struct Pose {
    Vector3 pos{0};
    float spin = 0, tilt = 0;  // degrees about y and z
    Vector3 scale{1};
    float lid = 0;  // degrees about x; negative opens
};

constexpr float kOpenLid = -105;
const Pose kRest{};
const Pose kOpen{{0, 0, 0}, 0, 0, Vector3(1), kOpenLid};

// Keys all channels even where a pose leaves them at rest, so a value held between two keys does
// not drift towards a later one.
void Key(eng::AnimationClip& clip, float t, const Pose& p) {
    clip.PositionKey(kBox, t, p.pos).EulerKey(kBox, t, {0, p.spin, p.tilt}).ScaleKey(kBox, t, p.scale);
    for (const char* lid : kLidPaths) clip.EulerKey(lid, t, {p.lid, 0, 0});
}

// Positive s crouches, negative stretches: 0.1 gives a scale of 1.1, 0.88, 1.1 and -0.05 gives
// 0.95, 1.06, 0.95.
Pose Squash(float s, float lid = 0) {
    return {{0, 0, 0}, 0, 0, {1 + s, 1 - s * 1.2f, 1 + s}, lid};
}

// The lid flies open from a crouch, overshoots and settles; the reward comes out at its widest.
float OpenFrom(eng::AnimationClip& clip, float t) {
    // Uses 0.9 seconds from t, so the clip must reach beyond that and hold no other keys there.
    // The lid goes to -117, back to -99 and rests at -105.
    Key(clip, t, kRest);
    Key(clip, t + 0.15f, Squash(0.1f));
    Key(clip, t + 0.45f, Squash(-0.05f, kOpenLid - 12));
    Key(clip, t + 0.7f, Squash(0, kOpenLid + 6));
    Key(clip, t + 0.9f, kOpen);
    return t + 0.35f;
}

ClipPtr ChestAnim(float& openAt) {
    auto clip = std::make_shared<eng::AnimationClip>("ChestAnim", 3.2f, false);
    Key(*clip, 0, {{0, 4.5f, 0}, 0, 0, Vector3(0.7f), 0});
    Key(*clip, 0.45f, kRest);
    Key(*clip, 0.55f, Squash(0.16f));
    Key(*clip, 0.75f, Squash(-0.06f));
    Key(*clip, 0.9f, kRest);
    Key(*clip, 1.05f, {{0, 0, 0}, 0, 3, Vector3(1), 0});
    Key(*clip, 1.2f, kRest);
    openAt = 1.3f;
    clip->AddEvent(0, "ChestReset").AddEvent(1.22f, "StopBox").AddEvent(OpenFrom(*clip, openAt), "ShowGifts");
    Key(*clip, 3.2f, kOpen);
    return clip;
}

// The keys turn: the chest rattles on the spot.
ClipPtr OpenChest() {
    auto clip = std::make_shared<eng::AnimationClip>("OpenChest", 0.55f, false);
    Key(*clip, 0, kRest);
    Key(*clip, 0.1f, {{0, 0.05f, 0}, 0, -6, {1.04f, 0.96f, 1.04f}, 0});
    Key(*clip, 0.22f, {{0, 0.08f, 0}, 0, 6, {1.04f, 0.96f, 1.04f}, -4});
    Key(*clip, 0.34f, {{0, 0.04f, 0}, 0, -4, Vector3(1), 0});
    Key(*clip, 0.46f, {{0, 0, 0}, 0, 2, Vector3(1), -3});
    Key(*clip, 0.55f, kRest);
    return clip;
}

ClipPtr ChestTrans() {
    auto clip = std::make_shared<eng::AnimationClip>("ChestTrans", 1.0f, false);
    Key(*clip, 0, kOpen);
    Key(*clip, 0.4f, Squash(0, 0));
    Key(*clip, 0.5f, Squash(0.08f));
    Key(*clip, 0.7f, kRest);
    Key(*clip, 1.0f, kRest);
    return clip;
}

// The chest leaps, spins and lands as the richer one.
ClipPtr ChestUpgradeAnim(float& openAt) {
    auto clip = std::make_shared<eng::AnimationClip>("ChestUpgradeAnim", 3.6f, false);
    Key(*clip, 0, kRest);
    Key(*clip, 0.25f, Squash(0.12f));
    const float spins[] = {0, 120, 240, 360, 480, 600, 720};
    // Height rises from 0.3 to 0.96 at i = 3 and falls back, in steps of 0.1 seconds from 0.35.
    // The top is at 0.65, the time of SwapChest.
    for (int i = 0; i < 7; ++i)
        Key(*clip, 0.35f + i * 0.1f,
            {{0, 0.3f + 0.22f * (i < 4 ? i : 6 - i), 0}, spins[i], 0, Vector3(1), 0});
    Key(*clip, 1.05f, {{0, 0.4f, 0}, 720, 0, Vector3(1.15f), 0});
    Key(*clip, 1.35f, {{0, 0, 0}, 720, 0, {1.16f, 0.8f, 1.16f}, 0});
    Key(*clip, 1.6f, {{0, 0, 0}, 720, 0, Vector3(1), 0});
    // 720 and 0 degrees look the same; this key drops the spin to 0 within 0.02 seconds instead of
    // over the 0.4 up to the opening.
    Key(*clip, 1.62f, kRest);
    openAt = 2.0f;
    clip->AddEvent(0.65f, "SwapChest")
        .AddEvent(1.85f, "StopBox")
        .AddEvent(OpenFrom(*clip, openAt), "ShowGifts");
    Key(*clip, 3.6f, kOpen);
    return clip;
}

ClipPtr OpenIdle(const char* name, float bob) {
    auto clip = std::make_shared<eng::AnimationClip>(name, 2.0f, true);
    // First and last keys are equal, so the loop has no jump.
    Key(*clip, 0, kOpen);
    Key(*clip, 1.0f, {{0, bob, 0}, 0, 0, Vector3(1), kOpenLid + 6});
    Key(*clip, 2.0f, kOpen);
    return clip;
}

}  // namespace

std::shared_ptr<eng::AnimatorController> BuildController() {
    auto c = std::make_shared<eng::AnimatorController>("Chest");
    c->AddBool(kUpgraded);
    float openAt = 0, upgradeOpenAt = 0;
    // Built before the transitions, because these calls fill in the opening times used for the
    // offsets.
    auto chestAnim = ChestAnim(openAt);
    auto upgrade = ChestUpgradeAnim(upgradeOpenAt);
    c->AddState("ChestAnim", chestAnim);
    auto& open = c->AddState("OpenChest", OpenChest());
    // After the rattle the lid opens within the chest's own state, where the reward marker is.
    open.AddTransition("ChestAnim")
        .When(kUpgraded, eng::AnimatorConditionMode::IfNot)
        .ExitTime(1)
        .Duration(0.05f)
        .Offset((openAt + 0.01f) / chestAnim->length);
    // The offset is a fraction of the clip: 2.01 / 3.6 is about 0.56, past SwapChest and StopBox
    // at 1.85 but before ShowGifts at 2.35.
    open.AddTransition("ChestUpgradeAnim")
        .When(kUpgraded, eng::AnimatorConditionMode::If)
        .ExitTime(1)
        .Duration(0.05f)
        .Offset((upgradeOpenAt + 0.01f) / upgrade->length);
    c->AddState("ChestTrans", ChestTrans());
    c->AddState("ChestUpgradeAnim", upgrade);
    c->AddState("ChestRewardedAnim", OpenIdle("ChestRewardedAnim", 0.04f));
    c->AddState("ChestUpgradeRewardedAnim", OpenIdle("ChestUpgradeRewardedAnim", 0.08f));
    return c;
}

void Register(eng::Context& ctx) {
    ctx.Service<eng::AnimatorControllerRegistry>().Register(kControllerPath,
                                                            [] { return BuildController(); });
}

}  // namespace cr::chest_anim
