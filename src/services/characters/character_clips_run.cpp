// Locomotion clips: the run and the jog of the runner, the walk and the scooter ride of the arcade.
#include "services/characters/character_animations.h"
#include "services/characters/character_clip_builder.h"

namespace cr::clips {

namespace {

// A stride from its contact pose (right foot forward) and its passing pose; the second step mirrors them.
eng::ClipPtr Stride(const char* name, float seconds, const rig::Pose& contact, const rig::Pose& passing) {
    // The keys are a quarter of the clip apart, 0.12 s for the run's 0.48 s, and one loop holds
    // two steps. The first contact is repeated at the end to close the loop. Both poses must be
    // given for the right foot leading, or the mirrored half no longer continues the first.
    return CharacterClipBuilder(name, seconds, true)
        .Key(0, contact)
        .Key(0.25f, passing)
        .Key(0.5f, contact.Mirrored())
        .Key(0.75f, passing.Mirrored())
        .Key(1, contact)
        .Build();
}

}  // namespace

eng::ClipPtr Run() {
    rig::Pose contact;
    // A negative leg angle swings forward. The arms go against the legs, the right one back at 50
    // while the right leg is forward at -48, and the spine's twist counters that of the hips.
    contact.hipsOffset = {0, -0.01f, 0};
    contact.hips = {0, -10, 0}, contact.spine = {16, 12, 0}, contact.head = {-10, -2, 0};
    contact.legR = {-48, 0, 0}, contact.shinR = {18, 0, 0};
    contact.legL = {38, 0, 0}, contact.shinL = {60, 0, 0};
    contact.armR = {50, 0, 12}, contact.foreArmR = {-75, 0, 0};
    contact.armL = {-60, 0, -12}, contact.foreArmL = {-95, 0, 0};
    rig::Pose passing;
    // The hips are highest here, and mirroring keeps their height, so the body bobs twice in each
    // loop.
    passing.hipsOffset = {0, 0.07f, 0};
    passing.spine = {16, 0, 0}, passing.head = {-10, 0, 0};
    passing.legR = {8, 0, 0}, passing.shinR = {12, 0, 0};
    // The left leg swings through with the knee folded to 100. Over the whole loop its thigh goes
    // 38, -30, -48, 8 and back to 38, the later values coming from the mirrored right leg.
    passing.legL = {-30, 0, 0}, passing.shinL = {100, 0, 0};
    passing.armR = {5, 0, 12}, passing.foreArmR = {-85, 0, 0};
    passing.armL = {-10, 0, -12}, passing.foreArmL = {-90, 0, 0};
    return Stride("Run", 0.48f, contact, passing);
}

// Has the same phases as the run, right foot first, because the runner's blend tree mixes the two:
// matching feet keep the mix a stride. The thighs swing about half as far.
eng::ClipPtr Jog() {
    rig::Pose contact;
    contact.hips = {0, -6, 0}, contact.spine = {6, 6, 0}, contact.head = {-4, -2, 0};
    contact.legR = {-24, 0, 0}, contact.shinR = {10, 0, 0};
    contact.legL = {18, 0, 0}, contact.shinL = {32, 0, 0};
    contact.armR = {26, 0, 10}, contact.foreArmR = {-70, 0, 0};
    contact.armL = {-28, 0, -10}, contact.foreArmL = {-80, 0, 0};
    rig::Pose passing;
    passing.hipsOffset = {0, 0.035f, 0};
    passing.spine = {6, 0, 0}, passing.head = {-4, 0, 0};
    passing.legR = {4, 0, 0}, passing.shinR = {8, 0, 0};
    passing.legL = {-12, 0, 0}, passing.shinL = {60, 0, 0};
    passing.armR = {4, 0, 10}, passing.foreArmR = {-75, 0, 0};
    passing.armL = {-6, 0, -10}, passing.foreArmL = {-78, 0, 0};
    return Stride("Jog", 0.66f, contact, passing);
}

// Keeps the same phases too, since the arcade controller mixes it with the run. The elbows bend
// only 20 to 25 degrees, and the hips rise just 0.02.
eng::ClipPtr Walk() {
    rig::Pose contact;
    contact.hips = {0, -5, 0}, contact.spine = {3, 5, 0};
    contact.legR = {-22, 0, 0}, contact.shinR = {4, 0, 0};
    contact.legL = {16, 0, 0}, contact.shinL = {18, 0, 0};
    contact.armR = {18, 0, 8}, contact.foreArmR = {-20, 0, 0};
    contact.armL = {-18, 0, -8}, contact.foreArmL = {-25, 0, 0};
    rig::Pose passing;
    passing.hipsOffset = {0, 0.02f, 0};
    passing.spine = {3, 0, 0};
    passing.legR = {2, 0, 0}, passing.shinR = {4, 0, 0};
    passing.legL = {-8, 0, 0}, passing.shinL = {45, 0, 0};
    passing.armR = {2, 0, 8}, passing.foreArmR = {-20, 0, 0};
    passing.armL = {-2, 0, -8}, passing.foreArmL = {-20, 0, 0};
    return Stride("Walk", 0.9f, contact, passing);
}

eng::ClipPtr Ride() {
    // Standing on the scooter's deck, hands on the bar, the left foot ahead, bobbing over the bumps.
    rig::Pose p;
    // The ride takes no steps, so it does not go through `Stride`.
    p.hipsOffset = {0, -0.03f, 0};
    p.hips = {0, -12, 0}, p.spine = {14, 12, 0}, p.head = {-12, 0, 0};
    p.legL = {-14, 0, 0}, p.shinL = {22, 0, 0}, p.legR = {14, 0, 4}, p.shinR = {18, 0, 0};
    p.armR = {-55, 0, 8}, p.foreArmR = {-30, 0, 0}, p.armL = {-55, 0, -8}, p.foreArmL = {-30, 0, 0};
    // The knees give by 10 degrees each, 22 to 32 and 18 to 28, as the hips sink another 0.03. The
    // arms are left alone, so they keep their reach to the bar.
    rig::Pose low = p;
    low.hipsOffset.y = -0.06f, low.shinL.x = 32, low.shinR.x = 28, low.spine.x = 18;
    return CharacterClipBuilder("Ride", 0.8f, true).Key(0, p).Key(0.5f, low).Key(1, p).Build();
}

}  // namespace cr::clips
