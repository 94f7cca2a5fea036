#pragma once
// The arcade guide's director: the four tutorials of the arcade, one per visit. At scene start it hides
// what the running tutorial does not need, then draws a line on the ground from the avatar to the next
// target and moves the target on as the player reaches each milestone (events of the bus). Its state
// lives in the tutorial guide: the flags guide_Arc1 to guide_Arc4 and the step index.
#include <string>

#include "arcade/guide/arc_guide_stage.h"

namespace cr {

class ArcGuideManager : public eng::Component {
public:
    const char* TypeName() const override { return "ArcGuideManager"; }
    std::string DescribeJson() const override;
    static ArcGuideManager* Instance() { return eng::InstanceSlot<ArcGuideManager>::Get(); }

    // The first pending arcade tutorial (1 to 4), 0 when all are done.
    static int Sequence();
    // Whether the stage holds every mark the tutorial `sequence` leads through: one that cannot be led
    // is not started, so it never hides the way out.
    bool CanLead(int sequence) const;
    // Whether this visit's tutorial is being led (set once, when the director wakes).
    bool Leading() const { return leading_; }
    // The mark the line points at (meaningful while lineTarget is set).
    GuideMark targetMark = GuideMark::MainPile;
    // Whether the line is drawn this frame.
    bool LineShown() const;

    eng::Ref<eng::GameObject> unLockArrow, collectGetArrow, collectPutInArrow, productGetArrow, sellArrow;
    eng::Ref<eng::Transform> totLine;
    eng::Ref<eng::Transform> lineTarget;
    bool startTOT = false;
    ArcGuideStage stage;

protected:
    // Created last in the yard, so every part of it stands (and has filled its marks) by now.
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void SetLineShown(bool shown);
    void Point(GuideMark mark);
    void Drop();
    void StartLine();
    void SetUp(int sequence);
    void SetUp1();
    void SetUp2();
    void SetUp4();
    void Listen(int sequence, bool on);
    void ShowTotPanelSoon();

    // Sequence 1.
    void OnUnLockCardBand();
    void OnGetPoint();
    void OnUsePoint();
    void OnGetProduct();
    void OnUseCardDraw();
    void OnSellProduct();
    // Sequence 2.
    void OnUseCardGame();
    // Sequence 4.
    void OnUnLockMonsterBand();
    void OnUnLockConnectBand();
    void OnPlacePropLv1();
    void OnPlacePropLv2();
    void OnCompletedGuide();

    bool leading_ = false;
};

namespace arc {
// The director and its line, standing in the yard under `root`.
void BuildGuide(eng::GameObject* root);
}  // namespace arc

}  // namespace cr
