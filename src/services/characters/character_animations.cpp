/*
 * Gathers the rig's clips and builds the two animator controllers from them. The constructor must
 * have `clips_` filled before it calls the builders, because they fetch their clips through `Clip`
 * on the object still under construction. A name that is not in the list would reach a state as a
 * null clip.
 */
#include "services/characters/character_animations.h"

namespace cr {

namespace {

using eng::AnimatorConditionMode;
using eng::AnimatorController;

std::shared_ptr<AnimatorController> RunnerController(const CharacterAnimations& a) {
    auto c = std::make_shared<AnimatorController>("Character");
    c->AddFloat("RunBlend");
    c->AddFloat("Blend");
    c->AddState("Thinker_IdleAnim", a.Clip("Idle"));
    c->AddBlendTree("Run Blend", "RunBlend", {{a.Clip("Jog"), 0}, {a.Clip("Run"), 1}});
    // The transition has no condition, so the exit time alone sends the runner back to running.
    c->AddState("ObstacleHit", a.Clip("ObstacleHit"))
        .AddTransition("Run Blend")
        .ExitTime(0.92f)
        .Duration(0.2f);
    c->AddBlendTree("Blend Tree", "Blend",
                    {{a.Clip("CheerJump"), 0},
                     {a.Clip("CheerPump"), 1},
                     {a.Clip("CheerDance"), 2},
                     {a.Clip("LookBack"), 3}});
    // No transition leads out: the clip ends lying down, and other code has to choose the next
    // state.
    c->AddState("HitAndFall", a.Clip("HitAndFall"));
    c->AddState("GetUp", a.Clip("GetUp")).AddTransition("Thinker_IdleAnim").ExitTime(0.9f).Duration(0.25f);
    c->SetDefaultState("Thinker_IdleAnim");
    return c;
}

std::shared_ptr<AnimatorController> PlayerController(const CharacterAnimations& a) {
    auto c = std::make_shared<AnimatorController>("Player");
    c->AddFloat("MoveSpeed");
    // Both transitions use 0.1 with strict comparisons, so a speed of exactly 0.1 keeps whichever
    // state is active.
    c->AddState("Idle", a.Clip("Stand"))
        .AddTransition("Running")
        .When("MoveSpeed", AnimatorConditionMode::Greater, 0.1f)
        .Duration(0.15f);
    // The walk sits at the entry threshold, so movement starts as a pure walk; 0.55 is halfway
    // from walk to run.
    c->AddBlendTree("Running", "MoveSpeed", {{a.Clip("Walk"), 0.1f}, {a.Clip("Run"), 1}, {a.Clip("Ride"), 2}})
        .AddTransition("Idle")
        .When("MoveSpeed", AnimatorConditionMode::Less, 0.1f)
        .Duration(0.2f);
    return c;
}

}  // namespace

CharacterAnimations::CharacterAnimations()
    : clips_{clips::Run(),      clips::Jog(),       clips::Walk(),        clips::Ride(),
             clips::Idle(),     clips::Stand(),     clips::ObstacleHit(), clips::HitAndFall(),
             clips::GetUp(),    clips::CheerJump(), clips::CheerPump(),   clips::CheerDance(),
             clips::LookBack(), clips::Slap()} {
    runner_ = RunnerController(*this);
    player_ = PlayerController(*this);
}

eng::ClipPtr CharacterAnimations::Clip(std::string_view name) const {
    // The idle clip carries its state's name, so the short name is translated before the search.
    if (name == "Idle") name = "Thinker_IdleAnim";
    for (auto& c : clips_)
        if (c->name == name) return c;
    return nullptr;
}

}  // namespace cr
