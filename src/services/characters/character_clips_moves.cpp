// Standing, hit, fall and get-up clips.
#include "services/characters/character_animations.h"
#include "services/characters/character_clip_builder.h"

namespace cr::clips {

namespace {

// The thinker: right hand at the chin, left hand on the hip, weight on one leg.
rig::Pose Thinker() {
    // Both the idle and the end of the get-up are built on this pose, so a change here keeps them
    // joined.
    rig::Pose p;
    p.hipsOffset = {0.02f, 0, 0};
    p.hips = {0, 0, 3}, p.spine = {4, -6, -3}, p.head = {6, 8, 10};
    p.armR = {-38, -30, -12}, p.foreArmR = {-128, 0, 0};
    p.armL = {12, 0, -42}, p.foreArmL = {-95, -30, 0};
    p.legL = {-4, 0, -4}, p.legR = {2, 0, 6}, p.shinR = {6, 0, 0};
    return p;
}

// Lying on the back after a fall.
rig::Pose Lying() {
    rig::Pose p;
    // The hips sink by 0.23 and move back by 0.42 while tipping 86 degrees, almost flat. The fall
    // ends in this pose and the get-up starts from it, which is what lets one follow the other
    // without a jump.
    p.hipsOffset = {0, -0.23f, -0.42f};
    p.hips = {-86, 0, 0}, p.spine = {-4, 0, 0}, p.head = {36, 0, 8};  // the chin tucked: the big head rests
    p.armR = {-10, 0, 75}, p.foreArmR = {-20, 0, 0}, p.armL = {-10, 0, -75}, p.foreArmL = {-20, 0, 0};
    p.legR = {-22, 0, 10}, p.shinR = {30, 0, 0}, p.legL = {-8, 0, -10}, p.shinL = {12, 0, 0};
    return p;
}

}  // namespace

eng::ClipPtr Idle() {
    rig::Pose a = Thinker(), b = Thinker(), c = Thinker();
    // Mostly small changes on top of the base pose: the spine goes from 4 to 6 and the right
    // forearm from -128 to -134. The head is set outright for the glance.
    b.spine.x += 2, b.hipsOffset.y = -0.012f, b.head = {2, 16, 14}, b.foreArmR.x -= 6;  // breathing, a glance
    c.head = {10, 2, 6}, c.armL.z -= 3;
    return CharacterClipBuilder("Thinker_IdleAnim", 3.2f, true)
        .Key(0, a)
        .Key(0.35f, b)
        .Key(0.7f, c)
        .Key(1, a)
        .Build();
}

eng::ClipPtr Stand() {
    rig::Pose a, b;
    // Sways slightly from the default pose; the arms get opposite z angles, so they move evenly on
    // both sides.
    b.hipsOffset.y = -0.01f, b.spine.x = 2, b.head.x = 3, b.armL.z = -10, b.armR.z = 10;
    return CharacterClipBuilder("Stand", 2.4f, true).Key(0, a).Key(0.5f, b).Key(1, a).Build();
}

eng::ClipPtr ObstacleHit() {
    rig::Pose run;  // close to the run's contact pose, so the clip leaves into the run smoothly
    run.spine = {14, 0, 0}, run.head = {-8, 0, 0};
    run.legR = {-30, 0, 0}, run.shinR = {18, 0, 0}, run.legL = {28, 0, 0}, run.shinL = {50, 0, 0};
    run.armR = {40, 0, 12}, run.foreArmR = {-80, 0, 0}, run.armL = {-45, 0, -12}, run.foreArmL = {-90, 0, 0};
    rig::Pose impact;
    // The hips are thrown back by 0.12 and the spine bends from 14 to -28, the sharpest change in
    // the clip, reached after 0.12 of 1.1 s, about 0.13 s.
    impact.hipsOffset = {0, -0.03f, -0.12f};
    impact.hips = {-12, 8, 0}, impact.spine = {-28, 0, 0}, impact.head = {-22, 0, 6};
    impact.armR = {-115, 0, 38}, impact.foreArmR = {-30, 0, 0}, impact.armL = {-105, 0, -42},
    impact.foreArmL = {-35, 0, 0};
    impact.legR = {-35, 0, 6}, impact.shinR = {20, 0, 0}, impact.legL = {10, 0, -6},
    impact.shinL = {25, 0, 0};
    rig::Pose stagger;
    stagger.hipsOffset = {0, -0.05f, -0.05f};
    stagger.spine = {8, -6, 0}, stagger.head = {4, 10, -8};
    stagger.armR = {-40, 0, 30}, stagger.foreArmR = {-50, 0, 0}, stagger.armL = {-20, 0, -35};
    stagger.legR = {-18, 0, 4}, stagger.shinR = {30, 0, 0}, stagger.legL = {20, 0, -4},
    stagger.shinL = {40, 0, 0};
    // Knocked back while the runner slides backwards, then steadying and running on.
    rig::Pose steady = stagger.Mirrored();
    // Mirroring puts the weight on the other foot; these lines then calm the result. The hips
    // return to 0 in z, and the spine goes from 8 to 12, near the 14 of `run`.
    steady.hipsOffset = {0, -0.02f, 0}, steady.spine.x = 12;
    return CharacterClipBuilder("ObstacleHit", 1.1f, false)
        .Key(0, run)
        .Key(0.12f, impact)
        .Key(0.4f, stagger)
        .Key(0.7f, steady)
        .Key(1, run)
        .Build();
}

eng::ClipPtr HitAndFall() {
    // Left at the default pose, so the fall starts from standing upright.
    rig::Pose stand;
    rig::Pose struck;
    struck.hipsOffset = {0, -0.02f, -0.08f};
    struck.spine = {-30, 0, 0}, struck.head = {-25, 0, 0};
    struck.armR = {-120, 0, 40}, struck.armL = {-120, 0, -40};
    struck.legR = {-25, 0, 0}, struck.shinR = {15, 0, 0};
    rig::Pose falling;
    falling.hipsOffset = {0, -0.16f, -0.28f};
    falling.hips = {-55, 0, 0}, falling.spine = {-10, 0, 0}, falling.head = {-10, 0, 0};
    falling.armR = {-80, 0, 70}, falling.armL = {-80, 0, -70};
    falling.legR = {-40, 0, 8}, falling.shinR = {40, 0, 0}, falling.legL = {-20, 0, -8},
    falling.shinL = {30, 0, 0};
    // A small rebound from the ground: the hips rise from -0.23 to -0.19, the right leg lifts from
    // -22 to -42 and the head drops back from 36 to 5.
    rig::Pose bounce = Lying();
    bounce.hipsOffset.y += 0.04f, bounce.legR.x -= 20, bounce.head.x = 5;
    // The body first lands at 0.66 of 1.2 s, about 0.79 s. The lying pose is keyed again after the
    // bounce, and as the clip does not loop, it ends there.
    return CharacterClipBuilder("HitAndFall", 1.2f, false)
        .Key(0, stand)
        .Key(0.18f, struck)
        .Key(0.45f, falling)
        .Key(0.66f, Lying())
        .Key(0.8f, bounce)
        .Key(1, Lying())
        .Build();
}

eng::ClipPtr GetUp() {
    rig::Pose sitting;
    // The hips go lower than when lying, -0.34 against -0.23, before they rise to -0.2 in the
    // crouch. Their z offset shrinks steadily, -0.42, -0.3, -0.1, 0, so the body is back over its
    // own place when it stands.
    sitting.hipsOffset = {0, -0.34f, -0.3f};
    sitting.hips = {-18, 0, 0}, sitting.spine = {32, 0, 0}, sitting.head = {-8, 0, 0};
    sitting.legR = {-78, 0, 6}, sitting.shinR = {50, 0, 0}, sitting.legL = {-85, 0, -6},
    sitting.shinL = {30, 0, 0};
    sitting.armR = {35, 0, 25}, sitting.foreArmR = {-10, 0, 0}, sitting.armL = {35, 0, -25},
    sitting.foreArmL = {-10, 0, 0};
    rig::Pose crouch;
    crouch.hipsOffset = {0, -0.2f, -0.1f};
    crouch.spine = {28, 0, 0}, crouch.head = {-14, 0, 0};
    crouch.legR = {-72, 0, 8}, crouch.shinR = {112, 0, 0}, crouch.legL = {-60, 0, -8},
    crouch.shinL = {100, 0, 0};
    crouch.armR = {-40, 0, 20}, crouch.foreArmR = {-40, 0, 0}, crouch.armL = {-40, 0, -20},
    crouch.foreArmL = {-40, 0, 0};
    // Equal to the first key of the idle, the state the controller goes to next.
    rig::Pose up = Thinker();
    return CharacterClipBuilder("GetUp", 1.1f, false)
        .Key(0, Lying())
        .Key(0.3f, sitting)
        .Key(0.62f, crouch)
        .Key(1, up)
        .Build();
}

}  // namespace cr::clips
