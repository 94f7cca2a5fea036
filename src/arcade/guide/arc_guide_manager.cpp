/*
 * Decides at wake-up whether the pending tutorial can be led here, then keeps the ground line
 * between the avatar and the current target. Awake fills the stage and sets leading_; Start relies
 * on both before it hides spots and enters SetUp. From then on the event reactions change
 * lineTarget through Point or clear it through Drop, and LateUpdate reads it each frame to place,
 * turn and show the line. A tutorial that is refused registers no listeners and hides none of the
 * yard's spots.
 */
#include "arcade/guide/arc_guide_manager.h"

#include <vector>

#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include "arcade/arcade_idle_manager.h"
#include "arcade/arcade_idle_panel_mediator.h"
#include "platform/tween/tween.h"
#include "services/guide/guide_manager.h"
#include "shell/panels/panel_state.h"

namespace cr {

// A set flag means that tutorial is still pending, and the lowest one wins: with guide_Arc1
// cleared and guide_Arc2 and guide_Arc4 set, the result is 2.
int ArcGuideManager::Sequence() {
    auto* g = GuideManager::Instance();
    if (!g) return 0;
    const bool flags[] = {g->guide_Arc1, g->guide_Arc2, g->guide_Arc3, g->guide_Arc4};
    for (int i = 0; i < 4; ++i)
        if (flags[i]) return i + 1;
    return 0;
}

bool ArcGuideManager::CanLead(int sequence) const {
    using enum GuideMark;
    std::vector<GuideMark> needs;
    switch (sequence) {
        case 1:
            if (!stage.Filled(ArcSub::CardDraw) || !stage.Filled(ArcSub::Sell)) return false;
            needs = {MainPile, CardBandPayIn, CardBandInput, CardBandOutput, CardDrawSpot, TruckSell};
            break;
        case 2:
            if (!stage.Filled(ArcSub::CardGame)) return false;
            needs = {ContestSpot};
            break;
        // Its way on is the leave button, which the panel shows only once the contest's tutorial is done.
        case 3:
            return GuideManager::Instance() && !GuideManager::Instance()->guide_Card;
        case 4:
            // The two callbacks are only tested for being set, not called: SetUp4 needs them,
            // whatever connectHasProducts would answer now.
            if (!stage.initMonsterBand || !stage.connectHasProducts || !stage.Filled(ArcSub::Props))
                return false;
            needs = {MonsterBandPayIn, ConnectBandPayIn, ConnectOutput, ConnectLv1Side, ConnectLv2Side};
            break;
        default:
            return false;
    }
    // Only targets are required. A missing one would make Point store null and LateUpdate hide the
    // line at that step, while a mark without an object to show is simply skipped by SetShown.
    for (GuideMark m : needs)
        if (!stage.Target(m)) return false;
    return true;
}

void ArcGuideManager::Awake() {
    eng::InstanceSlot<ArcGuideManager>::Set(this);
    // The stage must be filled before CanLead runs, since CanLead reads its targets, callbacks and
    // filled panels.
    if (transform()->parent()) FillGuideStage(stage, transform()->parent()->gameObject());
    const int sequence = GuideManager::Guiding() ? Sequence() : 0;
    leading_ = sequence > 0 && CanLead(sequence);
    if (sequence > 0 && !leading_)
        eng::LogWarning("arcade guide: tutorial " + std::to_string(sequence) +
                        " cannot be led on this visit; the visit runs unguided");
    // The other parts of the arcade and the panel read this as "a tutorial is being led here".
    if (!leading_) return;
    if (auto* manager = ArcadeIdleManager::Instance()) manager->guideDirector = this;
    // The panel came up with the scene's controller, before the director stood in the yard.
    if (auto* m = FindMediator<ArcadeIdlePanelMediator>()) m->ApplyLeaveRule();
}

void ArcGuideManager::Start() {
    for (auto* arrow : {&unLockArrow, &collectGetArrow, &collectPutInArrow, &productGetArrow, &sellArrow})
        if (auto* g = arrow->get()) g->SetActive(false);
    SetLineShown(false);
    stage.SetShown(GuideMark::MainPile, true);
    if (!leading_ || !ArcadeIdleManager::ArcGuideRuns()) return;
    // These start hidden in every led tutorial; SetUp and the reactions bring back the one the
    // current step needs, so this has to run before SetUp.
    for (GuideMark m :
         {GuideMark::Truck, GuideMark::UpgradeSpot, GuideMark::CardDrawSpot, GuideMark::ContestSpot})
        stage.SetShown(m, false);
    StartLine();
    SetUp(Sequence());
}

void ArcGuideManager::StartLine() {
    eng::LogInfo("开始教程");
    startTOT = true;
    SetLineShown(true);
    eng::Transform* line = totLine.get();
    // The arrow head swings endlessly between its resting z of 0.35 and 0.9 in the line's local
    // space. With the line scaled by 3.6 that is about 1.26 to 3.24 units ahead of the avatar's
    // feet.
    if (line && line->childCount() > 0)
        eng::Tweens::DOLocalMoveZ(line->GetChild(0), 0.9f, 1).SetLoops(-1, eng::LoopType::Yoyo);
}

void ArcGuideManager::LateUpdate() {
    eng::Transform* target = lineTarget.get();
    auto* manager = ArcadeIdleManager::Instance();
    ArcPlayerController* avatar = manager ? manager->playerController.get() : nullptr;
    eng::Transform* line = totLine.get();
    if (!line) return;
    // No target, no line: the third visit's tutorial and a step past the tables point nowhere.
    if (!target) SetLineShown(false);
    if (!startTOT || !target || !avatar) return;
    const eng::Vector3 from = avatar->transform()->position();
    const eng::Vector3 to = target->position();
    line->SetPosition(from + eng::Vector3(0, 0.1f, 0));
    // Flat on the ground: towards the target's x and z at the avatar's own height.
    if (glm::length(eng::Vector3(to.x - from.x, 0, to.z - from.z)) > 1e-4f)
        line->LookAt({to.x, from.y + 0.1f, to.z});
    // The full distance counts here, height included. A target 0.6 away in both x and z is about
    // 0.85 off and hides the line; stepping back to 1 or more shows it again, as this is decided
    // anew each frame.
    SetLineShown(glm::length(to - from) >= 1 && ArcadeIdleManager::ArcGuideRuns());
}

bool ArcGuideManager::LineShown() const {
    const eng::Transform* line = totLine.get();
    return line && line->gameObject()->activeSelf();
}

void ArcGuideManager::SetLineShown(bool shown) {
    if (auto* line = totLine.get()) line->gameObject()->SetActive(shown);
}

// The target may be null when the mark is empty; targetMark changes all the same, and LateUpdate
// then hides the line.
void ArcGuideManager::Point(GuideMark mark) {
    targetMark = mark;
    lineTarget = stage.Target(mark);
}

// Clearing startTOT and the target makes LateUpdate return before it could show the line again.
// targetMark keeps its old value.
void ArcGuideManager::Drop() {
    startTOT = false;
    lineTarget = nullptr;
    SetLineShown(false);
}

// Sequence 3 has no listeners. The rest are removed whether or not they were added, so that the
// bus keeps no handler bound to a destroyed director.
void ArcGuideManager::OnDestroy() {
    for (int sequence : {1, 2, 4}) Listen(sequence, false);
}

std::string ArcGuideManager::DescribeJson() const {
    return nlohmann::json{{"startTOT", startTOT}, {"leading", leading_}, {"line", LineShown()}}.dump();
}

}  // namespace cr
