// Building a level from a road layout, steering, the end of the road and the character on it.
#include <gtest/gtest.h>

#include <set>

#include "../runner_fixture.h"
#include "platform/anim/anim.h"
#include "platform/input/input.h"
#include "platform/render/mesh_renderer.h"
#include "platform/tween/tween.h"
#include "runner/battle/battle_place_handler.h"
#include "runner/level/level_handler.h"
#include "runner/level/player_parent.h"
#include "runner/level/road_block_type.h"
#include "runner/level/road_layout.h"
#include "runner/level/water_handler.h"
#include "services/characters/character_templates.h"
#include "shell/bus/event_name.h"
#include "shell/widgets/collider_event.h"
#if __has_include("runner/level_choice.h")
#include "runner/level_choice.h"
// Defined only where the header exists. Elsewhere the name counts as 0 in the #if below, and the
// test that needs RoadLayoutFor drops out of the build.
#define CR_HAS_LEVEL_CHOICE 1
#endif

namespace cr {
namespace {

// Registers the road and character templates before any test body runs, because Build instantiates
// roads by name and Init puts a character on them.
class Level : public crtest::RunnerFixture {
protected:
    Level() {
        RegisterRoadTemplates(ctx.Service<eng::Resources>());
        RegisterCharacterTemplates();
    }
    // Returns null when the template is missing or carries no LevelHandler. It uses EXPECT because
    // the ASSERT macros need a function that returns void.
    LevelHandler* Build(int layout) {
        auto* g = ctx.Service<eng::Resources>().Instantiate("Road/RoadType_" + std::to_string(layout));
        EXPECT_TRUE(g);
        auto* level = g ? g->GetComponent<LevelHandler>() : nullptr;
        if (level) level->Init();
        return level;
    }
    // Projects the position onto the level's spline and turns the resulting percentage into a
    // distance along the road. Objects beside the road can thus be compared by how far along they
    // lie.
    double DistanceOf(LevelHandler* l, eng::Transform* t) {
        auto* s = l->runingHolder->spline.get();
        return s->DistanceAtPercent(s->Project(t->position()));
    }
    // One frame with the pointer moved by `dx` pixels (held), then one steering step.
    void Steer(LevelHandler* l, float dx) {
        auto& input = ctx.Service<eng::Input>();
        // The move is relative to the current pointer position, so successive calls add up. The
        // frame must come before PlayerControl, which steers by the input that frame has taken in.
        input.PushPointer(eng::PointerEventType::Move, input.mousePosition() + eng::Vector2(dx, 0));
        ctx.engine().Tick(1.f / 60);
        l->PlayerControl();
    }
};

TEST_F(Level, EveryLayoutHasWhatTheRunnerNeeds) {
    for (int n = 0; n < kRoadLayoutCount; ++n) {
        SCOPED_TRACE("RoadType_" + std::to_string(n));
        D().playerData.Lv = 5;
        LevelHandler* l = Build(n);
        ASSERT_TRUE(l);
        // Asserted, not merely expected, because the checks below go through these pointers.
        ASSERT_TRUE(l->runingHolder && l->playerParent && l->road && l->RoadBlockRoot && l->finishCollider &&
                    l->fightCollider && l->battlePlaceHandler && l->playerCardsHodler && l->preRoadRoot &&
                    l->bossPlaceRoot);
        EXPECT_EQ(l->playerParent->transform()->parent(), l->runingHolder->transform());
        EXPECT_TRUE(l->playerParent->gameObject()->CompareTag("Player"));
        EXPECT_EQ(l->bossPlaceRoot->childCount(), 9);
        EXPECT_TRUE(l->gameObject()->GetComponentInChildren<WaterHandler>());
        auto slots = l->RoadBlockRoot->gameObject()->GetComponentsInChildren<RoadBlockType>(true);
        int corners = 0;
        // Writing i + 1 < size keeps the loop from wrapping around on an empty list, where size -
        // 1 would be huge. The slots must lie strictly one after another along the road.
        for (size_t i = 0; i + 1 < slots.size(); ++i)
            EXPECT_LT(DistanceOf(l, slots[i]->transform()), DistanceOf(l, slots[i + 1]->transform()));
        for (auto* s : slots) corners += s->blockType == BlockType::Corner;
        EXPECT_GE(corners, 2);
        const double finish = DistanceOf(l, l->finishCollider->transform());
        const double fight = DistanceOf(l, l->fightCollider->transform());
        // The order along the road is last block, finish, fight, and then more than one unit of
        // road to spare.
        EXPECT_GT(finish, DistanceOf(l, slots.back()->transform()));
        EXPECT_LT(finish, fight);
        EXPECT_LT(fight, l->runingHolder->spline->length() - 1);
        eng::Destroy(l->gameObject());
        // Gives the destroyed level time to go before the next layout is built.
        Run(0.05f);
    }
}

#if CR_HAS_LEVEL_CHOICE
TEST_F(Level, LayoutsChosenByLevelIndexAllBuild) {
    // A fixed seed makes the choice of layouts repeatable, so the count of different names below
    // cannot vary between runs.
    ctx.random().Seed(42);
    std::set<std::string> seen;
    for (int lv = 0; lv < 30; ++lv) {
        D().playerData.Lv = lv;
        const std::string name = RoadLayoutFor(lv);
        // The set drops repeats: 30 level indices must bring up exactly five different layouts.
        seen.insert(name);
        auto* g = ctx.Service<eng::Resources>().Instantiate("Road/" + name);
        ASSERT_TRUE(g) << name;
        g->GetComponent<LevelHandler>()->Init();
        eng::Destroy(g);
        Run(0.02f);
    }
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_FALSE(ctx.log().Contains("Missing template: Road/RoadType"));
}
#endif

TEST_F(Level, InitDressesTheRoadInTheThemeAndWaitsAtTheStart) {
    D().playerData.Lv = 22;  // theme 4
    LevelHandler* l = Build(2);
    const int theme = l->themeIndex();
    EXPECT_EQ(theme, CurrentThemeIndex());
    // Checked first, since two missing meshes would compare equal below.
    ASSERT_TRUE(l->road->sourceMesh());
    for (auto* mr : l->preRoadRoot->gameObject()->GetComponentsInChildren<eng::MeshRenderer>(true))
        EXPECT_EQ(mr->mesh.get(), l->road->sourceMesh().get());
    // Exactly one of the nine boss places is active, the one whose position among the children
    // equals the theme index.
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(l->bossPlaceRoot->GetChild(i)->gameObject()->activeSelf(), i == theme);
    EXPECT_FALSE(l->runingHolder->IsRunning);
    EXPECT_FALSE(l->runingHolder->IsLoop);
    EXPECT_FLOAT_EQ(l->runingHolder->Speed, 5);
    EXPECT_EQ(l->runingHolder->distance(), 0);
    EXPECT_EQ(l->playerParent->transform()->localPosition(), eng::Vector3(0));
    ASSERT_TRUE(l->characterModel());
    EXPECT_EQ(l->characterModel()->transform()->parent(), l->playerParent->transform());
    EXPECT_TRUE(l->playerParent->characterAni);
    // A full second at speed 5 would carry a moving runner 5 units, so a distance of 0 shows that
    // it stands.
    Run(1);
    EXPECT_EQ(l->runingHolder->distance(), 0) << "the runner waits for the start";
}

// A pixel is worth 0.01 units, and the offset is held between -2 and 2. The edges are compared
// exactly, because the clamp must give the limit itself and not a value near it.
TEST_F(Level, SteeringStopsExactlyAtTheEdgesAndLandsAtOnce) {
    LevelHandler* l = Build(1);
    auto& input = ctx.Service<eng::Input>();
    input.PushPointer(eng::PointerEventType::Down, {540, 500});
    ctx.engine().Tick(1.f / 60);
    Steer(l, 40);  // 40 px * 0.1 * 0.02 s * 5
    EXPECT_NEAR(l->horOffset, 0.4f, 1e-4);
    EXPECT_NEAR(l->playerParent->transform()->localPosition().x, 0.4f, 1e-4) << "lands on the target at once";
    // The first push overshoots by far, 5000 pixels being 50 units. The second pushes on from the
    // edge, where the offset must not creep any further.
    for (float dx : {5000.f, 300.f}) {
        Steer(l, dx);
        EXPECT_EQ(l->horOffset, 2.f);
    }
    for (float dx : {-9000.f, -10.f}) {
        Steer(l, dx);
        EXPECT_EQ(l->horOffset, -2.f);
    }
    EXPECT_EQ(l->playerParent->transform()->localPosition(), eng::Vector3(-2, 0, 0));
    input.PushPointer(eng::PointerEventType::Up, {0, 500});
    ctx.engine().Tick(1.f / 60);
    Steer(l, 0);
    EXPECT_EQ(l->horOffset, -2.f) << "no input, no change";
}

TEST_F(Level, TheFinishVolumeBringsTheRunnerBackToTheMiddle) {
    LevelHandler* l = Build(3);
    gm->allowControl = true;
    // The steering offset and the model's position are set together, as steering would leave them;
    // both must return to the middle.
    l->horOffset = 1.9f;
    l->playerParent->transform()->SetLocalPosition({1.9f, 0, 0});
    // At speed 5 the 1.5 units to the finish take 0.3 seconds, so the runner is in the volume
    // within the 0.4 seconds run below.
    l->runingHolder->SetDistance(DistanceOf(l, l->finishCollider->transform()) - 1.5);
    l->runingHolder->IsRunning = true;
    Run(0.4f);
    EXPECT_FALSE(gm->allowControl) << "steering ends at the finish";
    Run(0.55f);
    EXPECT_NEAR(l->horOffset, 0, 1e-4);
    EXPECT_NEAR(glm::length(l->playerParent->transform()->localPosition()), 0, 1e-4);
}

TEST_F(Level, AVolumeIgnoresEverythingButThePlayer) {
    LevelHandler* l = Build(0);
    gm->allowControl = true;
    // Only the tag differs from a normal run. In one second the runner covers 5 units and passes
    // the finish 1.5 units ahead, so the volume is really met.
    l->playerParent->gameObject()->SetTag("Untagged");
    l->runingHolder->SetDistance(DistanceOf(l, l->finishCollider->transform()) - 1.5);
    l->runingHolder->IsRunning = true;
    Run(1);
    EXPECT_TRUE(gm->allowControl);
}

TEST_F(Level, ACharacterChangeReplacesTheModelAtOnce) {
    LevelHandler* l = Build(1);
    // The reference turns false once its object is destroyed, which is how the old model's end is
    // seen below.
    eng::Ref<eng::GameObject> before = l->characterModel();
    ASSERT_TRUE(before);
    ASSERT_GE(D().characterList.list.size(), 2u);
    D().playerData.character = D().characterList.list[1].name;
    EventManager::Instance().EventTrigger(EventName::ChangeCharacter);
    // No frame has run since the event, so the swap must be complete when the trigger returns.
    EXPECT_FALSE(before) << "the old model is gone";
    ASSERT_TRUE(l->characterModel());
    EXPECT_EQ(l->characterModel()->name(), D().characterList.list[1].name);
    EXPECT_EQ(l->characterModel()->transform()->parent(), l->playerParent->transform());
    // The parent must point at the new model's animator; the old one went with its model.
    EXPECT_EQ(l->playerParent->characterAni.get(),
              l->characterModel()->GetComponentInChildren<eng::Animator>(true));
}

// Cuts the level off while the runner moves and a tween is acting on it. Neither that tween nor
// the character listener may outlive the level.
TEST_F(Level, DestroyingALevelMidRunLeavesNothingOfItBehind) {
    LevelHandler* l = Build(4);
    const auto key = EventManager::KeyOf<>(EventName::ChangeCharacter);
    l->runingHolder->IsRunning = true;
    l->CharacterRunState();
    Run(2);
    // Half a unit before the finish is 0.1 seconds at speed 5, so the short run below just brings
    // the runner there.
    l->runingHolder->SetDistance(DistanceOf(l, l->finishCollider->transform()) - 0.5);
    Run(0.1f);  // the re-centring tween is under way
    eng::Destroy(l->gameObject());
    // Long enough for a tween left behind to go on and touch the destroyed level.
    Run(1.5f);
    EXPECT_EQ(eng::Tweens::TotalCount(), 0);
    EventManager::Instance().EventTrigger(EventName::ChangeCharacter);  // must reach no dead level
    EXPECT_EQ(EventManager::Instance().ListenerCount(key), 0u);
}

}  // namespace
}  // namespace cr
