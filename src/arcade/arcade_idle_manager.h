#pragma once
// The arcade scene's controller: shows the arcade panel, rebuilds the main pile of collect points from the
// arcade record and writes it back when the scene ends, hands pieces to the avatar one per 0.1 s while it
// stands on the pile, opens the upgrade corner's panel, and counts the camera's zoom steps.
#include <functional>
#include <memory>
#include <vector>

#include "arcade/arc_player_controller.h"
#include "arcade/arc_rules.h"
#include "shell/widgets/collider_event.h"

namespace cr {

class ArcadeIdleManager : public eng::Component {
public:
    const char* TypeName() const override { return "ArcadeIdleManager"; }
    std::string DescribeJson() const override;
    static ArcadeIdleManager* Instance() { return eng::InstanceSlot<ArcadeIdleManager>::Get(); }

    // The zoom step 0..3 the camera uses.
    int GetCameMutiDis() const { return arc::ZoomStep(cameDisMuti); }
    // Whether an arcade tutorial runs in this scene: one of its flags is pending and its director stands
    // in the scene to lead it (without a director nothing leads, and the way out must stay open).
    static bool ArcGuideRuns();
    // True for the avatar's collider: every zone of the arcade reacts to it alone.
    static bool IsPlayer(const eng::Collider* other);
    // A zone of the arcade's countdown, wired to reset on enter and to run `action` on the ticks of stay.
    static void WireTickZone(ColliderEvent* zone, eng::Object* owner, arc::TrigTimer* timer,
                             std::function<void()> action);

    eng::Ref<ArcPlayerController> playerController;
    int cameDisMuti = 1;
    eng::Ref<ColliderEvent> upgradeArea;
    eng::Ref<ColliderEvent> sellItemCollectPointCard;
    arc::TrigTimer pickup{0.1f};
    std::vector<eng::Ref<eng::GameObject>> collectpoints;
    // The arcade guide's director sets itself here when it stands in the scene.
    eng::Ref<eng::Component> guideDirector;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void BuildPile();
    void PickUpTick();
    void OnChangeZoom();

    // What the avatar carries, kept past its death for the scene end; pieces over the built bound.
    std::shared_ptr<std::vector<SCarryObject>> carried_;
    int unbuilt_ = 0;
};

}  // namespace cr
