// The end-of-road blend tree's clips (three cheers and the look back) and the contest's slap.
#include "services/characters/character_animations.h"
#include "services/characters/character_clip_builder.h"

namespace cr::clips {

// The crouch is both first and last key, so the loop closes without a jump. The rise takes 0.45 of
// 0.62 s, about 0.28 s, and the way down the remaining 0.34 s.
eng::ClipPtr CheerJump() {
    rig::Pose down;
    down.hipsOffset = {0, -0.06f, 0};
    down.spine = {8, 0, 0};
    down.legR = {-30, 0, 4}, down.shinR = {55, 0, 0}, down.legL = {-30, 0, -4}, down.shinL = {55, 0, 0};
    down.armR = {-150, 0, 28}, down.foreArmR = {-20, 0, 0}, down.armL = {-150, 0, -28},
    down.foreArmL = {-20, 0, 0};
    rig::Pose air;
    air.hipsOffset = {0, 0.2f, 0};
    air.spine = {-6, 0, 0}, air.head = {-12, 0, 0};
    air.legR = {-10, 0, 10}, air.shinR = {25, 0, 0}, air.legL = {-10, 0, -10}, air.shinL = {25, 0, 0};
    air.armR = {-165, 0, 48}, air.foreArmR = {-5, 0, 0}, air.armL = {-165, 0, -48}, air.foreArmL = {-5, 0, 0};
    return CharacterClipBuilder("CheerJump", 0.62f, true).Key(0, down).Key(0.45f, air).Key(1, down).Build();
}

eng::ClipPtr CheerPump() {
    rig::Pose low, high;
    // The left arm and the legs are the same in both poses, so they hold still while the right arm
    // pumps.
    for (rig::Pose* p : {&low, &high}) {
        p->armL = {10, 0, -45}, p->foreArmL = {-100, -30, 0};
        p->legR = {-6, 0, 8}, p->legL = {4, 0, -6};
    }
    low.armR = {-120, 0, 20}, low.foreArmR = {-95, 0, 0}, low.head = {8, 0, 0}, low.hipsOffset.y = -0.02f;
    high.armR = {-170, 0, 12}, high.foreArmR = {-10, 0, 0}, high.head = {-14, 0, -6}, high.spine = {-6, 0, 4};
    high.hipsOffset.y = 0.04f;
    return CharacterClipBuilder("CheerPump", 0.7f, true).Key(0, low).Key(0.45f, high).Key(1, low).Build();
}

eng::ClipPtr CheerDance() {
    rig::Pose left;
    left.hipsOffset = {-0.05f, -0.02f, 0};
    left.hips = {0, 0, -8}, left.spine = {0, 0, 12}, left.head = {0, 0, 10};
    left.armR = {-20, 0, 125}, left.foreArmR = {-10, 0, 30}, left.armL = {-20, 0, -100},
    left.foreArmL = {-10, 0, -40};
    left.legR = {0, 0, 10}, left.legL = {-20, 0, -4}, left.shinL = {40, 0, 0};
    // Taken once `left` is complete, as later changes to it would not carry over. The sway goes
    // from -0.05 to 0.05, and the raised arms swap: `armR` gets 100 and `armL` -125.
    rig::Pose right = left.Mirrored();
    // The pose between the sways has even arms and no sideways shift, so it serves on the way
    // there and on the way back.
    rig::Pose mid;
    mid.hipsOffset = {0, 0.05f, 0};
    mid.armR = {-20, 0, 150}, mid.armL = {-20, 0, -150};
    return CharacterClipBuilder("CheerDance", 0.9f, true)
        .Key(0, left)
        .Key(0.25f, mid)
        .Key(0.5f, right)
        .Key(0.75f, mid)
        .Key(1, left)
        .Build();
}

eng::ClipPtr LookBack() {
    // Still jogging, the body turned to look back over the right shoulder at the road behind.
    rig::Pose a;
    // The turn is shared by the spine (42) and the head (46), while the hips go slightly the other
    // way (-10).
    a.hips = {0, -10, 0}, a.spine = {-2, 42, 0}, a.head = {-6, 46, 6};
    a.legR = {-20, 0, 0}, a.shinR = {12, 0, 0}, a.legL = {14, 0, 0}, a.shinL = {34, 0, 0};
    a.armR = {35, 0, 14}, a.foreArmR = {-60, 0, 0}, a.armL = {-30, 0, -14}, a.foreArmL = {-70, 0, 0};
    // Each pose is copied from an earlier one so that the turned body carries over and only the
    // stride changes.
    rig::Pose b = a;
    b.hipsOffset.y = 0.03f;
    b.legR = {4, 0, 0}, b.legL = {-12, 0, 0}, b.shinL = {60, 0, 0};
    // The second step is written out by hand: `Mirrored` would swap the legs but also turn the
    // look to the other shoulder.
    rig::Pose c = a;
    c.legR = {16, 0, 0}, c.shinR = {34, 0, 0}, c.legL = {-20, 0, 0}, c.shinL = {12, 0, 0};
    c.armR = {-20, 0, 14}, c.armL = {25, 0, -14};
    // The counterpart of `b` with the legs exchanged; both lift the hips by 0.03 between steps.
    rig::Pose d = c;
    d.hipsOffset.y = 0.03f, d.legL = {4, 0, 0}, d.shinL = {8, 0, 0}, d.legR = {-12, 0, 0},
    d.shinR = {60, 0, 0};
    return CharacterClipBuilder("LookBack", 0.7f, true)
        .Key(0, a)
        .Key(0.25f, b)
        .Key(0.5f, c)
        .Key(0.75f, d)
        .Key(1, a)
        .Build();
}

eng::ClipPtr Slap() {
    // Seated at the table: the right hand rises high and slaps down.
    rig::Pose rest;
    rest.spine = {10, 0, 0}, rest.armR = {-50, 0, 10}, rest.foreArmR = {-40, 0, 0};
    rest.armL = {-50, 0, -10}, rest.foreArmL = {-40, 0, 0};
    rig::Pose raised = rest;
    raised.spine = {-8, -10, 0}, raised.head = {-10, 0, 0}, raised.armR = {-170, 0, 20},
    raised.foreArmR = {-30, 0, 0};
    // Starts from `rest`, not `raised`, so the head returns to level as the hand comes down.
    rig::Pose slap = rest;
    slap.spine = {24, 8, 0}, slap.armR = {-80, 0, 5}, slap.foreArmR = {0, 0, 0};
    // The event shares its time with the `slap` pose, 0.5 of 0.8 s or 0.4 s, so whatever listens
    // reacts as the hand lands. Move the two together. The hand is highest at 0.28 s, which leaves
    // 0.12 s for the blow.
    return CharacterClipBuilder("Slap", 0.8f, false)
        .Key(0, rest)
        .Key(0.35f, raised)
        .Key(0.5f, slap)
        .Event(0.5f, "Slap")
        .Key(1, rest)
        .Build();
}

}  // namespace cr::clips
