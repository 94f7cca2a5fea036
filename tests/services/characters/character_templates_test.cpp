// The character models: one per record of the character table, each rigged and animated with the states
// and parameters the runner and the arcade drive, standing on the ground in every pose they hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/anim/anim.h"
#include "platform/core/core.h"
#include "platform/render/render.h"
#include "platform/resources/resources.h"
#include "services/characters/character_looks.h"
#include "services/characters/character_rig.h"
#include "services/characters/character_templates.h"

namespace {

using namespace eng;

// The step is a power of two, so it is exact in binary floating point and adding up many ticks
// brings in no rounding error.
constexpr float kDt = 1.f / 64;

// Rounds to the nearest whole number of ticks: 0.1 s is 6.4 ticks and runs 6, 0.2 s is 12.8 and
// runs 13. Anything shorter than half a tick runs none.
void Step(Context& ctx, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kDt + 0.5f); ++i) ctx.engine().Tick(kDt);
}

// CARDRUNNER_ASSETS must be set, since a std::string cannot be built from a null pointer. A table
// that cannot be read makes the JSON parser throw, so it fails the test instead of giving an empty
// list.
std::vector<std::string> TableNames() {
    std::ifstream f(std::string(std::getenv("CARDRUNNER_ASSETS")) + "/Config/CharacterList.json");
    auto table = nlohmann::json::parse(f);
    std::vector<std::string> names;
    for (auto& r : table["list"]) names.push_back(r["name"]);
    return names;
}

// The lowest point of every mesh of the model, in world space.
float LowestPoint(GameObject* model) {
    // Starts far above any model, so one without meshes returns 1e9 and fails a ground check
    // instead of passing it.
    float low = 1e9f;
    for (MeshRenderer* r : model->GetComponentsInChildren<MeshRenderer>()) {
        Matrix4 m = r->transform()->localToWorldMatrix();
        // The 1 in the fourth component makes the matrix apply its translation too, which gives
        // the vertex's place in the world and not just its direction.
        for (const Vector3& v : r->mesh->vertices) low = std::min(low, (m * Vector4(v, 1)).y);
    }
    return low;
}

// Google Test builds a new fixture for each test, so models, log and registered templates start
// afresh every time.
class CharacterTest : public testing::Test {
protected:
    void SetUp() override {
        ctx.log().SetEcho(false);
        ctx.Service<Resources>().SetRoot(std::getenv("CARDRUNNER_ASSETS"));
        cr::RegisterCharacterTemplates(ctx);
    }
    GameObject* Make(const std::string& name) {
        GameObject* g = ctx.Service<Resources>().Instantiate("Character/" + name);
        // EXPECT does not end the test, so a null still reaches the caller; the table test asserts
        // on it again before using the model.
        EXPECT_NE(g, nullptr) << name;
        return g;
    }
    Context ctx;
};

TEST_F(CharacterTest, EveryRecordOfTheCharacterTableHasARiggedAnimatedModel) {
    // The names come from the table file and not from cr::CharacterLooks(), so a record added to
    // the table is covered without a change here.
    const std::vector<std::string> names = TableNames();
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        GameObject* g = Make(name);
        ASSERT_NE(g, nullptr);
        auto* animator = g->GetComponent<Animator>();
        ASSERT_NE(animator, nullptr);
        for (const char* state :
             {"Run Blend", "ObstacleHit", "Blend Tree", "Thinker_IdleAnim", "HitAndFall", "GetUp"})
            EXPECT_TRUE(animator->HasState(0, state)) << state;
        EXPECT_TRUE(animator->HasParameter("RunBlend"));
        EXPECT_TRUE(animator->HasParameter("Blend"));
        for (const char* joint : {cr::rig::kHips, cr::rig::kSpine, cr::rig::kHead, cr::rig::kArmL,
                                  cr::rig::kForeArmL, cr::rig::kArmR, cr::rig::kForeArmR, cr::rig::kLegL,
                                  cr::rig::kShinL, cr::rig::kLegR, cr::rig::kShinR})
            EXPECT_NE(g->transform()->Find(joint), nullptr) << joint;
        EXPECT_GT(g->GetComponentsInChildren<MeshRenderer>().size(), 20u);
    }
    // The loop destroys nothing, so these six ticks animate the models of all records together
    // before the log is searched.
    Step(ctx, 0.1f);
    EXPECT_FALSE(ctx.log().Contains("no joint")) << "every animated joint exists on every model";
}

TEST_F(CharacterTest, TheModelsLookDifferentFromOneAnother) {
    // Each model's set of part colours is its own.
    std::set<std::vector<std::array<int, 3>>> palettes;
    const auto& looks = cr::CharacterLooks();
    for (auto& look : looks) {
        GameObject* g = Make(look.name);
        std::vector<std::array<int, 3>> palette;
        for (MeshRenderer* r : g->GetComponentsInChildren<MeshRenderer>()) {
            Color c = r->sharedMaterial->color();
            // Truncates each channel to steps of 0.05, so 0.51 and 0.54 both become 10 and a
            // barely visible difference in shade does not count as a different look.
            palette.push_back({int(c.r * 20), int(c.g * 20), int(c.b * 20)});
        }
        // std::unique drops only neighbouring equals, hence the sort. What remains does not depend
        // on the order or number of parts: two models with the same colours on different parts
        // count as alike.
        std::sort(palette.begin(), palette.end());
        palette.erase(std::unique(palette.begin(), palette.end()), palette.end());
        palettes.insert(palette);
    }
    // The set keeps equal palettes once, so a single pair of matching models makes it smaller than
    // the roster.
    EXPECT_EQ(palettes.size(), looks.size());
}

TEST_F(CharacterTest, ANameTheRosterDoesNotKnowStillGetsAModelOfItsOwn) {
    cr::CharacterLook a = cr::CharacterLookFor("Mystery"), b = cr::CharacterLookFor("Mystery");
    EXPECT_EQ(a.name, "Mystery");
    EXPECT_EQ(a.shirt, b.shirt) << "the same name always looks the same";
    EXPECT_NE(a.outfit, nullptr);
    // A known name gets its roster entry. The index ties this line to Pirate being third in the
    // roster, so reordering the looks means changing it.
    EXPECT_EQ(cr::CharacterLookFor("Pirate").shirt, cr::CharacterLooks()[2].shirt);
}

TEST_F(CharacterTest, TheRunnersAnimationsPlayAsTheRunnerCallsThem) {
    GameObject* g = Make("Default");
    auto* a = g->GetComponent<Animator>();
    // Nothing has been played yet, so this is the state the model enters by default.
    Step(ctx, 0.25f);
    EXPECT_EQ(a->currentStateName(), "Thinker_IdleAnim");
    // Start of the run.
    a->CrossFade("Run Blend", 0.1f);
    a->SetFloat("RunBlend", 1);
    Step(ctx, 0.5f);
    EXPECT_EQ(a->currentStateName(), "Run Blend");
    // An obstacle knocks the runner back; it runs on by itself.
    a->CrossFade("ObstacleHit", 0.1f);
    // No call asks for the run again: the state must go back to it by itself within these 77
    // ticks.
    Step(ctx, 1.2f);
    EXPECT_EQ(a->currentStateName(), "Run Blend");
    // A fall stays down until the get-up, which ends standing.
    a->CrossFade("HitAndFall", 0.1f);
    // Much longer than the obstacle hit was given, to show that this state does not leave on its
    // own.
    Step(ctx, 3);
    EXPECT_EQ(a->currentStateName(), "HitAndFall");
    EXPECT_LT(g->transform()->Find(cr::rig::kHead)->position().y, 0.6f) << "lying on the ground";
    a->CrossFade("GetUp", 0.3f);
    Step(ctx, 2);
    EXPECT_EQ(a->currentStateName(), "Thinker_IdleAnim");
    EXPECT_GT(g->transform()->Find(cr::rig::kHead)->position().y, 0.9f);
}

TEST_F(CharacterTest, TheBlendTreeLooksBackAtThreeAndTheRunGrowsWithRunBlend) {
    GameObject* g = Make("Ninja");
    auto* a = g->GetComponent<Animator>();
    Transform* spine = g->transform()->Find(cr::rig::kSpine);
    a->SetFloat("Blend", 3);
    a->Play("Blend Tree");
    Step(ctx, 0.3f);
    // The signed difference also fixes the side of the turn: a reading of 320 degrees counts as
    // -40 and fails.
    EXPECT_GT(math::DeltaAngle(0, spine->localEulerAngles().y), 30) << "turned to look back";
    a->SetFloat("Blend", 0);
    Step(ctx, 0.1f);
    EXPECT_LT(std::abs(math::DeltaAngle(0, spine->localEulerAngles().y)), 10);
    // The widest leg swing over a stride, at a jog and at a full run.
    auto swing = [&](float blend) {
        a->SetFloat("RunBlend", blend);
        // Restarts the state from its beginning, so the jog and the run are both measured from the
        // same point of the stride.
        a->Play("Run Blend", 0, 0);
        float widest = 0;
        // Samples 48 ticks, 0.75 s, and keeps the widest angle to either side, since the leg
        // swings both ways through zero.
        for (int i = 0; i < 48; ++i) {
            ctx.engine().Tick(kDt);
            float x = math::DeltaAngle(0, g->transform()->Find(cr::rig::kLegR)->localEulerAngles().x);
            widest = std::max(widest, std::abs(x));
        }
        return widest;
    };
    float jog = swing(0), run = swing(1);
    // Keeps the next check meaningful: with a leg that hardly moves at a jog, nearly any run would
    // be 1.5 times wider. A jog of 20 degrees asks for more than 30.
    EXPECT_GT(jog, 10);
    EXPECT_GT(run, jog * 1.5f);
}

TEST_F(CharacterTest, EveryHeldPoseStandsOrLiesOnTheGround) {
    struct Case {
        const char* state;
        float blend, seconds;
    };
    for (auto& look : cr::CharacterLooks())
        for (Case c : {Case{"Thinker_IdleAnim", 0, 1}, Case{"HitAndFall", 0, 2}, Case{"GetUp", 0, 2},
                       Case{"Run Blend", 0, 0}, Case{"Blend Tree", 3, 0.2f}}) {
            SCOPED_TRACE(look.name + " " + c.state);
            GameObject* g = Make(look.name);
            auto* a = g->GetComponent<Animator>();
            a->SetFloat("Blend", c.blend);
            a->Play(c.state);
            // The extra tick lets the case of zero seconds take its pose at all; without it Step
            // would round to no ticks and the model would be measured unposed. The 0.2 s case runs
            // 14 ticks.
            Step(ctx, c.seconds + kDt);
            // Fails in both directions, for a model that floats and for one that sinks into the
            // ground.
            EXPECT_NEAR(LowestPoint(g), 0, 0.1f);  // within a hand's thickness
            // Removes the model so that later cases do not go on animating those already measured.
            Destroy(g);
        }
}

TEST_F(CharacterTest, TheArcadeAvatarsControllerWalksRunsAndRides) {
    auto player = ctx.Service<AnimatorControllerRegistry>().Load("AnimatorController/Player");
    ASSERT_NE(player, nullptr);
    GameObject* g = Make("Robot");
    auto* a = g->GetComponent<Animator>();
    a->applyRootMotion = false;
    a->controller = player;
    std::vector<std::string> entered;
    // Added before the first tick, so the entry into the starting state is recorded as well.
    a->AddStateEnterListener(nullptr, [&entered](const AnimatorStateInfo& s) { entered.push_back(s.name); });
    Step(ctx, 0.2f);
    EXPECT_EQ(a->currentStateName(), "Idle");
    a->SetFloat("MoveSpeed", 1);
    Step(ctx, 0.2f);
    EXPECT_EQ(a->currentStateName(), "Running");
    a->SetFloat("MoveSpeed", 0);
    Step(ctx, 0.2f);
    EXPECT_EQ(a->currentStateName(), "Idle");
    // Compares the whole history, so entering a state again while the speed stays the same would
    // show as an extra name. It has to come before the next speed change, which adds another
    // entry.
    EXPECT_EQ(entered, (std::vector<std::string>{"Idle", "Running", "Idle"}));
    a->SetFloat("MoveSpeed", 2);  // on the scooter
    Step(ctx, 1);
    EXPECT_EQ(a->currentStateName(), "Running");
    EXPECT_NEAR(LowestPoint(g), 0, 0.09f);
}

}  // namespace
