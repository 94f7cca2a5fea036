/*
 * Runs rotation, move, scale, jump, shake, punch and path tweens on real transforms and compares
 * the result with values worked out by hand. A Context has to be alive before MakeObject is
 * called, since objects are created without naming one; tweens are then started and the clock is
 * stepped by whole frames. Durations and sample times are whole numbers of binary-fraction frames,
 * so a tween finishes exactly on a frame and end values can be compared with EXPECT_EQ. Values in
 * mid-flight mostly get a tolerance, and rotations always go through SameRotation.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/core.h"
#include "platform/tween/tween.h"
#include "tween_test_util.h"

using namespace eng;
using eng::test::kDt;
using eng::test::Step;

namespace {

// Same rotation (either sign of the quaternion).
::testing::AssertionResult SameRotation(const Quaternion& a, const Quaternion& b) {
    // The dot product of two unit quaternions is the cosine of half the angle between them. q and
    // -q give opposite signs for one rotation, hence the absolute value.
    float d = std::abs(glm::dot(glm::normalize(a), glm::normalize(b)));
    // Lets through a difference of about half a degree: 2 * acos(1 - 1e-5) is roughly 0.009 rad. A
    // NaN fails the comparison and is reported as a mismatch.
    if (d > 1 - 1e-5f) return ::testing::AssertionSuccess();
    Vector3 ea = math::EulerAngles(a), eb = math::EulerAngles(b);
    return ::testing::AssertionFailure() << "(" << ea.x << "," << ea.y << "," << ea.z << ") vs (" << eb.x
                                         << "," << eb.y << "," << eb.z << ")";
}

Transform* MakeObject(const char* name, Vector3 position = Vector3(0)) {
    auto* t = GameObject::Create(name)->transform();
    t->SetLocalPosition(position);
    return t;
}

}  // namespace

TEST(Rotate, ModesTakeTheirOwnWay) {
    // The tween lasts 1 s with a linear ease, so `at` is both the time in seconds and the fraction
    // of the turn done.
    struct Case {
        const char* name;
        Vector3 start, arg;
        RotateMode mode;
        float at;
        Quaternion expected;
    };
    // Fast from 350 to 10 is a 20 degree turn, so halfway is 0; its 720 is the same as 0 and
    // nothing turns. FastBeyond360 keeps the full 720: 0.125 of it is 90, 0.375 is 270. In the add
    // modes the order of the product tells them apart: a world turn is multiplied on the left of
    // the start rotation, a local one on the right.
    const Case cases[] = {
        {"fast takes the short way over 0",
         {0, 350, 0},
         {0, 10, 0},
         RotateMode::Fast,
         0.5f,
         math::Euler({0, 0, 0})},
        {"fast ends on the target", {0, 350, 0}, {0, 10, 0}, RotateMode::Fast, 1, math::Euler({0, 10, 0})},
        {"fast wraps turns away", {0, 0, 0}, {0, 720, 0}, RotateMode::Fast, 0.5f, math::Euler({0, 0, 0})},
        {"beyond 360 spins twice",
         {0, 0, 0},
         {0, 720, 0},
         RotateMode::FastBeyond360,
         0.125f,
         math::Euler({0, 90, 0})},
        {"beyond 360 spins twice",
         {0, 0, 0},
         {0, 720, 0},
         RotateMode::FastBeyond360,
         0.375f,
         math::Euler({0, 270, 0})},
        {"local add goes the long way",
         {0, 0, 0},
         {0, 270, 0},
         RotateMode::LocalAxisAdd,
         0.5f,
         math::Euler({0, 135, 0})},
        {"world add turns about world axes",
         {0, 0, 90},
         {90, 0, 0},
         RotateMode::WorldAxisAdd,
         1,
         math::Euler({90, 0, 0}) * math::Euler({0, 0, 90})},
        {"local add turns about own axes",
         {0, 0, 90},
         {90, 0, 0},
         RotateMode::LocalAxisAdd,
         1,
         math::Euler({0, 0, 90}) * math::Euler({90, 0, 0})},
    };
    for (const Case& c : cases) {
        Context ctx;
        Transform* t = MakeObject("r");
        t->SetLocalEulerAngles(c.start);
        Tweens::DORotate(t, c.arg, 1, c.mode).SetEase(Ease::Linear);
        Step(ctx, c.at);
        EXPECT_TRUE(SameRotation(t->rotation(), c.expected)) << c.name << " at " << c.at;
    }
}

TEST(Rotate, LocalAndQuaternionRotationsUnderAParent) {
    Context ctx;
    Transform* parent = MakeObject("parent");
    parent->SetLocalEulerAngles({0, 90, 0});
    auto* child = GameObject::Create("child", parent)->transform();
    Tweens::DOLocalRotate(child, {0, 0, 60}, 1).SetEase(Ease::Linear);
    Transform* free = MakeObject("free");
    Tweens::DORotateQuaternion(free, math::Euler({0, 90, 0}), 1).SetEase(Ease::Linear);
    Step(ctx, 0.5f);
    // Half of 60 degrees, read in local space, so the parent's 90 degrees must not show here.
    EXPECT_TRUE(SameRotation(child->localRotation(), math::Euler({0, 0, 30})));
    EXPECT_TRUE(SameRotation(free->rotation(), math::Euler({0, 45, 0})));
    Step(ctx, 0.5f);
    // World rotation is the parent's times the child's own; swapping the factors would give
    // another rotation.
    EXPECT_TRUE(SameRotation(child->rotation(), math::Euler({0, 90, 0}) * math::Euler({0, 0, 60})));
}

TEST(Move, AxesLocalSpaceAndScale) {
    Context ctx;
    // The parent's offset of 10 separates the two spaces: local 1 ends at world 11, world 1 ends
    // at local -9.
    Transform* parent = MakeObject("parent", {10, 0, 0});
    auto* local = GameObject::Create("local", parent)->transform();
    auto* world = GameObject::Create("world", parent)->transform();
    Transform* axis = MakeObject("axis");
    Tweens::DOLocalMove(local, {1, 0, 0}, 1);
    Tweens::DOMove(world, {1, 0, 0}, 1);
    Tweens::DOMoveX(axis, 4, 1);
    Tweens::DOScale(axis, 3, 1);
    Tweens::DOScaleY(local, 5, 1);
    Step(ctx, 0.5f);
    axis->SetPosition({axis->position().x, 7, 0});  // another mover on Y: the X tween leaves it alone
    Step(ctx, 0.5f);
    EXPECT_EQ(local->position(), Vector3(11, 0, 0));
    EXPECT_EQ(world->localPosition(), Vector3(-9, 0, 0));
    EXPECT_EQ(axis->position(), Vector3(4, 7, 0));
    EXPECT_EQ(axis->localScale(), Vector3(3));
    // Only Y was tweened, so X and Z must keep their scale of 1.
    EXPECT_EQ(local->localScale(), Vector3(1, 5, 1));
}

// A shortcut reads its transform as a value tween reads its getter: relative from where it starts,
// From at once.
TEST(Move, RelativeAndFromReadTheTransform) {
    Context ctx;
    Transform* a = MakeObject("a", {1, 2, 3});
    Transform* b = MakeObject("b");
    b->SetLocalScale(Vector3(2));
    // The start is read at the first update, not here: 2 + 4 = 6 below, where reading it now would
    // give 1 + 4 = 5.
    Tweens::DOMoveX(a, 4, 1).SetRelative();
    // From swaps the ends: the scale jumps to 4 without waiting for a frame, then runs back to the
    // 2 it had.
    Tweens::DOScale(b, 4, 1).From();
    EXPECT_EQ(b->localScale(), Vector3(4));
    a->SetPosition({2, 2, 3});  // before the first update: the move starts from here
    Step(ctx, 1);
    EXPECT_EQ(a->position(), Vector3(6, 2, 3));
    EXPECT_EQ(b->localScale(), Vector3(2));
}

TEST(Jump, ArcsOnTopOfAStraightMove) {
    Context ctx;
    Transform* t = MakeObject("jumper");
    Tweens::DOJump(t, {8, 4, 0}, 2, 2, 1).SetEase(Ease::Linear);
    // `at` counts from the start of the jump; the loop below steps only the difference to the
    // previous sample.
    struct Sample {
        float at;
        Vector3 expected;
    };
    // y = 4 * OutQuad(progress) for the climb to the end height + 2 * the current arc's height.
    const Sample samples[] = {
        {0.125f, {1, 4 * 0.234375f + 2 * 0.75f, 0}},  // rising through the first jump
        {0.25f, {2, 4 * 0.4375f + 2, 0}},             // top of the first jump
        {0.5f, {4, 3, 0}},                            // landed between the jumps
        {0.75f, {6, 4 * 0.9375f + 2, 0}},             // top of the second
        {1, {8, 4, 0}},
    };
    // Time already stepped. Samples must stay in ascending order, or the step would be negative
    // and run no frames.
    float at = 0;
    for (const Sample& s : samples) {
        Step(ctx, s.at - at);
        at = s.at;
        Vector3 p = t->position();
        EXPECT_NEAR(p.x, s.expected.x, 1e-4f) << s.at;
        EXPECT_NEAR(p.y, s.expected.y, 1e-4f) << s.at;
        EXPECT_EQ(p.z, 0) << s.at;
    }
    EXPECT_EQ(t->position(), Vector3(8, 4, 0));
}

namespace {

// Returns the offset from the start position after each of 256 frames. Having its own Context
// makes a trace depend on nothing but the arguments.
std::vector<Vector3> ShakeTrace(uint64_t seed, float randomness, int vibrato = 10, bool fadeOut = true) {
    Context ctx;
    ctx.SeedRandom(seed);
    Transform* t = MakeObject("shaky", {1, 2, 3});
    Tweens::DOShakePosition(t, 1, 0.5f, vibrato, randomness, fadeOut);
    std::vector<Vector3> trace;
    for (int i = 0; i < 256; ++i) {
        // 256 frames of 1/256 s add up to exactly the 1 s duration, so the last entry is the
        // finished shake.
        ctx.engine().Tick(1.f / 256);
        trace.push_back(t->localPosition() - Vector3(1, 2, 3));
    }
    // A shake is cosmetic: the game's own stream is where the seed left it.
    EXPECT_EQ(ctx.random().NextBits(), Random(seed).NextBits());
    return trace;
}

// Counts the places where one frame's movement points against the previous one, a turn of more
// than 90 degrees. A frame without movement gives 0 and is not counted.
int Reversals(const std::vector<Vector3>& trace) {
    int n = 0;
    for (size_t i = 2; i < trace.size(); ++i)
        if (glm::dot(trace[i] - trace[i - 1], trace[i - 1] - trace[i - 2]) < 0) ++n;
    return n;
}

}  // namespace

TEST(Shake, SeededBoundedFadingAndBackOnTheStart) {
    auto a = ShakeTrace(7, 90), b = ShakeTrace(7, 90), c = ShakeTrace(8, 90);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    EXPECT_EQ(a.back(), Vector3(0));  // exactly the start value
    float early = 0, late = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        float m = glm::length(a[i]);
        EXPECT_LE(m, 0.5f + 1e-5f);
        // The first and last 64 frames are the first and last quarter of the shake; comparing
        // their peaks shows the fade.
        if (i < 64) early = std::max(early, m);
        if (i >= 192) late = std::max(late, m);
    }
    EXPECT_GT(early, 0.4f);
    EXPECT_LT(late, early * 0.5f);

    // No randomness: straight back and forth, one reversal per change of direction.
    for (int vibrato : {10, 20}) {
        // With fading off, 10 swings in the second have 9 turning points between them, and 20 have
        // 19.
        auto line = ShakeTrace(3, 0, vibrato, false);
        EXPECT_EQ(Reversals(line), vibrato - 1) << vibrato;
        Vector3 dir = glm::normalize(line[10]);
        // The cross product with a unit vector is the distance from the line through the start, so
        // every sample must lie on one line.
        for (const Vector3& p : line) EXPECT_LT(glm::length(glm::cross(p, dir)), 1e-4f);
    }
}

TEST(Shake, ScaleAndRotationEndOnTheirStartAndVectorStrengthLimitsAxes) {
    Context ctx;
    Transform* s = MakeObject("s");
    s->SetLocalScale({2, 2, 2});
    Transform* r = MakeObject("r");
    r->SetLocalEulerAngles({10, 20, 30});
    Quaternion r0 = r->localRotation();
    // Shakes are local: under a moved parent the local position starts and ends at 0.
    auto* p = GameObject::Create("p", MakeObject("parent", {10, 0, 0}))->transform();
    Tweens::DOShakeScale(s, 0.5f, 1.f);
    Tweens::DOShakeRotation(r, 0.5f, 45.f);
    Tweens::DOShakePosition(p, 0.5f, Vector3(2, 0, 0));  // along X only
    // Without this the zero checks on Y and Z would also pass for a shake that never moved.
    bool moved = false;
    // 32 frames of 1/64 s are the whole 0.5 s, so the checks after the loop see finished shakes.
    for (int i = 0; i < 32; ++i) {
        ctx.engine().Tick(1.f / 64);
        EXPECT_EQ(p->localPosition().y, 0);
        EXPECT_EQ(p->localPosition().z, 0);
        moved = moved || std::abs(p->localPosition().x) > 0.5f;
    }
    EXPECT_TRUE(moved);
    EXPECT_EQ(s->localScale(), Vector3(2));
    EXPECT_TRUE(SameRotation(r->localRotation(), r0));
    EXPECT_EQ(p->localPosition(), Vector3(0));
}

TEST(Punch, OscillatesAroundTheStartAndEndsOnIt) {
    for (float elasticity : {1.f, 0.f}) {
        Context ctx;
        Transform* t = MakeObject("p", {5, 0, 0});
        Tweens::DOPunchPosition(t, {2, 0, 0}, 1, 10, elasticity);
        // Both begin at 0, the start position, so `lo` stays 0 unless the punch swings past it.
        float lo = 0, hi = 0;
        for (int i = 0; i < 256; ++i) {
            ctx.engine().Tick(1.f / 256);
            Vector3 off = t->localPosition() - Vector3(5, 0, 0);
            EXPECT_EQ(off.y, 0);
            lo = std::min(lo, off.x);
            hi = std::max(hi, off.x);
        }
        EXPECT_NEAR(hi, 2, 0.1f) << elasticity;
        if (elasticity > 0)
            EXPECT_LT(lo, -1) << "swings back past the start";
        else
            EXPECT_GE(lo, 0) << "no elasticity: never past the start";
        EXPECT_EQ(t->localPosition(), Vector3(5, 0, 0));
    }
}

TEST(Path, LinearAtConstantSpeedAndCatmullRomThroughEveryWaypoint) {
    Context ctx;
    Transform* lin = MakeObject("linear");
    Transform* curve = MakeObject("curve");
    Transform* rel = MakeObject("relative", {5, 5, 0});
    // The path begins at the transform's own position, which is not listed: 3 units along X, then
    // 4 along Y, make 7.
    std::vector<Vector3> wps = {{3, 0, 0}, {3, 4, 0}};
    Tweens::DOPath(lin, wps, 7).SetEase(Ease::Linear);  // 7 units long: one unit per second
    Tweens::DOPath(curve, wps, 7, PathType::CatmullRom).SetEase(Ease::Linear);
    Tweens::DOPath(rel, {{1, 0, 0}}, 1).SetRelative();
    // `nearest` begins far above any real distance so that the first frame replaces it.
    float nearest = 1e9f, bend = 0;
    for (int i = 1; i <= 7 * 64; ++i) {
        ctx.engine().Tick(kDt);
        Vector3 p = curve->position();
        // A frame covers only about 1/64 of a unit, so some sample must fall well within 0.05 of a
        // waypoint the curve passes through.
        nearest = std::min(nearest, glm::length(p - wps[0]));
        // On the straight path y is 0 wherever x is below 2.9, so any height found there comes
        // from the curve.
        if (p.x < 2.9f) bend = std::max(bend, std::abs(p.y));
        // One unit per second along the line, round the corner included.
        if (i == 64 || i == 3 * 64 || i == 5 * 64) {
            // After 1 s the object is 1 unit along, after 3 s at the corner, after 5 s 2 units up
            // the second leg.
            Vector3 expected =
                i == 64 ? Vector3(1, 0, 0) : (i == 3 * 64 ? Vector3(3, 0, 0) : Vector3(3, 2, 0));
            EXPECT_LT(glm::length(lin->position() - expected), 1e-4f) << i;
        }
    }
    EXPECT_LT(nearest, 0.05f);
    EXPECT_GT(bend, 0.1f);  // a curve, not the straight line
    EXPECT_EQ(lin->position(), Vector3(3, 4, 0));
    EXPECT_EQ(curve->position(), Vector3(3, 4, 0));
    // The waypoint is an offset from (5, 5, 0). This tween ended after 1 s, and the object must
    // have stayed put for the other 6.
    EXPECT_EQ(rel->position(), Vector3(6, 5, 0));
}
